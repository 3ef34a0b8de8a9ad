// A local search for covers with few primes, to give the exact search's branch and bound a good cover to prune
// against from its start.
#pragma once

#include "engine/PrimeTable.h"

#include <vector>

namespace tessel {

struct LocalSearchOptions {
    int steps = 0; ///< swaps at most
    int enough = 0; ///< stop at a cover of this many primes: no cover has fewer
    unsigned seed = 1; ///< of the random choice among the open rows
};

/// Row-weighting local search for a cover of the open rows of \a part with as few of its available primes as
/// possible, from the cover \a start of those rows. It keeps one prime fewer than the best cover found: each
/// step drops a prime and takes another for an open row, and the weights of rows left open grow until a
/// cover comes out. The best cover found, as the primes it adds to the taken ones.
std::vector<int> fewerPrimes(const PrimeTable& table, const PartialCover& part, const std::vector<int>& start,
                             const LocalSearchOptions& options);

} // namespace tessel
