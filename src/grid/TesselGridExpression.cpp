// The map grid filled from an expression: the whole map at once, "1" where the
// expression holds and "0" everywhere else, so that the map is the function.
#include "grid/TesselGrid.h"

#include <cassert>

namespace tessel {

ExpressionReading TTesselGrid::ReadExpression(std::string_view expression) const
{
    return readExpression(expression, FormulaVariables());
}

void TTesselGrid::WriteExpressionCells(const CellSet& cells)
{
    const int cellCount = m_shape.cellCount();
    assert(cells.isSubsetOf(CellSet::firstN(cellCount)));
    const EditStep step(*this);
    for (int m = 0; m < cellCount; ++m)
        SetCellOfSet(m, cells.test(m) ? "1" : "0");
    Repaint();
}

// A text with an error writes nothing at all: a half-read expression would leave a map that is no function
// the user wrote.
ExpressionReading TTesselGrid::FillFromExpression(std::string_view expression)
{
    ExpressionReading reading = ReadExpression(expression);
    if (reading.ok())
        WriteExpressionCells(reading.cells);
    return reading;
}

} // namespace tessel
