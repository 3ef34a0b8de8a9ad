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

/// The tikzpicture environment of \a picture alone, its colours defined inside it, for a document that loads
/// TikZ (and amsmath for the LaTeX notation).
std::string tikzPictureEnvironment(const MapPicture& picture);

/// Whether names or cell texts of \a picture hold letters beyond ASCII (Cyrillic names): a document sets them
/// only with a font encoding for them.
bool pictureNeedsCyrillic(const MapPicture& picture);

} // namespace tessel
