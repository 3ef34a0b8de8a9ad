#include "engine/BranchAndBound.h"

#include "engine/SideBySide.h"

namespace tessel::detail {

namespace {

/// A parallel search goes depth first alone for this many nodes, as most searches that need the relaxation end
/// sooner: they end as a search alone does ...
constexpr long kParallelAfterNodes = 128;
/// ... and a longer one then searches the rest of the tree down to this level alone and hands the nodes there out
/// in turn: deep enough that the searches end close together, and that the branches above are chosen by what
/// the trials of a stretch of search have learnt, as they are when one search goes depth first.
constexpr int kParallelLevel = 7;

} // namespace

CheapestCover BranchAndBound::searchInParallel(std::vector<int> from, int searches)
{
    SharedSearch shared;
    start(std::move(from));
    m_shared = &shared;
    std::vector<PutOff> putOff;
    m_putOff = &putOff;
    solve(root(), 0);
    m_putOff = nullptr;
    if (m_stopped || putOff.empty())
        return {m_bestCover, m_incumbent.cost, m_hitLimit, m_stopAsked, shared.nodes};
    const Split split {{m_bestCover, m_incumbent.cost}, m_nodes, m_relaxation.history()};
    shared.leastCost = split.incumbent.cost;
    std::vector<std::unique_ptr<BranchAndBound>> beside;
    for (int i = 1; i < searches; ++i)
        beside.push_back(std::unique_ptr<BranchAndBound>(new BranchAndBound(*this, shared)));
    // A search that fails ends the others too.
    runSideBySide(
        searches, [&](int i) { (i == 0 ? *this : *beside[i - 1]).searchPutOff(putOff, split); },
        [&shared] { shared.stopped = true; });
    const bool stopped = shared.stopped;
    Cover found = split.incumbent;
    PutOff* first = nullptr; // the first subtree holding a cover of the least cost
    for (PutOff& item : putOff) {
        if (item.cheaper && item.cheaper->cost < found.cost) {
            found = *item.cheaper;
            first = &item;
        }
    }
    if (first && !stopped) {
        // Aimed at the least cost, from it as the floor: the first cover of that cost settles every node left.
        m_aim = found.cost;
        searchFrom(split, std::move(first->node), std::max(first->floor, found.cost), std::move(first->relaxation));
        m_aim.reset();
        if (costOf(m_bestCover) == found.cost)
            found.columns = m_bestCover;
    }
    m_incumbent.cost = found.cost;
    m_bestCover = std::move(found.columns);
    assert(coversEveryRow(m_bestCover) && costOf(m_bestCover) == m_incumbent.cost);
    bool hitLimit = m_hitLimit;
    bool stopAsked = m_stopAsked;
    for (const auto& search : beside) {
        hitLimit = hitLimit || search->m_hitLimit;
        stopAsked = stopAsked || search->m_stopAsked;
    }
    return {m_bestCover, m_incumbent.cost, hitLimit, stopAsked, shared.nodes};
}

/// Searches the nodes put off, taking the next one no other search has taken, until none is left or the search
/// stops, each from the split.
void BranchAndBound::searchPutOff(std::vector<PutOff>& putOff, const Split& split)
{
    m_sharesCosts = true;
    for (std::size_t next = m_shared->next++; next < putOff.size() && !m_shared->stopped; next = m_shared->next++) {
        PutOff& item = putOff[next];
        searchFrom(split, item.node, item.floor, item.relaxation);
        if (const int cost = costOf(m_bestCover); cost < split.incumbent.cost)
            item.cheaper = Cover {m_bestCover, cost};
    }
    m_sharesCosts = false;
}

/// Searches below \a node, which starts from \a relaxation, from what the search knew at the split.
void BranchAndBound::searchFrom(const Split& split, SearchNode node, int floor, CoverLp relaxation)
{
    m_incumbent.cost = split.incumbent.cost;
    m_bestCover = split.incumbent.columns;
    m_nodes = split.nodes;
    m_stopped = false;
    m_relaxation.restoreHistory(split.history);
    m_relaxation.adopt(node, std::move(relaxation));
    solve(std::move(node), floor);
}

/// Puts \a node off when it lies at the level where a parallel search splits its tree, once the search has run long
/// enough to split; true when it did.
bool BranchAndBound::putsOff(SearchNode& node, int floor)
{
    if (!m_putOff || node.level != kParallelLevel || m_nodes < kParallelAfterNodes)
        return false;
    CoverLp relaxation = m_relaxation.startOf(node);
    m_putOff->push_back({std::move(node), floor, std::move(relaxation), std::nullopt});
    return true;
}

/// The incumbent has just become cheaper: the other searches of a parallel search prune by it too.
void BranchAndBound::improved()
{
    if (!m_sharesCosts)
        return;
    int least = m_shared->leastCost;
    while (m_incumbent.cost < least && !m_shared->leastCost.compare_exchange_weak(least, m_incumbent.cost)) {
    }
}

} // namespace tessel::detail
