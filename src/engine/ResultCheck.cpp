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

namespace {

/// Every cell of the cube: each combination of its free bits, the last one being none of them.
CellSet cubeCells(const TermCube& cube)
{
    CellSet cells;
    for (unsigned sub = cube.freeMask;; sub = (sub - 1) & cube.freeMask) {
        cells.set(static_cast<int>(cube.fixedValue | sub));
        if (sub == 0)
            break;
    }
    return cells;
}

} // namespace

CellSet termFormulaCells(const TTerm& term, const MapShape& shape)
{
    return term.Cells.empty() ? CellSet {} : cubeCells(termCube(term, shape));
}

bool resultReproducesMap(const GlueInput& input, const std::vector<TTerm>& results)
{
    return resultFigures(input, results).reproducesMap;
}

ResultFigures resultFigures(const GlueInput& input, const std::vector<TTerm>& results)
{
    // A product is true on its cells (DNF); a sum is false on its cells (KNF): either way the terms'
    // cells are exactly where the formula gives the target value.
    ResultFigures figures;
    CellSet targetValue;
    for (const TTerm& term : results) {
        if (term.Cells.empty())
            continue;
        const TermCube cube = termCube(term, input.shape);
        figures.literals += input.shape.variableCount - bitCount(cube.freeMask);
        targetValue |= cubeCells(cube);
    }
    figures.reproducesMap = input.targets.isSubsetOf(targetValue) && !targetValue.intersects(input.opposites);
    return figures;
}

} // namespace tessel
