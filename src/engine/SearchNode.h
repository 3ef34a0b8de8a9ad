// A node of the branch and bound over the prime table, as the search and the relaxations of its path see it.
#pragma once

#include "engine/CoverBounds.h"
#include "engine/PrimeTable.h"

namespace tessel {

/// A node of the branch and bound over the prime table: a part of the table still to cover.
struct SearchNode {
    PartialCover part;
    LagrangePrices prices; ///< handed down to children, where their pricing starts
    int depth = 0;
    bool hasRelaxation = false; ///< its relaxation is in place on the relaxation path
    /// Primes left out by the branches above and fixed out by bounds: what the relaxation leaves out as well. Primes
    /// the reductions dropped as dominated stay in it, where they change nothing but the pivots it takes.
    ColumnSet ruledOut;
};

} // namespace tessel
