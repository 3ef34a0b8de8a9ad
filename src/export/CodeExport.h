// The result of an analysis as source text of another language: a Verilog
// module, a VHDL entity, a C header or a LaTeX fragment, each computing (or
// stating) the minimal form of the map's function, with the names of the
// variables made legal there (LegalNames.h) and an opening comment that says
// what the file holds.
#pragma once

#include "engine/common/Notation.h"
#include "export/ExportFormat.h"
#include "export/LegalNames.h"
#include "map/CellSet.h"
#include "map/Result.h"

#include <string>
#include <vector>

namespace tessel {

/// What an export writes: the result of an analysis and the function of the map it ran on.
struct ExportedFunction {
    FormulaTerms result; ///< the result terms with their method, the variable count and the map's names
    CellSet targets; ///< the cells holding the target value: "1" for a sum of products, "0" for a product of sums
    CellSet dontCares; ///< the cells holding "*"
};

struct ExportOptions {
    ExportFormat format = ExportFormat::Verilog;
    std::string unitName = "f"; ///< the module, entity or function, and the function's name in LaTeX
    /// The notation of the formula in the opening comment, written with the map's own names.
    FormulaNotation commentNotation = FormulaNotation::System;
};

/// The text of an export and the variables it renamed.
struct ExportedCode {
    std::string text;
    std::vector<Renaming> renamed;
};

/// The export of \a function. Refused, with the reason, when the unit's name cannot name it (unitNameFault):
/// "the name \"1f\" cannot name the Verilog module: it does not start with a letter".
Result<ExportedCode> exportCode(const ExportedFunction& function, const ExportOptions& options);

/// exportCode written to \a fileName atomically, as every save is written; the error names the file.
Result<ExportedCode> saveExport(
    const std::string& fileName, const ExportedFunction& function, const ExportOptions& options);

/// What is said of one renamed variable: "variable 2 \"A-B\" is written A_B in the VHDL file".
std::string renamingMessage(const Renaming& renaming, ExportFormat format);

} // namespace tessel
