// A node of the branch and bound over the prime table, as the search and the relaxations of its path see it.
#pragma once

#include "engine/exact/CoverBounds.h"
#include "engine/exact/PrimeTable.h"

namespace tessel {

/// A node of the branch and bound over the prime table: a part of the table still to cover.
struct SearchNode {
    PartialCover part;
    LagrangePrices prices; ///< handed down to children, where their pricing starts
    int depth = 0; ///< of its relaxation on the relaxation path: the primes taken by branching
    int level = 0; ///< branches from the root
    bool hasRelaxation = false; ///< its relaxation is in place on the relaxation path
};

} // namespace tessel
