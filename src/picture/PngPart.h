// What the command line and the loadable PNG part agree on. PNG pictures need
// Qt's painter; the command line links no toolkit, so that a run on a small map
// starts as fast as any small program, and loads the part that draws PNG
// files only when a PNG picture is asked for.
#pragma once

#include <string>

namespace tessel {

struct MapPicture;

/// The file of the part: beside the program in a build, in the library folder once installed.
inline constexpr const char* kPngPartFile = "libtessel-png.so";
/// The part's entry: draws \a picture at \a scale times its size into \a bytes, or says in \a error why not.
inline constexpr const char* kPngPartEntry = "tesselDrawPng";
using PngPartEntry = bool (*)(const MapPicture& picture, double scale, std::string& bytes, std::string& error);
/// The part's answer to kPngPartVersionEntry; one of another version is not used. It counts the changes of
/// what the two sides share, MapPicture among them: 2 since a formula run knows its negated literal and the
/// picture its notation, 3 since the picture has a theme and its loops line styles.
inline constexpr const char* kPngPartVersionEntry = "tesselPngPartVersion";
inline constexpr int kPngPartVersion = 3;
using PngPartVersion = int (*)();

} // namespace tessel
