#include "engine/teach/LoopShape.h"

#include <cassert>

namespace tessel {

LoopShape loopShape(const CellSet& cells, int variableCount)
{
    assert(cells.any());
    const auto first = static_cast<unsigned>(cells.first());
    unsigned freeMask = 0;
    cells.forEach([&](int m) { freeMask |= first ^ static_cast<unsigned>(m); });
    LoopShape shape;
    shape.span = { static_cast<std::uint8_t>(freeMask), static_cast<std::uint8_t>(first & ~freeMask) };
    shape.cellCount = cells.count();
    shape.spannedCells = 1 << bitCount(freeMask);
    // The span holds every cell; as many cells as it has means it is the cells.
    if (shape.cellCount == shape.spannedCells)
        shape.group = shape.span;
    assert(cells.isSubsetOf(cubeCells(shape.span, variableCount)));
    (void)variableCount;
    return shape;
}

} // namespace tessel
