// Writing a map picture to a file whose extension names the format: ".svg",
// ".png" or ".tex". SVG and TikZ are text written here; PNG needs a painter,
// which the desktop side hands in.
#pragma once

#include "map/Result.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessel {

struct MapPicture;

enum class PictureFormat { Svg, Png, Tex };

/// The format the extension of \a fileName asks for, in any letter case; nothing for any other name.
std::optional<PictureFormat> pictureFormatOf(std::string_view fileName);

/// The bytes of a PNG file of a picture, or why there are none.
using PngEncoder = std::function<Result<std::string>(const MapPicture&)>;

/// Checks before anything is drawn that \a fileName names a format this program can write: with an
/// extension it knows, and for ".png" only with an encoder. The error names the file.
Status checkPictureName(const std::string& fileName, const PngEncoder& png);

/// Writes \a picture atomically in the format its name asks for; the error names the file.
Status writePictureFile(const std::string& fileName, const MapPicture& picture, const PngEncoder& png);

} // namespace tessel
