// Whether cells drawn as one loop on the map form one group: a sub-cube of 2^k cells, which one product (or sum) of
// the fixed variables describes. Wrap-around and corner groups are sub-cubes too; what is not, and why.
#pragma once

#include "map/CellSet.h"
#include "map/Cube.h"

#include <optional>

namespace tessel {

struct LoopShape {
    /// The group the cells form, when they form one.
    std::optional<Cube> group;
    /// The smallest group holding every cell, of spannedCells cells: when the loop is not a group, its cells leave
    /// some of these out (or are not a power of two in number).
    Cube span;
    int cellCount = 0;
    int spannedCells = 0;
};

/// The shape of a loop of \a cells, which holds at least one cell, on a map of \a variableCount variables.
LoopShape loopShape(const CellSet& cells, int variableCount);

} // namespace tessel
