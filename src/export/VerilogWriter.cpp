// The Verilog export: a module with one input wire per variable, in variable
// order, the output wire y last, and one continuous assignment.
#include "export/ExportWriters.h"
#include "export/ReservedWords.h"

namespace tessel {

std::string verilogText(const ExportDraft& draft)
{
    std::string text;
    for (const std::string& line : draft.comment)
        text += "// " + line + "\n";
    text += "module " + draft.unitName + " (\n";
    for (int i = 1; i <= draft.legal.variableCount; ++i)
        text += "    input wire " + draft.legal.names[static_cast<std::size_t>(i)] + ",\n";
    text += "    output wire " + std::string(kHdlOutput) + "\n";
    text += ");\n";
    const std::string assign = "    assign " + std::string(kHdlOutput) + " = ";
    text += assign + wrappedFormula(formulaPieces(draft.legal, FormulaNotation::Verilog), assign.size(), "\n        ")
        + ";\n";
    text += "endmodule\n";
    return text;
}

} // namespace tessel
