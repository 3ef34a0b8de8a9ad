// The loadable PNG part: the painter's PNG pictures behind two plain entries
// that the command line finds by name once it has loaded the part.
#include "picture/PngPart.h"
#include "painter/PngPicture.h"

#include <type_traits>

extern "C" {

__attribute__((visibility("default"))) int tesselPngPartVersion()
{
    return tessel::kPngPartVersion;
}

__attribute__((visibility("default"))) bool tesselDrawPng(
    const tessel::MapPicture& picture, double scale, std::string& bytes, std::string& error)
{
    tessel::Result<std::string> drawn = tessel::pngPicture(picture, scale);
    if (!drawn) {
        error = drawn.error();
        return false;
    }
    bytes = std::move(drawn.value());
    return true;
}

} // extern "C"

// The entries keep the shape the command line calls them in.
static_assert(std::is_same_v<decltype(&tesselDrawPng), tessel::PngPartEntry>);
static_assert(std::is_same_v<decltype(&tesselPngPartVersion), tessel::PngPartVersion>);
