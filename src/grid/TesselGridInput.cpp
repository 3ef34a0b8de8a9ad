// The map grid's input operations: set lists and formulas. Each reads its text
// with a pure parser and only then writes the cells it names.
#include "grid/TesselGrid.h"
#include "input/FormulaParser.h"
#include "input/SetList.h"

namespace tessel {

Status TTesselGrid::ApplySetList(std::string_view list, char symbol)
{
    const auto ranges = parseSetList(list, VariableCount());
    if (!ranges)
        return ranges.failure();
    const EditStep step(*this);
    const std::string value(1, symbol);
    for (const SetRange& range : ranges.value()) {
        for (int m = range.low; m <= range.high; ++m)
            SetCellOfSet(m, value);
    }
    if (!ranges->empty())
        Repaint();
    return {};
}

bool TTesselGrid::AnalyzeWorkString(std::string_view list, char symbol)
{
    const Status applied = ApplySetList(list, symbol);
    if (!applied)
        ShowMessage(MessageKind::Information, applied.error());
    return applied.ok();
}

int TTesselGrid::ValidateFormulaString(std::string_view formula) const
{
    return formulaErrorPosition(formula, FormulaVariables());
}

// Text that does not pass ValidateFormulaString writes nothing at all: a half-read
// formula would mark cells that the user never named.
void TTesselGrid::AnalyzeFormulaString(std::string_view formula)
{
    const FormulaForm form = FormulaType == 1 ? FormulaForm::Knf : FormulaForm::Dnf;
    const auto terms = parseFormula(formula, form, FormulaVariables());
    if (!terms || terms->empty())
        return;
    const EditStep step(*this);
    const char* value = form == FormulaForm::Dnf ? "1" : "0";
    for (const TermRequirement& term : terms.value()) {
        for (int c = 1; c <= DataColumns(); ++c) {
            for (int r = 1; r <= DataRows(); ++r) {
                if (term.covers(static_cast<unsigned>(m_shape.setNumber(c, r))))
                    SetCell(c, r, value);
            }
        }
    }
    Repaint();
}

} // namespace tessel
