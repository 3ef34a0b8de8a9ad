// A sub-cube of the map: the cells whose set numbers agree on every bit
// outside a mask of free bits. Every group, every result term and every
// prime implicant is one; a term's formula names its fixed bits.
#pragma once

#include "map/CellSet.h"

#include <cassert>
#include <compare>
#include <cstdint>

namespace tessel {

/// The set-number bits in freeMask vary over the cube, the others hold fixedValue.
struct Cube {
    std::uint8_t freeMask = 0;
    std::uint8_t fixedValue = 0; ///< free bits zero

    constexpr bool contains(int m) const { return (static_cast<unsigned>(m) & ~freeMask & 0xFFU) == fixedValue; }

    friend bool operator==(const Cube&, const Cube&) = default;
    friend auto operator<=>(const Cube&, const Cube&) = default;
};

/// Literals of a cube on a map of \a variableCount variables: one per fixed variable.
constexpr int literalCount(const Cube& cube, int variableCount)
{
    return variableCount - bitCount(cube.freeMask);
}

/// The cells of a cube, by set number: each combination of its free bits over its fixed ones.
constexpr CellSet cubeCells(const Cube& cube, int variableCount)
{
    assert((cube.freeMask & cube.fixedValue) == 0);
    assert(variableCount >= 8 || (cube.freeMask | cube.fixedValue) < (1U << variableCount));
    (void)variableCount;
    CellSet cells;
    for (unsigned sub = cube.freeMask;; sub = (sub - 1) & cube.freeMask) {
        cells.set(static_cast<int>(cube.fixedValue | sub));
        if (sub == 0)
            break;
    }
    return cells;
}

} // namespace tessel
