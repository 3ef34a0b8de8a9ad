#include "engine/common/ResultCheck.h"

namespace tessel {

CellSet termFormulaCells(const TTerm& term, const MapShape& shape)
{
    return term.Cells.empty() ? CellSet {} : cubeCells(termCube(term, shape), shape.variableCount);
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
        const Cube cube = termCube(term, input.shape);
        figures.literals += literalCount(cube, input.shape.variableCount);
        targetValue |= cubeCells(cube, input.shape.variableCount);
    }
    figures.reproducesMap = input.targets.isSubsetOf(targetValue) && !targetValue.intersects(input.opposites);
    return figures;
}

} // namespace tessel
