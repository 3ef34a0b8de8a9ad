// The order in which primes are named to the user: larger ones first, then by their cube, so that equal maps
// give equal lists.
#pragma once

#include "engine/common/GlueInput.h"
#include "engine/exact/PrimeImplicants.h"

#include <algorithm>
#include <vector>

namespace tessel {

/// Every prime implicant of \a map's target cells (with "*" free), larger ones first.
inline std::vector<Cube> primesLargerFirst(const GlueInput& map)
{
    std::vector<Cube> primes = primeImplicants(map);
    std::sort(primes.begin(), primes.end(), [](const Cube& a, const Cube& b) {
        const int fa = bitCount(a.freeMask);
        const int fb = bitCount(b.freeMask);
        return fa != fb ? fa > fb : a < b;
    });
    return primes;
}

} // namespace tessel
