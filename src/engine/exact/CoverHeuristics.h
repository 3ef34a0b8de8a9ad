// Quick covers of the prime table for the exact search to prune against: a greedy one at its start, one rounded
// from the Lagrangian solution of a node, and any cover made cheaper by swapping its primes.
#pragma once

#include "engine/exact/PrimeTable.h"

#include <optional>
#include <vector>

namespace tessel {

/// A complete cover and its cost.
struct Cover {
    std::vector<int> columns;
    int cost = 0;
};

/// The prime with the most of \a rows still open per cost, until every one of them is covered.
Cover greedyCover(const PrimeTable& table, const CellSet& rows);

/// A cover of \a part built from its Lagrangian solution, \a reduced by column: the available primes of negative
/// reduced cost, then the best value for money until every active row is covered, then without the costliest
/// primes the others make redundant; the primes \a part has taken come first. Nothing when its available primes
/// cannot cover its active rows.
std::optional<Cover> lagrangianCover(
    const PrimeTable& table, const PartialCover& part, const std::vector<double>& reduced);

/// \a cover of \a rows made cheaper by putting a cheaper prime in place of one of its primes, or a cheaper pair in
/// place of two, while any such swap keeps every row covered. The number of primes stays the same.
Cover cheaperBySwaps(const PrimeTable& table, const CellSet& rows, Cover cover);

} // namespace tessel
