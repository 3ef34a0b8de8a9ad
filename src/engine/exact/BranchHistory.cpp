#include "engine/exact/BranchHistory.h"

#include <cassert>

namespace tessel {

namespace {

/// The per-unit rise a search with no trials yet expects of every column: any value ranks them alike.
constexpr double kNoHistory = 1.0;

} // namespace

BranchHistory::BranchHistory(int columnCount)
{
    for (Direction& d : m_directions) {
        d.sum.assign(columnCount, 0.0);
        d.count.assign(columnCount, 0);
    }
}

void BranchHistory::record(int column, bool up, double moved, double rise)
{
    assert(moved > 0.0 && rise >= 0.0);
    Direction& d = m_directions[up];
    const double perUnit = rise / moved;
    d.sum[column] += perUnit;
    ++d.count[column];
    d.total += perUnit;
    ++d.trials;
}

double BranchHistory::expectedRise(int column, bool up, double moved) const
{
    const Direction& d = m_directions[up];
    if (d.count[column] > 0)
        return moved * d.sum[column] / d.count[column];
    return moved * (d.trials > 0 ? d.total / static_cast<double>(d.trials) : kNoHistory);
}

} // namespace tessel
