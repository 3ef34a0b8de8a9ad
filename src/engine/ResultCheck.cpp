#include "engine/ResultCheck.h"

#include <cassert>

namespace tessel {

TermCube termCube(const TTerm& term, const MapShape& shape)
{
    assert(!term.Cells.empty());
    const unsigned first = static_cast<unsigned>(shape.setNumber(term.Cells.front().Col, term.Cells.front().Row));
    unsigned freeMask = 0;
    for (const TTermCell& cell : term.Cells)
        freeMask |= first ^ static_cast<unsigned>(shape.setNumber(cell.Col, cell.Row));
    return {freeMask, first & ~freeMask};
}

int termLiterals(const TTerm& term, const MapShape& shape)
{
    return shape.variableCount - bitCount(termCube(term, shape).freeMask);
}

CellSet termFormulaCells(const TTerm& term, const MapShape& shape)
{
    if (term.Cells.empty())
        return {};
    const TermCube cube = termCube(term, shape);
    // Every combination of the free bits, the last one being none of them.
    CellSet cells;
    for (unsigned sub = cube.freeMask;; sub = (sub - 1) & cube.freeMask) {
        cells.set(static_cast<int>(cube.fixedValue | sub));
        if (sub == 0)
            break;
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
