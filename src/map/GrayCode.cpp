/*
 * Writes axis positions as Gray-code text, either one label straight from gray() or a whole axis
 * table built by reflection; both go through ByteToBits, and an assertion compares the table's
 * last filled entry with gray().
 */
#include "map/GrayCode.h"

#include <cassert>

namespace tessel {

std::string ByteToBits(std::uint8_t b)
{
    std::string bits;
    bits.reserve(8);
    for (unsigned mask = 128; mask; mask >>= 1)
        bits.push_back((b & mask) ? '1' : '0');
    return bits;
}

std::string axisLabel(int position, int digits)
{
    assert(position >= 0 && position < 256 && digits >= 0 && digits <= 8);
    return ByteToBits(static_cast<std::uint8_t>(gray(static_cast<unsigned>(position)))).substr(8 - digits);
}

void BuildAxisCodes(int k, AxisCodes& table)
{
    if (k > 8)
        return;
    auto valueOf = [&](int entry) {
        unsigned v = 0;
        for (char ch : table[entry])
            v = (v << 1) | (ch == '1' ? 1U : 0U);
        return v;
    };
    table[0] = ByteToBits(0);
    table[1] = ByteToBits(1);
    // Each new half is the previous half in reverse order with the new top bit set.
    for (int bit = 1; bit <= k; ++bit) {
        // With bit = 2, half is 2: entry 2 becomes 2 + value of entry 1 = 3 ("11"), entry 3
        // becomes 2 + value of entry 0 = 2 ("10").
        const int half = 1 << (bit - 1);
        for (int i = half; i >= 1; --i)
            table[(1 << bit) - i] = ByteToBits(static_cast<std::uint8_t>(half + valueOf(i - 1)));
    }
    assert(k < 1 || table[(1 << k) - 1] == ByteToBits(static_cast<std::uint8_t>(gray((1U << k) - 1))));
}

} // namespace tessel
