// A sub-cube of the map: the cells whose set numbers agree on every bit
// outside a mask of free bits. Every group, every result term and every
// prime implicant is one; a term's formula names its fixed bits.
#pragma once

#include "map/CellSet.h"

#include <array>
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

/// The cells of a cube, by set number: each combination of its free bits over its fixed ones. Within a
/// word of 64 set numbers the cube's cells form one pattern, built from its fixed cell by doubling it
/// across each free bit; the words whose own bits (6 and 7) match the cube hold that pattern.
constexpr CellSet cubeCells(const Cube& cube, int variableCount)
{
    assert((cube.freeMask & cube.fixedValue) == 0);
    assert(variableCount >= 8 || (cube.freeMask | cube.fixedValue) < (1U << variableCount));
    (void)variableCount;
    std::uint64_t pattern = std::uint64_t { 1 } << (cube.fixedValue & 63U);
    for (unsigned bit = 0; bit < 6; ++bit) {
        if (cube.freeMask & (1U << bit))
            pattern |= pattern << (1U << bit);
    }
    std::array<std::uint64_t, 4> words {};
    for (unsigned w = 0; w < 4; ++w) {
        if (((w << 6) & ~cube.freeMask & 0xC0U) == (cube.fixedValue & 0xC0U))
            words[w] = pattern;
    }
    return CellSet::fromWords(words);
}

} // namespace tessel
