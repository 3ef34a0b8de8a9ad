/*
 * Converts text both ways between Windows-1251 and UTF-8, going through one Unicode code point at
 * a time. Decoding turns a byte into its character and appends that as UTF-8; encoding takes a
 * character off the front of the text and looks up its byte. Both directions share the table for
 * bytes 0x80 to 0xBF and the arithmetic for 0xC0 to 0xFF, so a change to either changes both and a
 * decoded byte still encodes to itself. No input makes a conversion fail: what cannot be encoded
 * becomes the substitute.
 */
#include "storage/Cp1251.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tessel {

namespace {

// Characters of bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr std::array<char32_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 0x98 (0x98 is unassigned)
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // 0xB8
};

constexpr char32_t kCyrillicCapitalA = 0x0410;

char32_t characterOfByte(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte < 0xC0)
        return kUpperHalf[byte - 0x80];
    return kCyrillicCapitalA + (byte - 0xC0);
}

// Reverses characterOfByte: byte 0xC6 stands for U+0410 + 6 = U+0416, and U+0416 gives 0xC0 + 6 =
// 0xC6 again. The table is in byte order, not sorted by character, so it is searched from the
// start.
std::optional<unsigned char> byteOfCharacter(char32_t c)
{
    if (c < 0x80)
        return static_cast<unsigned char>(c);
    if (c >= kCyrillicCapitalA && c < kCyrillicCapitalA + 64)
        return static_cast<unsigned char>(0xC0 + (c - kCyrillicCapitalA));
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

// Three bytes are enough here, since the largest character the table yields is U+2122. U+20AC, for
// instance, becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// Decodes one UTF-8 sequence at the front of \a text and removes it; nullopt (one byte removed)
/// for a malformed or overlong sequence or a surrogate.
std::optional<char32_t> takeUtf8(std::string_view& text)
{
    // The text must not be empty; the loop in utf8ToCp1251 ensures that.
    const auto lead = static_cast<unsigned char>(text.front());
    int length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        text.remove_prefix(1);
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        text.remove_prefix(1);
        return std::nullopt;
    }
    if (text.size() < static_cast<std::size_t>(length)) {
        text.remove_prefix(1);
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            text.remove_prefix(1);
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // The smallest value each length may carry rejects overlong forms: C0 AF decodes to 0x2F,
    // below the 0x80 that two bytes require. Only the lead byte is dropped, so AF is then read as
    // a lead, fails too and yields a second substitute.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        text.remove_prefix(1);
        return std::nullopt;
    }
    text.remove_prefix(length);
    return c;
}

} // namespace

std::string cp1251ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    // ASCII is the same in both, so runs of it are copied whole: a settings file of megabytes is mostly ASCII.
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = at;
        while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80)
            ++end;
        out.append(bytes.substr(at, end - at));
        // Stepping past the byte here keeps the loop advancing even when the ASCII run before it
        // was empty.
        if (end < bytes.size())
            appendUtf8(out, characterOfByte(static_cast<unsigned char>(bytes[end++])));
        at = end;
    }
    return out;
}

std::string utf8ToCp1251(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::optional<char32_t> c = takeUtf8(text);
        const std::optional<unsigned char> byte = c ? byteOfCharacter(*c) : std::nullopt;
        // A well-formed character without a byte has been removed whole, so it leaves one
        // substitute however many bytes it took.
        out += byte ? static_cast<char>(*byte) : kCp1251Substitute;
    }
    return out;
}

} // namespace tessel
