// Conversion between the UTF-8 text the program holds in memory and the
// single-byte Windows-1251 text of its settings and language files.
#pragma once

#include <string>
#include <string_view>

namespace tessel {

/// The byte written for a character that Windows-1251 cannot hold.
inline constexpr char kCp1251Substitute = '?';

/// Decodes Windows-1251 bytes. Every byte has a character, so nothing is lost: the one unassigned
/// byte, 0x98, becomes U+0098 and is written back as 0x98.
std::string cp1251ToUtf8(std::string_view bytes);

/// Encodes UTF-8 text as Windows-1251. A character that the code page lacks, and every byte of a
/// malformed UTF-8 sequence, is written as kCp1251Substitute.
std::string utf8ToCp1251(std::string_view text);

} // namespace tessel
