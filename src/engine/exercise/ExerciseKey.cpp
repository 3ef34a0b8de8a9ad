#include "engine/exercise/ExerciseKey.h"

#include "engine/teach/PrimeChart.h"

namespace tessel {

ExerciseKey exerciseKey(const GlueInput& map)
{
    ExerciseKey key;
    key.minimum = exactMinimum(map);
    const AllCovers all = allMinimumCovers(map, kKeyCoverLimit);
    key.coverCount = static_cast<int>(all.covers.size());
    key.moreCovers = all.more;
    key.coversComplete = all.complete;
    for (const ChartPrime& prime : primeChart(map, key.minimum.terms).primes) {
        // The reductions find more primes that must be taken in later rounds; the essential ones of the textbook
        // are those of the first.
        if (prime.fate == PrimeFate::Essential && prime.round == 1)
            key.essentials.push_back(prime.cube);
    }
    return key;
}

} // namespace tessel
