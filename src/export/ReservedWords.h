// The words a name of an exported file cannot be: the keywords of its
// language, and the names the file itself gives to other things.
#pragma once

#include "export/ExportFormat.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// True when \a name is a keyword of the language of \a format: of Verilog (IEEE 1364-2005, with the words
/// SystemVerilog adds, so that either tool reads the module), of VHDL (up to VHDL-2019, in any letter case,
/// since VHDL reads names so), or of C (C23, with the names <iso646.h> defines). LaTeX has none.
bool isKeyword(std::string_view name, ExportFormat format);

/// The names the file of \a format uses besides the variables, which no variable may take: the unit's own
/// name \a unitName, the output y of Verilog and VHDL, VHDL's architecture, library and type names, and the
/// guard macro of the C header (cHeaderGuard).
std::vector<std::string> namesOfTheFile(ExportFormat format, std::string_view unitName);

/// The macro that guards the C header of the function \a unitName: "TESSEL_F_EXPORT_H" for f. It is longer
/// than a variable's name can be (kNameCapacity), so that no variable of another exported header included
/// before this one is taken for it.
std::string cHeaderGuard(std::string_view unitName);

/// The name of the architecture of the VHDL export.
inline constexpr std::string_view kVhdlArchitecture = "rtl";

/// The output of the Verilog and VHDL exports.
inline constexpr std::string_view kHdlOutput = "y";

/// \a a and \a b as \a format compares names: VHDL without letter case, the others exactly.
bool sameName(std::string_view a, std::string_view b, ExportFormat format);

} // namespace tessel
