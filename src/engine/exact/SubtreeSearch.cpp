#include "engine/exact/SubtreeSearch.h"

#include <algorithm>

namespace tessel::detail {

void SubtreeSearch::searchPutOff(std::vector<PutOff>& putOff, const Split& split)
{
    for (std::size_t next = m_shared.next++; next < putOff.size() && !m_shared.stopped; next = m_shared.next++) {
        if (next > m_shared.firstOfLeast)
            break; // the nodes are taken in order: every later one comes after it too
        m_item = next;
        PutOff& item = putOff[next];
        searchFrom(split, item.node, item.floor, item.relaxation);
        item.nodes = m_nodes - split.nodes;
        if (const int cost = costOf(m_bestCover); cost < split.incumbent.cost)
            item.cheaper = Cover { m_bestCover, cost };
    }
}

Cover SubtreeSearch::searchFor(int aim, const Split& split, SearchNode node, int floor, CoverLp relaxation)
{
    // From the aim as the floor: the first cover of that cost settles every node left.
    m_aim = aim;
    searchFrom(split, std::move(node), std::max(floor, aim), std::move(relaxation));
    return { m_bestCover, costOf(m_bestCover) };
}

/// Searches below \a node, which starts from \a relaxation, from what the search knew at the split.
void SubtreeSearch::searchFrom(const Split& split, SearchNode node, int floor, CoverLp relaxation)
{
    m_incumbent.cost = split.incumbent.cost;
    m_bestCover = split.incumbent.columns;
    m_nodes = split.nodes;
    m_stopped = false;
    m_relaxation.restoreHistory(split.history);
    m_relaxation.adopt(node, std::move(relaxation));
    solve(std::move(node), floor);
}

/// The searches of a split count their nodes together, and one at its limit stops them all.
bool SubtreeSearch::enterNode()
{
    if (m_stopped || m_shared.stopped) {
        m_stopped = true;
        return false;
    }
    if (countNode(m_shared.nodes++))
        return true;
    m_shared.stopped = true;
    return false;
}

bool SharingSubtreeSearch::enterNode()
{
    m_incumbent.cost = std::min(m_incumbent.cost, m_shared.leastCost + 1);
    return SubtreeSearch::enterNode();
}

/// The other searches prune by the cheaper cost too.
void SharingSubtreeSearch::improved()
{
    int least = m_shared.leastCost;
    while (m_incumbent.cost < least && !m_shared.leastCost.compare_exchange_weak(least, m_incumbent.cost)) { }
}

bool AloneSubtreeSearch::enterNode()
{
    if (m_shared.firstOfLeast < m_item) {
        m_stopped = true; // an earlier subtree holds a cover this one cannot beat: its search ends here
        return false;
    }
    return SubtreeSearch::enterNode();
}

/// A cover of the least possible cost ends the searches of the nodes after this one.
void AloneSubtreeSearch::improved()
{
    if (m_incumbent.cost > leastPossible())
        return;
    std::size_t first = m_shared.firstOfLeast;
    while (m_item < first && !m_shared.firstOfLeast.compare_exchange_weak(first, m_item)) { }
}

} // namespace tessel::detail
