// Writing a worksheet to a file whose extension names the format: ".tex" for a LaTeX document, ".html" or ".htm"
// for a printable page.
#pragma once

#include "map/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace tessel {

struct ExerciseSheet;

enum class SheetFormat { Tex, Html };

/// The format the extension of \a fileName asks for, in any letter case; nothing for any other name.
std::optional<SheetFormat> sheetFormatOf(std::string_view fileName);

/// Checks before anything is searched for that \a fileName names a format of sheets; the error names the file.
Status checkSheetName(const std::string& fileName);

/// The text of \a sheet in \a format.
std::string sheetText(const ExerciseSheet& sheet, SheetFormat format);

/// Writes \a sheet atomically in the format its name asks for; the error names the file.
Status writeSheetFile(const std::string& fileName, const ExerciseSheet& sheet);

} // namespace tessel
