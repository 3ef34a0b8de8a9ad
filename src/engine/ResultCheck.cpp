#include "engine/ResultCheck.h"

namespace tessel {

CellSet termFormulaCells(const TTerm& term, const MapShape& shape)
{
    if (term.Cells.empty())
        return {};
    const unsigned full = static_cast<unsigned>(shape.cellCount() - 1);
    unsigned constantMask = full;
    const unsigned first = static_cast<unsigned>(shape.setNumber(term.Cells.front().Col, term.Cells.front().Row));
    for (const TTermCell& cell : term.Cells)
        constantMask &= ~(first ^ static_cast<unsigned>(shape.setNumber(cell.Col, cell.Row)));
    CellSet cells;
    for (unsigned m = 0; m <= full; ++m) {
        if ((m & constantMask) == (first & constantMask))
            cells.set(static_cast<int>(m));
    }
    return cells;
}

bool resultReproducesMap(const GlueInput& input, const std::vector<TTerm>& results)
{
    // A product is true on its cells (DNF); a sum is false on its cells (KNF): either way the terms'
    // cells are exactly where the formula gives the target value.
    CellSet targetValue;
    for (const TTerm& term : results)
        targetValue |= termFormulaCells(term, input.shape);
    return input.targets.isSubsetOf(targetValue) && !targetValue.intersects(input.opposites);
}

} // namespace tessel
