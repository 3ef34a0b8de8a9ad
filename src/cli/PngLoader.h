// The command line's PNG pictures through the loadable PNG part: found beside
// the program or in its library folder, loaded on the first PNG picture.
#pragma once

#include "picture/PictureFile.h"

#include <vector>

#include <string>

namespace tessel {

/// Where the PNG part of the program at \a programPath would lie: beside it, then in the library folder that an
/// installed program's \a libraryFolderFromProgram (relative to the program's folder) names.
std::vector<std::string> pngPartPlaces(const std::string& programPath, const std::string& libraryFolderFromProgram);

/// An encoder that loads the first of \a places that exists when it draws its first picture; none at all (so
/// that a PNG picture is refused before anything is drawn) when no place holds the part. A part that cannot be
/// loaded, or is of another version, gives an error that names it.
PngEncoder pngEncoderFromPart(const std::vector<std::string>& places);

} // namespace tessel
