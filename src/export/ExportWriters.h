// The writers of the export formats. Each is given the result with the names
// of its language and the lines of the opening comment, and lays them out in
// its language; CodeExport chooses the writer and makes the names legal.
#pragma once

#include "engine/common/Notation.h"
#include "export/CodeExport.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// What every writer is given.
struct ExportDraft {
    FormulaTerms legal; ///< the result terms with the names the file takes
    CellSet targets; ///< the map's target cells
    CellSet dontCares; ///< the map's "*" cells
    std::string unitName;
    std::vector<std::string> comment; ///< the lines of the opening comment, without comment signs
};

/// A Verilog module \a unitName with one input per variable, then the output y, and one continuous
/// assignment in the Verilog notation.
std::string verilogText(const ExportDraft& draft);

/// A VHDL entity \a unitName with std_logic ports (the inputs, then y : out std_logic) and an architecture
/// with one concurrent assignment in the VHDL notation. The comments are ASCII (VHDL-93 reads Latin-1 only):
/// a character beyond it is written "<U+XXXX>".
std::string vhdlText(const ExportDraft& draft);

/// A C header, guarded by cHeaderGuard, that includes <stdbool.h> and holds static inline bool unitName(bool
/// ...) returning the C notation's expression.
std::string cHeaderText(const ExportDraft& draft);

/// A LaTeX fragment for a document that loads amsmath: an align* of the function of the map (minterms and
/// don't cares, or maxterms) and its minimal form in the LaTeX notation.
std::string latexText(const ExportDraft& draft);

/// The pieces' texts in lines of at most \a width columns (unless one term is longer), broken only after a sign
/// between two terms: the line loses its trailing blanks and \a lineBreak follows (a line end and what starts
/// the next line). \a column is where the first line starts.
std::string wrappedFormula(
    const std::vector<FormulaPiece>& pieces, std::size_t column, std::string_view lineBreak, std::size_t width = 100);

} // namespace tessel
