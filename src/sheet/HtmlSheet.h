// The worksheet as a printable HTML page (UTF-8, one file with its pictures as inline SVG): one block per exercise,
// each kept on one page when printed, and the key starting on a page of its own.
#pragma once

#include <string>

namespace tessel {

struct ExerciseSheet;

/// The HTML text (UTF-8) of \a sheet.
std::string htmlSheetText(const ExerciseSheet& sheet);

} // namespace tessel
