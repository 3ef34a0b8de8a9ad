// Writes a whole file or nothing: the bytes go to a temporary file in the
// same folder, which is then renamed over the target.
#pragma once

#include "map/Result.h"

#include <string>
#include <string_view>

namespace tessel {

/// Replaces (or creates) \a path with \a bytes. On failure the file of that name is left as it was and
/// the error says which file could not be written.
Status writeFileAtomically(const std::string& path, std::string_view bytes);

/// Reads a whole file; the error names the file when it is missing or cannot be read.
Result<std::string> readWholeFile(const std::string& path);

bool fileExists(const std::string& path);

} // namespace tessel
