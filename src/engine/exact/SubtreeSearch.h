// The searches of the subtrees below the split of a long search (SplitSearch.h), each on a thread of its own.
#pragma once

#include "engine/exact/SplitSearch.h"

namespace tessel::detail {

/// A search below the split, from what the search above knew there, counting its nodes with those of the searches
/// beside it. It gives the local search no turns: what it finds must not depend on what another search has seen.
class SubtreeSearch : public BranchAndBound {
public:
    /// Goes on from \a above, told \a options (the first of the searches reports progress, the others are quiet).
    SubtreeSearch(const BranchAndBound& above, const SearchOptions& options, SharedSearch& shared)
        : BranchAndBound(above, options)
        , m_shared(shared)
    {
    }

    /// Searches the nodes put off in their order, taking the next one no other search has taken, each from \a split,
    /// until none is left, one after a node whose search found a cover of the least possible cost is next, or the
    /// search stops. Each node's cheapest cover below the split's incumbent and its nodes go with it.
    void searchPutOff(std::vector<PutOff>& putOff, const Split& split);
    /// The cheapest cover below \a node, which starts from \a relaxation, searched from \a split for a cover of
    /// \a aim: the first of that cost found, else the split's incumbent.
    Cover searchFor(int aim, const Split& split, SearchNode node, int floor, CoverLp relaxation);

    bool hitLimit() const { return m_hitLimit; }
    bool stopAsked() const { return m_stopAsked; }

protected:
    bool enterNode() override;
    bool takesLateTurns() const override { return false; }
    void searchFrom(const Split& split, SearchNode node, int floor, CoverLp relaxation);

    SharedSearch& m_shared;
    std::size_t m_item = 0; ///< the node put off it searches below
};

/// A search below the split that shares the cheapest cost any of the searches has found, pruning only what cannot
/// hold a cover as cheap, so that every subtree holding a cover of the least cost finds one.
class SharingSubtreeSearch : public SubtreeSearch {
public:
    using SubtreeSearch::SubtreeSearch;

private:
    bool enterNode() override;
    void improved() override;
};

/// A search below the split that shares nothing with the others: its outcome is the same whichever search takes
/// its node and when. Its search ends early once an earlier node's search has found a cover of the least possible
/// cost, and it says so when its own search finds one.
class AloneSubtreeSearch : public SubtreeSearch {
public:
    using SubtreeSearch::SubtreeSearch;

private:
    bool enterNode() override;
    void improved() override;
};

} // namespace tessel::detail
