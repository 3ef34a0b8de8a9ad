// The map picture as PNG bytes, for a program that knows nothing of Qt: the
// command line hands this to its picture command.
#pragma once

#include "map/Result.h"

#include <string>

namespace tessel {

struct MapPicture;

/// The PNG bytes of \a picture drawn at \a scale times its size. A program without a Qt application of its
/// own (the command line) gets one on the offscreen platform for as long as the drawing takes.
Result<std::string> pngPicture(const MapPicture& picture, double scale);

} // namespace tessel
