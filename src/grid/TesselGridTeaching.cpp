// The map grid's teaching operations: an answer read for the check, the map as the teaching room reads it.
#include "grid/Answer.h"
#include "grid/TesselGrid.h"
#include "input/AnswerReader.h"

namespace tessel {

GlueInput TTesselGrid::AnalysisInput() const
{
    return AnalysisInput(GlueMethod);
}

GlueInput TTesselGrid::AnalysisInput(TGlueMethod method) const
{
    return GlueInput::fromCells(Shape(), method, [this](int m) -> std::string_view { return CellOfSet(m); });
}

FormulaNames TTesselGrid::FormulaVariables() const
{
    return FormulaNames(m_varNames.begin() + 1, m_varNames.begin() + 1 + VariableCount());
}

Result<Answer> TTesselGrid::ReadAnswer(std::string_view formula, TGlueMethod method) const
{
    const FormulaForm form = method == gmKNF ? FormulaForm::Knf : FormulaForm::Dnf;
    AnswerReading reading = readAnswer(formula, form, FormulaVariables());
    if (reading.error)
        return Error { expressionErrorText(*reading.error), ErrorCode::InvalidFormula };
    return answerOf(std::move(reading.terms), VariableCount());
}

} // namespace tessel
