// A local search for covers with few primes, to give the exact search's branch and bound a good cover to prune
// against from its start.
#pragma once

#include "engine/exact/PrimeTable.h"

#include <memory>
#include <vector>

namespace tessel {

class RowWeighting;

/// Row-weighting local search for a cover of the open rows of a part of the table with as few of its available
/// primes as possible. It keeps one prime fewer than the best cover found: each step drops a prime and takes
/// another for an open row picked at random, and the weights of rows left open grow until a cover comes out.
/// It is kept between turns, each going on from where the last stopped with the row weights it learnt: that
/// finds least covers far sooner than fresh starts of the same length.
class FewerPrimes {
public:
    /// Over the open rows and available primes of \a part, which has open rows.
    FewerPrimes(const PrimeTable& table, const PartialCover& part, unsigned seed);
    ~FewerPrimes();
    FewerPrimes(const FewerPrimes&) = delete;
    FewerPrimes& operator=(const FewerPrimes&) = delete;

    /// Goes on for \a steps more swaps, or until a cover of \a enough primes, from \a start instead when that is
    /// smaller than the best cover found so far; that best cover, as the primes it adds to the taken ones.
    std::vector<int> run(const std::vector<int>& start, int steps, int enough);

private:
    std::unique_ptr<RowWeighting> m_search;
};

} // namespace tessel
