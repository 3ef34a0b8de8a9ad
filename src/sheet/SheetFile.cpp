/*
 * Picks the format of a sheet from the ending of its file name and writes the text through
 * writeFileAtomically. The name is checked before any text is built.
 */
#include "sheet/SheetFile.h"

#include "map/DisplayText.h"
#include "map/Utf8Text.h"
#include "sheet/HtmlSheet.h"
#include "sheet/TexSheet.h"
#include "storage/AtomicFile.h"

namespace tessel {

std::optional<SheetFormat> sheetFormatOf(std::string_view fileName)
{
    // Looking for the slash as well keeps a dot in a folder's name from counting: "sheets.tex/one"
    // stops at the slash and has no format.
    const auto dot = fileName.find_last_of("./");
    if (dot == std::string_view::npos || fileName[dot] != '.')
        return std::nullopt;
    const std::string extension = asciiUpper(fileName.substr(dot));
    if (extension == ".TEX")
        return SheetFormat::Tex;
    if (extension == ".HTML" || extension == ".HTM")
        return SheetFormat::Html;
    return std::nullopt;
}

Status checkSheetName(const std::string& fileName)
{
    if (!sheetFormatOf(fileName))
        return Error { "Cannot write file " + quotedForDisplay(fileName)
            + ": the name of a sheet of exercises must end in .tex, .html or .htm." };
    return {};
}

std::string sheetText(const ExerciseSheet& sheet, SheetFormat format)
{
    return format == SheetFormat::Tex ? texSheetText(sheet) : htmlSheetText(sheet);
}

Status writeSheetFile(const std::string& fileName, const ExerciseSheet& sheet)
{
    if (const Status checked = checkSheetName(fileName); !checked)
        return checked;
    // The dereference relies on the check above, which succeeds only when sheetFormatOf finds a
    // format for this same name.
    return writeFileAtomically(fileName, sheetText(sheet, *sheetFormatOf(fileName)));
}

} // namespace tessel
