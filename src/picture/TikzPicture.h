// The map picture as a standalone LaTeX document with one tikzpicture: the
// grid with its labels and values, the loops of the result terms and the
// formula beneath, in the same places as the SVG picture.
#pragma once

#include "engine/common/LatexText.h"

#include <string>

namespace tessel {

struct MapPicture;

/// The LaTeX text (UTF-8) of \a picture.
std::string tikzPictureText(const MapPicture& picture);

} // namespace tessel
