// The prime implicants of a map's target cells, with "*" as don't care, by true cube adjacency: the
// columns of the exact analysis.
#pragma once

#include "engine/Glue.h"

#include <cstdint>
#include <vector>

namespace tessel {

/// A sub-cube of the map: the set-number bits in freeMask vary, the others hold fixedValue.
struct Cube {
    std::uint8_t freeMask = 0;
    std::uint8_t fixedValue = 0;

    friend bool operator==(const Cube&, const Cube&) = default;
    friend auto operator<=>(const Cube&, const Cube&) = default;
};

/// Every prime implicant that holds at least one target cell, in ascending (free bits, fixed bits) order.
std::vector<Cube> primeImplicants(const GlueInput& input);

/// Literals of a cube on a map of \a variableCount variables.
int literalCount(const Cube& cube, int variableCount);

/// The cells of a cube, by set number.
CellSet cubeCells(const Cube& cube, int variableCount);

} // namespace tessel
