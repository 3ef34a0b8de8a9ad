// Reflected Gray code: the axis tables of the map and the conversions between
// axis positions and the variables' values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tessel {

/// 256 entries of up to 8 characters: the Gray-code table of one map axis.
using AxisCodes = std::array<std::string, 256>;

/// The 8-character base-2 text of \a b, most significant bit first.
std::string ByteToBits(std::uint8_t b);

/// Fills entries 0 to 2^k - 1 of \a table with the 8-digit texts of gray(j);
/// later entries keep what they held. Does nothing for k > 8.
void BuildAxisCodes(int k, AxisCodes& table);

constexpr unsigned gray(unsigned j)
{
    return j ^ (j >> 1);
}

/// The label of axis position \a position (from 0) on an axis of \a digits variables: the last \a digits
/// characters of the position's table entry, "10" for position 3 of two digits.
std::string axisLabel(int position, int digits);

/// The position j whose Gray code is \a g.
constexpr unsigned grayInverse(unsigned g)
{
    unsigned j = 0;
    for (; g; g >>= 1)
        j ^= g;
    return j;
}

} // namespace tessel
