// The names of the variables as a language of an export can take them, and
// the check of the name of the exported unit.
//
// A variable's name is made legal by these steps, in order:
//   1. Each character other than an ASCII letter, a digit or "_" becomes "_" (a character beyond ASCII, of
//      however many bytes, is one character).
//   2. A name that does not start with a letter gets "v" in front: "1A" is written v1A, "_A" v_A.
//   3. VHDL only: a run of "_" shrinks to one, and a "_" at the end goes: "A__B_" is written A_B.
//   4. A name that is then a keyword of the language, a name the file itself uses (namesOfTheFile: the unit,
//      the output y, ...) or the name given to an earlier variable gets "_2", "_3", ..., the first that is
//      free: "and" in C, "AND" in VHDL and "Y" in VHDL are written and_2, AND_2 and Y_2. VHDL compares
//      names in any letter case, the others exactly.
// LaTeX takes every name, written for math mode (latexMathName); it renames none.
#pragma once

#include "export/ExportFormat.h"
#include "map/VarNames.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// A variable the export names otherwise than the map does.
struct Renaming {
    int variable = 0; ///< 1 to n
    std::string from; ///< the map's name
    std::string to; ///< the name in the file

    friend bool operator==(const Renaming&, const Renaming&) = default;
};

/// The map's names as the file takes them.
struct LegalNames {
    VarNames names; ///< entry i names variable i in the file
    std::vector<Renaming> renamed; ///< the variables written otherwise, in variable order
};

/// The names of variables 1 to \a variableCount made legal in \a format by the steps above, beside the unit
/// called \a unitName (which unitNameFault accepts).
LegalNames legalNames(const VarNames& names, int variableCount, ExportFormat format, std::string_view unitName);

/// Why \a name cannot name the unit (module, entity, function) of \a format, or nothing when it can. Verilog,
/// VHDL and C take a letter followed by letters, digits and "_" that is no keyword and not the output y; VHDL
/// takes no two "_" in a row and none at the end, and no name its file uses (std_logic, ieee, std, work, rtl),
/// in any letter case. LaTeX takes any name without control characters. The reason reads after the name:
/// "is a keyword of VHDL".
std::optional<std::string> unitNameFault(std::string_view name, ExportFormat format);

} // namespace tessel
