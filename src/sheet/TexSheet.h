// The worksheet as a LaTeX document (pdflatex, with TikZ and amsmath): the exercises, each with its function and
// its empty map, then on a new page the key, each map with its loops and the minimum beneath.
#pragma once

#include <string>

namespace tessel {

struct ExerciseSheet;

/// The LaTeX text (UTF-8) of \a sheet.
std::string texSheetText(const ExerciseSheet& sheet);

} // namespace tessel
