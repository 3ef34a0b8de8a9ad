/*
 * Runs the search from the root and collects the complete covers that cost exactly the known least
 * cost.
 */
#include "engine/exact/CoverEnumeration.h"

namespace tessel::detail {

CoversOfCost CoverEnumeration::list(int limit)
{
    m_limit = limit;
    solve(root(), 0);
    return { m_covers, m_more, m_hitLimit, m_spent };
}

void CoverEnumeration::record(const PartialCover& cover, [[maybe_unused]] int floor)
{
    assert(cover.active.none());
    assert(cover.cost >= m_incumbent.cost); // the least cost is known
    if (cover.cost != m_incumbent.cost)
        return;
    // Tested before storing, so m_more means a further cover exists: with limit 2, the third sets
    // it and is not kept.
    if (static_cast<int>(m_covers.size()) >= m_limit) {
        m_more = true;
        m_stopped = true; // nothing more is needed
        return;
    }
    assert(cover.cost >= floor && coversEveryRow(cover.chosen));
    m_covers.push_back(cover.chosen);
}

} // namespace tessel::detail
