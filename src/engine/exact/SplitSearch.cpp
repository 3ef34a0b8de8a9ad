#include "engine/exact/SplitSearch.h"

#include "engine/exact/SideBySide.h"
#include "engine/exact/SubtreeSearch.h"

#include <algorithm>
#include <memory>

namespace tessel::detail {

namespace {

/// A split search goes depth first alone for this many nodes, as most searches that need the relaxation end
/// sooner: they end as a search alone does ...
constexpr long kParallelAfterNodes = 128;
/// ... and a longer one then searches the rest of the tree down to this level alone and hands the nodes there out
/// in turn: deep enough that the searches end close together, and that the branches above are chosen by what
/// the trials of a stretch of search have learnt, as they are when one search goes depth first.
constexpr int kParallelLevel = 7;

} // namespace

CheapestCover SplitSearch::fewestPrimes(std::vector<int> from)
{
    assert(seeksFewestPrimes());
    start(std::move(from));
    passesUntilProven([this](int floor) { passInSubtrees(floor); });
    return cheapestFound(m_spent);
}

CheapestCover SplitSearch::cheapestOfTermCount(std::vector<int> from)
{
    assert(m_options.termCount);
    start(std::move(from));
    const std::optional<Split> split = searchAboveSplit(0);
    if (!split)
        return cheapestFound(m_spent);
    SharedSearch shared;
    shared.nodes = m_spent;
    shared.leastCost = split->incumbent.cost;
    searchSubtrees<SharingSubtreeSearch>(shared, *split);
    Cover found = split->incumbent;
    PutOff* first = nullptr; // the first subtree holding a cover of the least cost
    for (PutOff& item : m_putOff) {
        if (item.cheaper && item.cheaper->cost < found.cost) {
            found = *item.cheaper;
            first = &item;
        }
    }
    if (first && !shared.stopped) {
        SubtreeSearch again(*this, m_options, shared);
        Cover cover
            = again.searchFor(found.cost, *split, std::move(first->node), first->floor, std::move(first->relaxation));
        if (cover.cost == found.cost)
            found = std::move(cover);
        m_hitLimit = m_hitLimit || again.hitLimit();
        m_stopAsked = m_stopAsked || again.stopAsked();
    }
    m_incumbent.cost = found.cost;
    m_bestCover = std::move(found.columns);
    return cheapestFound(shared.nodes);
}

/// One pass of the search for the fewest primes whose nodes at the split are searched side by side, each on its own
/// from what the search knew at the split: none depends on another, so the outcome is the cheapest cover found
/// in them, the first in their order among equals, whichever search took which node and when. A node whose
/// search finds a cover of the least possible cost ends the searches of the nodes after it, which cannot give a
/// better one; the nodes of the subtrees before it and of its own count towards the search's nodes, so that the
/// passes after it run alike on every run.
void SplitSearch::passInSubtrees(int floor)
{
    const std::optional<Split> split = searchAboveSplit(floor);
    if (!split)
        return;
    SharedSearch shared;
    shared.nodes = m_spent;
    searchSubtrees<AloneSubtreeSearch>(shared, *split);
    PassOutcome outcome = outcomeOfAlone(*split, m_putOff, shared.firstOfLeast);
    m_incumbent.cost = outcome.cover.cost;
    m_bestCover = std::move(outcome.cover.columns);
    m_nodes = outcome.nodes;
    m_spent = shared.nodes;
    m_stopped = shared.stopped;
    assert(coversEveryRow(m_bestCover) && costOf(m_bestCover) == m_incumbent.cost);
}

std::optional<Split> SplitSearch::searchAboveSplit(int floor)
{
    m_putOff.clear();
    solve(root(), floor);
    if (m_stopped || m_putOff.empty())
        return std::nullopt;
    return Split { { m_bestCover, m_incumbent.cost }, m_nodes, m_relaxation.history() };
}

bool SplitSearch::putsOff(SearchNode& node, int floor)
{
    if (node.level != kParallelLevel || m_nodes < kParallelAfterNodes)
        return false;
    CoverLp relaxation = m_relaxation.startOf(node);
    m_putOff.push_back({ std::move(node), floor, std::move(relaxation), std::nullopt });
    return true;
}

/// Searches the nodes put off as m_searches searches of the kind \a Subtrees, each on a thread of its own, from
/// what this search knew at \a split; a search that fails ends the others too. This search then says it stopped at
/// the limit, or was asked to stop, when any of them did.
template <typename Subtrees> void SplitSearch::searchSubtrees(SharedSearch& shared, const Split& split)
{
    // The first search runs on the calling thread, and alone tells the progress.
    SearchOptions quiet = m_options;
    quiet.onProgress = {};
    std::vector<std::unique_ptr<Subtrees>> searches;
    for (int i = 0; i < m_searches; ++i)
        searches.push_back(std::make_unique<Subtrees>(*this, i == 0 ? m_options : quiet, shared));
    runSideBySide(
        m_searches, [&](int i) { searches[static_cast<std::size_t>(i)]->searchPutOff(m_putOff, split); },
        [&shared] { shared.stopped = true; });
    for (const auto& search : searches) {
        m_hitLimit = m_hitLimit || search->hitLimit();
        m_stopAsked = m_stopAsked || search->stopAsked();
    }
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

} // namespace tessel::detail
