#include "cli/PngLoader.h"

#include "map/DisplayText.h"
#include "picture/PngPart.h"

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace tessel {

namespace {

/// Twice the screen's scale, so that the picture stays sharp on a slide.
constexpr double kPngScale = 2.0;

/// The part loaded once and kept to the end of the program: Qt does not take being unloaded well.
struct LoadedPart {
    PngPartEntry draw = nullptr;
    std::string error;
};

LoadedPart loadPart(const std::string& path)
{
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const std::string shown = quotedForDisplay(path);
    if (!handle) {
        const char* reason = ::dlerror();
        return { nullptr, "the PNG part " + shown + " cannot be loaded: " + displayText(reason ? reason : "?") };
    }
    const auto version = reinterpret_cast<PngPartVersion>(::dlsym(handle, kPngPartVersionEntry));
    const auto draw = reinterpret_cast<PngPartEntry>(::dlsym(handle, kPngPartEntry));
    if (!version || !draw || version() != kPngPartVersion)
        return { nullptr, "the PNG part " + shown + " belongs to another version of the program." };
    return { draw, {} };
}

} // namespace

std::vector<std::string> pngPartPlaces(const std::string& programPath, const std::string& libraryFolderFromProgram)
{
    // Never a place relative to the working folder: a part found there would be anybody's code.
    if (!std::filesystem::path(programPath).is_absolute())
        return {};
    const std::filesystem::path folder = std::filesystem::path(programPath).parent_path();
    return { (folder / kPngPartFile).string(), (folder / libraryFolderFromProgram / kPngPartFile).string() };
}

PngEncoder pngEncoderFromPart(const std::vector<std::string>& places)
{
    std::error_code ignored;
    for (const std::string& place : places) {
        if (!std::filesystem::is_regular_file(place, ignored))
            continue;
        auto part = std::make_shared<std::optional<LoadedPart>>();
        return [place, part](const MapPicture& picture) -> Result<std::string> {
            if (!*part)
                *part = loadPart(place);
            if (!(*part)->draw)
                return Error { (*part)->error };
            std::string bytes;
            std::string error;
            if (!(*part)->draw(picture, kPngScale, bytes, error))
                return Error { error };
            return bytes;
        };
    }
    return {};
}

} // namespace tessel
