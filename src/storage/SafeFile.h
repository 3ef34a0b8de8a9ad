// Reading a file that came from outside without trusting it: only a regular
// file is opened (a folder, a FIFO or a device would fail oddly, block for
// ever or never end), and never more bytes are read than its format can use.
#pragma once

#include "map/Result.h"

#include <cstddef>
#include <string>

namespace tessel {

/// The whole regular file \a path, at most \a maxSize bytes. Errors name the file and say why:
/// ErrorCode::FileMissing, NotARegularFile ("not a regular file"), FileTooLarge ("too large") or FileUnreadable.
Result<std::string> readRegularFile(const std::string& path, std::size_t maxSize);

/// The first \a count bytes of the regular file \a path (all of it when shorter); what lies beyond is
/// never read, so a longer file is no error. Otherwise as readRegularFile.
Result<std::string> readRegularFileStart(const std::string& path, std::size_t count);

/// True when \a path names a regular file (through symbolic links).
bool fileExists(const std::string& path);

} // namespace tessel
