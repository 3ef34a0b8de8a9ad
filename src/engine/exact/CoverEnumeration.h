// The driver that lists every cover of a least cost known beforehand.
#pragma once

#include "engine/exact/BranchAndBound.h"

namespace tessel::detail {

/// Every cover of a known least cost, by one search on the calling thread that keeps each cover of that cost it
/// comes to, and prunes only what can hold none.
class CoverEnumeration : public BranchAndBound {
public:
    CoverEnumeration(const PrimeTable& table, const CellSet& rows, const SearchOptions& options, int cost)
        : BranchAndBound(table, rows, options, { SearchGoal::EveryCheapest, cost })
    {
    }

    /// Every cover of the least cost, up to \a limit of them.
    CoversOfCost list(int limit);

private:
    void record(const PartialCover& cover, int floor) override;

    int m_limit = 0;
    bool m_more = false;
    std::vector<std::vector<int>> m_covers;
};

} // namespace tessel::detail
