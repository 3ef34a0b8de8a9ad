/*
 * Collects the cells of a cube into a term and returns its outline pieces as an unselected loop.
 */
#include "ui/MapMarks.h"

namespace tessel::ui {

MarkedLoop cubeLoop(const MapShape& shape, const Cube& cube, const QColor& colour, bool dashed)
{
    TTerm term;
    cubeCells(cube, shape.variableCount).forEach([&](int m) { term.Cells.push_back(cellRecord(shape, m, kKindOne)); });
    return { termLoopPieces(shape, term), colour, dashed, false };
}

} // namespace tessel::ui
