/*
 * Chooses a picture format from the extension of a file name and writes the picture in it. Writing
 * starts with the same check that callers can run beforehand. The whole file is then built in
 * memory and stored last, so a failed check or encoder returns before anything is written.
 */
#include "picture/PictureFile.h"

#include "map/DisplayText.h"
#include "map/Utf8Text.h"
#include "picture/MapPicture.h"
#include "picture/SvgPicture.h"
#include "picture/TikzPicture.h"
#include "storage/AtomicFile.h"

namespace tessel {

namespace {

Error cannotWrite(const std::string& fileName, std::string_view reason)
{
    return Error { "Cannot write picture " + quotedForDisplay(fileName) + ": " + std::string(reason) };
}

} // namespace

std::optional<PictureFormat> pictureFormatOf(std::string_view fileName)
{
    // Searching for either character keeps a dot in a folder name from counting: "maps.svg/k4"
    // ends the search at the slash and has no format, while "a.b.svg" gives ".svg".
    const auto dot = fileName.find_last_of("./");
    if (dot == std::string_view::npos || fileName[dot] != '.')
        return std::nullopt;
    const std::string extension = asciiUpper(fileName.substr(dot));
    if (extension == ".SVG")
        return PictureFormat::Svg;
    if (extension == ".PNG")
        return PictureFormat::Png;
    if (extension == ".TEX")
        return PictureFormat::Tex;
    return std::nullopt;
}

Status checkPictureName(const std::string& fileName, const PngEncoder& png)
{
    const std::optional<PictureFormat> format = pictureFormatOf(fileName);
    if (!format)
        return cannotWrite(fileName, "the name must end in .svg, .png or .tex.");
    if (*format == PictureFormat::Png && !png)
        return cannotWrite(fileName, "PNG pictures need the desktop build of the program; write .svg or .tex instead.");
    return {};
}

Status writePictureFile(const std::string& fileName, const MapPicture& picture, const PngEncoder& png)
{
    // The switch relies on this check: past it the name has a format, and for ".png" the encoder
    // is not empty, whose call would otherwise throw.
    if (const Status checked = checkPictureName(fileName, png); !checked)
        return checked;
    std::string bytes;
    switch (*pictureFormatOf(fileName)) {
    case PictureFormat::Svg:
        bytes = svgPictureText(picture);
        break;
    case PictureFormat::Tex:
        bytes = tikzPictureText(picture);
        break;
    case PictureFormat::Png: {
        Result<std::string> encoded = png(picture);
        if (!encoded)
            return cannotWrite(fileName, encoded.error());
        bytes = std::move(encoded.value());
        break;
    }
    }
    return writeFileAtomically(fileName, bytes);
}

} // namespace tessel
