// Every group of the gluing is a sub-cube of the map: the set-number bits in
// its free mask vary, the others hold its fixed value. Numbered in base 3, one
// digit per variable (its fixed value, or 2 when it varies), the cubes of up
// to 8 variables fit a table of 3^8 entries, which a whole analysis can keep
// on the stack instead of hashing.
#pragma once

#include <array>
#include <cstdint>

namespace tessel {

/// Number of sub-cubes of a map of 8 variables.
constexpr int kCubeCount = 6561;

/// kBase3[x]: the base-3 number whose digits are the bits of x.
inline constexpr std::array<std::uint16_t, 256> kBase3 = [] {
    std::array<std::uint16_t, 256> t {};
    for (unsigned x = 0; x < 256; ++x) {
        unsigned power = 1;
        for (unsigned bits = x; bits != 0; bits >>= 1, power *= 3)
            t[x] = static_cast<std::uint16_t>(t[x] + (bits & 1U) * power);
    }
    return t;
}();

/// The number of the cube with free bits \a freeMask and fixed bits \a fixedValue (free bits zero).
constexpr unsigned cubeNumber(unsigned freeMask, unsigned fixedValue)
{
    return kBase3[fixedValue] + 2U * kBase3[freeMask];
}

/// The number of the cube that differs from cube \a number only in fixed bit \a bit.
constexpr unsigned flippedCube(unsigned number, unsigned fixedValue, unsigned bit)
{
    return fixedValue & bit ? number - kBase3[bit] : number + kBase3[bit];
}

/// The number of the cube that frees fixed bit \a bit of cube \a number (digit 0 or 1 becomes 2).
constexpr unsigned freedCube(unsigned number, unsigned fixedValue, unsigned bit)
{
    return number + (fixedValue & bit ? 1U : 2U) * kBase3[bit];
}

} // namespace tessel
