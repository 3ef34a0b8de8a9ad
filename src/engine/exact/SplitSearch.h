// The driver of a long search split into searches side by side: it searches the top of its tree alone, puts off the
// nodes at the level where it splits, and hands them out in turn to one search per core (SubtreeSearch.h).
#pragma once

#include "engine/exact/BranchAndBound.h"

#include <atomic>
#include <limits>
#include <optional>
#include <vector>

namespace tessel::detail {

/// What the searches of one split share.
struct SharedSearch {
    std::atomic<std::size_t> next { 0 }; ///< the next node put off to take up
    std::atomic<long> nodes { 0 }; ///< nodes spent by all the searches, the search above the split's too
    std::atomic<int> leastCost { 0 }; ///< of the cheapest cover any of the searches has found
    std::atomic<bool> stopped { false }; ///< at the node limit, or asked to stop
    /// Of the searches for the fewest primes: the first node put off whose search found a cover of the least cost
    /// the root's bound leaves possible. No later one can give a better cover, and their searches end.
    std::atomic<std::size_t> firstOfLeast { std::numeric_limits<std::size_t>::max() };
};

/// A node whose search is put off, with the relaxation it starts from.
struct PutOff {
    SearchNode node;
    int floor;
    CoverLp relaxation;
    std::optional<Cover> cheaper; ///< the cheapest cover below it, when cheaper than the incumbent at the split
    long nodes = 0; ///< its search took, searched on its own from the split
};

/// What the search knows where it splits the tree: each subtree below is searched from this.
struct Split {
    Cover incumbent;
    long nodes;
    BranchHistory history;
};

/// What the subtrees of a pass come to when each was searched on its own from the split.
struct PassOutcome {
    Cover cover; ///< the cheapest found, or the split's incumbent
    long nodes = 0; ///< of the search at the split and of the subtrees the cover rests on
};

/// The outcome of the subtrees \a putOff, in their order, up to the one at \a firstOfLeast, which found a cover of the
/// least possible cost (past the last when none did): the cheapest cover below the split's incumbent, the first
/// among equals, and the nodes of those subtrees. The subtrees after it count for nothing, as their searches are cut
/// short at a time that differs from run to run.
PassOutcome outcomeOfAlone(const Split& split, const std::vector<PutOff>& putOff, std::size_t firstOfLeast);

/// The cheapest cover by a search whose tree, once it runs long, is split between \a searches searches side by side,
/// each on a thread of its own. Which cheapest cover they come to first depends on their timing and number; the
/// cover given does not.
class SplitSearch : public BranchAndBound {
public:
    SplitSearch(const PrimeTable& table, const CellSet& rows, const SearchOptions& options, int searches)
        : BranchAndBound(table, rows, options, { SearchGoal::Cheapest, 0 })
        , m_searches(searches)
    {
    }

    /// The fewest primes, from the cheaper of a greedy cover and \a start, in passes over the tree aimed at its
    /// bound, each split into subtrees searched each on its own from what the search knew at the split: the outcome
    /// of a pass is the cheapest cover found in them, the first in their order among equals.
    CheapestCover fewestPrimes(std::vector<int> start);
    /// The cheapest cover of a known number of terms, from the cheaper of a greedy cover and \a start, in one pass
    /// split into subtrees whose searches share the cheapest cost found. It is the incumbent at the split unless a
    /// subtree holds a cheaper one; else the first cover of the least cost in the first subtree that holds one,
    /// searched again alone from the split for it.
    CheapestCover cheapestOfTermCount(std::vector<int> start);

private:
    bool putsOff(SearchNode& node, int floor) override;
    /// Searches the tree from a root bounded by \a floor down to the level where it splits, once it has run long
    /// enough to split: what it knew there, when it put off any node.
    std::optional<Split> searchAboveSplit(int floor);
    void passInSubtrees(int floor);
    template <typename Subtrees> void searchSubtrees(SharedSearch& shared, const Split& split);

    int m_searches;
    std::vector<PutOff> m_putOff; ///< the nodes at the level of the split, while the tree above is searched
};

} // namespace tessel::detail
