// The driver of a search alone: one depth-first branch and bound on the calling thread.
#pragma once

#include "engine/exact/BranchAndBound.h"

namespace tessel::detail {

/// The cheapest cover by one search on the calling thread, counting its own nodes.
class SerialSearch : public BranchAndBound {
public:
    SerialSearch(const PrimeTable& table, const CellSet& rows, const SearchOptions& options)
        : BranchAndBound(table, rows, options, { SearchGoal::Cheapest, 0 })
    {
    }

    /// The cheapest cover, from the cheaper of a greedy one and \a start.
    CheapestCover find(std::vector<int> start);
};

} // namespace tessel::detail
