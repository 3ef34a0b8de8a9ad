#include "engine/exact/BranchAndBound.h"

#include "engine/exact/SideBySide.h"

#include <algorithm>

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
        return { m_bestCover, m_incumbent.cost, m_hitLimit, m_stopAsked, shared.nodes };
    const Split split { { m_bestCover, m_incumbent.cost }, m_nodes, m_relaxation.history() };
    shared.leastCost = split.incumbent.cost;
    searchSideBySide(searches, shared, putOff, split, false);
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
    return { m_bestCover, m_incumbent.cost, m_hitLimit, m_stopAsked, shared.nodes };
}

/// Searches the nodes \a putOff as this search and \a searches - 1 searches beside it, each on a thread of its own,
/// \a alone or not (searchPutOff); a search that fails ends the others too. This search then says it stopped at
/// the limit, or was asked to stop, when any of them did.
void BranchAndBound::searchSideBySide(
    int searches, SharedSearch& shared, std::vector<PutOff>& putOff, const Split& split, bool alone)
{
    std::vector<std::unique_ptr<BranchAndBound>> beside;
    for (int i = 1; i < searches; ++i)
        beside.push_back(std::unique_ptr<BranchAndBound>(new BranchAndBound(*this, shared)));
    runSideBySide(
        searches, [&](int i) { (i == 0 ? *this : *beside[i - 1]).searchPutOff(putOff, split, alone); },
        [&shared] { shared.stopped = true; });
    for (const auto& search : beside) {
        m_hitLimit = m_hitLimit || search->m_hitLimit;
        m_stopAsked = m_stopAsked || search->m_stopAsked;
    }
}

/// One pass over the whole tree, from a root bounded by \a floor: below the top of the tree as \a searches
/// searches side by side when there are more than one.
void BranchAndBound::pass(int floor, int searches)
{
    if (searches > 1)
        passSideBySide(floor, searches);
    else
        solve(root(), floor);
}

/// A pass of the search for the fewest primes whose nodes at the split are searched side by side, each on its own
/// from what the search knew at the split: none depends on another, so the outcome is the cheapest cover found
/// in them, the first in their order among equals, whichever search took which node and when. A node whose
/// search finds a cover of the least possible cost ends the searches of the nodes after it, which cannot give a
/// better one; the nodes of the subtrees before it and of its own count towards the search's nodes, so that the
/// passes after it run alike on every run.
void BranchAndBound::passSideBySide(int floor, int searches)
{
    assert(seeksFewestPrimes());
    std::vector<PutOff> putOff;
    m_putOff = &putOff;
    solve(root(), floor);
    m_putOff = nullptr;
    if (m_stopped || putOff.empty())
        return;
    const Split split { { m_bestCover, m_incumbent.cost }, m_nodes, m_relaxation.history() };
    SharedSearch shared;
    shared.nodes = m_spent;
    m_shared = &shared;
    searchSideBySide(searches, shared, putOff, split, true);
    m_shared = nullptr;
    PassOutcome outcome = outcomeOfAlone(split, putOff, shared.firstOfLeast);
    m_incumbent.cost = outcome.cover.cost;
    m_bestCover = std::move(outcome.cover.columns);
    m_nodes = outcome.nodes;
    m_spent = shared.nodes;
    m_relaxation.restoreHistory(split.history);
    m_stopped = shared.stopped;
    assert(coversEveryRow(m_bestCover) && costOf(m_bestCover) == m_incumbent.cost);
}

PassOutcome outcomeOfAlone(const Split& split, const std::vector<PutOff>& putOff, std::size_t firstOfLeast)
{
    PassOutcome outcome { split.incumbent, split.nodes };
    const std::size_t end = firstOfLeast < putOff.size() ? firstOfLeast + 1 : putOff.size();
    for (std::size_t i = 0; i < end; ++i) {
        outcome.nodes += putOff[i].nodes;
        if (putOff[i].cheaper && putOff[i].cheaper->cost < outcome.cover.cost)
            outcome.cover = *putOff[i].cheaper;
    }
    return outcome;
}

/// Searches the nodes put off in their order, taking the next one no other search has taken, each from the split,
/// until none is left or the search stops. Not \a alone, it prunes by the cheapest cover any of the searches has
/// found. \a alone, it shares nothing with them, so that what it finds below a node does not depend on which search
/// took the node or when, and it leaves the nodes after one whose search found a cover of the least possible cost.
void BranchAndBound::searchPutOff(std::vector<PutOff>& putOff, const Split& split, bool alone)
{
    m_alone = alone;
    m_sharesCosts = !alone;
    for (std::size_t next = m_shared->next++; next < putOff.size() && !m_shared->stopped; next = m_shared->next++) {
        if (alone && next > m_shared->firstOfLeast)
            break; // the nodes are taken in order: every later one comes after it too
        m_item = next;
        PutOff& item = putOff[next];
        searchFrom(split, item.node, item.floor, item.relaxation);
        item.nodes = m_nodes - split.nodes;
        if (const int cost = costOf(m_bestCover); cost < split.incumbent.cost)
            item.cheaper = Cover { m_bestCover, cost };
    }
    m_alone = false;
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
    m_putOff->push_back({ std::move(node), floor, std::move(relaxation), std::nullopt });
    return true;
}

/// The incumbent has just become cheaper: the other searches of a parallel search prune by it too, or, searching a
/// node put off alone, end theirs once it reaches the least possible cost.
void BranchAndBound::improved()
{
    if (m_alone && m_incumbent.cost <= leastPossible()) {
        std::size_t first = m_shared->firstOfLeast;
        while (m_item < first && !m_shared->firstOfLeast.compare_exchange_weak(first, m_item)) { }
    }
    if (!m_sharesCosts)
        return;
    int least = m_shared->leastCost;
    while (m_incumbent.cost < least && !m_shared->leastCost.compare_exchange_weak(least, m_incumbent.cost)) { }
}

} // namespace tessel::detail
