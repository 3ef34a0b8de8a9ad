// Maps for the tests of the exact analysis: a map from the class of each cell, a dense 8-variable map from
// the hex digits of its "1" and "*" cells, the slowest maps found so far with their least costs, and the check
// that terms cover a map's target cells and nothing outside them.
#pragma once

#include "engine/common/GlueInput.h"
#include "map/Cube.h"
#include "map/HexText.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace tessel::testing {

inline GlueInput inputOf(int n, const std::vector<int>& cls)
{
    // cls[m]: 0 target, 1 don't care, 2 the other value
    GlueInput in { MapShape { n }, gmDNF, {}, {}, {} };
    for (int m = 0; m < (1 << n); ++m) {
        if (cls[m] == 0)
            in.targets.set(m);
        else if (cls[m] == 1)
            in.dontCares.set(m);
        else
            in.opposites.set(m);
    }
    return in;
}

inline GlueInput hexMap(std::string_view ones, std::string_view dontCares = {})
{
    const CellSet one = *cellsFromHex(ones);
    const CellSet star = dontCares.empty() ? CellSet {} : *cellsFromHex(dontCares);
    std::vector<int> cls(256, 2);
    for (int m = 0; m < 256; ++m)
        cls[m] = one.test(m) ? 0 : star.test(m) ? 1 : 2;
    return inputOf(8, cls);
}

/// A dense 8-variable map without "*" that takes the search a couple of hundred nodes to prove, with either
/// pricing.
inline GlueInput hardEightVariableMap()
{
    return hexMap("fefffbffefbddffeffeafd7577efcffff5ffff8f73ffffff3ff9fdfffffffd6a");
}

inline bool coversTheTargets(const GlueInput& in, const std::vector<Cube>& terms)
{
    CellSet covered;
    for (const Cube& c : terms) {
        const CellSet cells = cubeCells(c, in.shape.variableCount);
        if (!cells.isSubsetOf(in.targets | in.dontCares))
            return false;
        covered |= cells;
    }
    return in.targets.isSubsetOf(covered);
}

/// Dense maps among the slowest the search for them has found, with the least cost a search without node limits
/// proved: the fewest terms took thousands of nodes on the first, the fewest literals on the second, both on the
/// third. Their searches fix many primes by trying branches, and prove what they find within their limits. The
/// searches for the fewest terms of the first and the third start two terms above their bound and aim at it. The
/// first finds its least number of terms in passes, a term higher each; the third's local search finds a cover a
/// term above the aim at its root, and one pass proves that none has fewer.
struct SlowMap {
    std::string_view ones;
    std::string_view dontCares;
    std::size_t terms;
    int literals;
};

inline constexpr SlowMap kSlowMaps[] = {
    { "bffff4efffbff79f7ffefffbfffdfffbffdf7fffe3fffffbfbb3f77bfffbeef7",
        "0000001000000040000100000000000400000000000000000000080000000000", 27, 112 },
    { "bffff7dfbcccf7ffadf7fabedef9ef7ffeebfffbdffedeff3ff71fff7ff3ff7f",
        "0000080040200000000000002000000000040000200000000008400000000000", 29, 136 },
    { "bfffffd7fcef77fffdffbebefff9ef5ffecefffbdf76ffeffff35fef7fe2fc35",
        "0000000000000000000000000002008000010000200000000008001000000000", 30, 146 },
};

} // namespace tessel::testing
