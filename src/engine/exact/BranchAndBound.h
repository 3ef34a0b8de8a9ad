// The branch and bound of the exact analysis over the prime table, shared by the files of its parts: the search
// of a node and its branches, and the split of a long search into several side by side.
#pragma once

#include "engine/exact/CoverBounds.h"
#include "engine/exact/CoverHeuristics.h"
#include "engine/exact/CoverLocalSearch.h"
#include "engine/exact/CoverSearch.h"
#include "engine/exact/RelaxationPath.h"

#include <atomic>
#include <cassert>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace tessel::detail {

/// A node's Lagrangian value and reduced costs, kept to order and bound its branches.
struct BranchPrices {
    double value = 0.0;
    std::vector<double> reduced; ///< by column
    int nodeCost = 0; ///< the node's cost when they were computed: taking primes since makes them stale
};

/// A node's bound once its fixings are done, and the prices it was found with.
struct NodeBound {
    int bound = 0;
    std::optional<BranchPrices> prices;
};

/// What the searches of one parallel search share.
struct SharedSearch {
    std::atomic<std::size_t> next { 0 }; ///< the next node put off to take up
    std::atomic<long> nodes { 0 }; ///< nodes spent by all the searches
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

/// What a parallel search knows where it splits the tree: each subtree below is searched from this.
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

/// Branch and bound over the prime table: essential primes, row and column dominance, a lower bound from
/// pairwise disjoint rows, and a Lagrangian bound whose prices come from subgradient steps or from the linear
/// relaxation; primes are dropped or taken by their reduced costs. It branches on the primes of the row with the
/// fewest left or, where the linear relaxation prices the nodes, on the prime it takes most nearly half of: taken
/// or left out, which raises the relaxation on both sides. Looking for every cheapest cover, it keeps
/// each cover of the known least cost instead of one below the incumbent, and drops only primes that can be
/// in no such cover.
class BranchAndBound {
public:
    BranchAndBound(const PrimeTable& table, const CellSet& rows, const SearchOptions& options, Incumbent incumbent)
        : m_table(table)
        , m_rows(rows)
        , m_options(options)
        , m_incumbent(incumbent)
        , m_relaxation(table, options.termCount)
    {
    }

    /// The cheapest cover, from the cheaper of a greedy one and \a start. A search for the fewest primes priced by
    /// the relaxation searches each pass below the top of its tree as \a searches searches side by side when that is
    /// more than one; the cover it gives does not depend on their number or timing.
    CheapestCover findCheapest(std::vector<int> start, int searches = 1)
    {
        this->start(std::move(start));
        pass(0, searches);
        // No cover costs what the search aimed at: the next pass aims a term higher, from a root bounded by it.
        while (m_aim && !m_stopped && *m_aim + kTermWeight < m_incumbent.cost) {
            *m_aim += kTermWeight;
            m_rootBound = *m_aim;
            pass(*m_aim, searches);
        }
        assert(coversEveryRow(m_bestCover) && costOf(m_bestCover) == m_incumbent.cost);
        return { m_bestCover, m_incumbent.cost, m_hitLimit, m_stopAsked, m_spent };
    }

    /// The cheapest cover, from the cheaper of a greedy cover and \a start, by \a searches searches side by side
    /// below the top of the tree. Which cheapest cover they come to first depends on their timing and number; the
    /// cover given does not. It is the incumbent at the split unless a subtree holds a cheaper one. Else it is the
    /// first cover of the least cost in the first subtree that holds one, searched again alone from the split for it.
    CheapestCover searchInParallel(std::vector<int> start, int searches);

    /// Every cover of the incumbent's cost, up to \a limit of them.
    CoversOfCost listEvery(int limit)
    {
        assert(m_incumbent.goal == SearchGoal::EveryCheapest);
        m_limit = limit;
        solve(root(), 0);
        return { m_covers, m_more, m_hitLimit, m_spent };
    }

private:
    /// A search beside \a first in a parallel search, from the state the first has reached.
    BranchAndBound(const BranchAndBound& first, SharedSearch& shared)
        : m_table(first.m_table)
        , m_rows(first.m_rows)
        , m_options(first.m_options)
        , m_incumbent(first.m_incumbent)
        , m_relaxation(first.m_relaxation)
        , m_nodes(first.m_nodes)
        , m_root(first.m_root)
        , m_rootBound(first.m_rootBound)
        , m_aim(first.m_aim)
        , m_shared(&shared)
        , m_reportsProgress(false)
    {
        m_bestCover = first.m_bestCover;
    }

    void start(std::vector<int> from);
    void pass(int floor, int searches);
    void passSideBySide(int floor, int searches);
    void searchSideBySide(
        int searches, SharedSearch& shared, std::vector<PutOff>& putOff, const Split& split, bool alone);
    void searchPutOff(std::vector<PutOff>& putOff, const Split& split, bool alone);
    void searchFrom(const Split& split, SearchNode node, int floor, CoverLp relaxation);
    bool enterNode();
    void improved();

    SearchNode root() const { return { PartialCover::whole(m_table, m_rows), {}, 0, false }; }
    BoundContext context() const
    {
        return { m_table, m_options.termCount, aimed(), m_options.pricing == Pricing::LinearRelaxation };
    }
    /// The incumbent the nodes are settled against: the search settles those that cannot hold a cover of the cost
    /// it aims at too.
    Incumbent aimed() const
    {
        return m_aim ? Incumbent { m_incumbent.goal, std::min(m_incumbent.cost, *m_aim + 1) } : m_incumbent;
    }
    bool settles(int bound) const { return aimed().settles(bound); }
    /// The cost a bound must exceed to settle a node.
    int settledAbove() const
    {
        const Incumbent incumbent = aimed();
        return incumbent.goal == SearchGoal::EveryCheapest ? incumbent.cost : incumbent.cost - 1;
    }
    void aimAtRootBound();
    /// The least cost the root's bound leaves possible in this pass: its aim, when it has one.
    int leastPossible() const { return m_aim ? *m_aim : (m_rootBound + kTermWeight - 1) / kTermWeight * kTermWeight; }
    /// Whether the search looks for one cover of the fewest primes: a table priced by terms alone, their number
    /// not known yet.
    bool seeksFewestPrimes() const
    {
        return m_incumbent.goal == SearchGoal::Cheapest && !m_options.termCount && m_table.maxLiterals == 0;
    }
    EqualPrimes equalPrimes() const
    {
        return m_incumbent.goal == SearchGoal::EveryCheapest ? EqualPrimes::KeepBoth : EqualPrimes::KeepOne;
    }

    int costOf(const std::vector<int>& columns) const { return tessel::costOf(m_table, columns); }
    bool coversEveryRow(const std::vector<int>& columns) const
    {
        return m_rows.isSubsetOf(coveredRows(m_table, columns));
    }

    /// Takes \a cover as the incumbent when it is cheaper and covers every row.
    void offer(Cover cover)
    {
        if (cover.cost >= m_incumbent.cost || !coversEveryRow(cover.columns))
            return;
        cover = polished(std::move(cover));
        m_incumbent.cost = cover.cost;
        m_bestCover = std::move(cover.columns);
        improved();
    }

    /// \a cover made cheaper by swapping its primes, when the search looks for the fewest literals of a known number
    /// of terms and \a cover has that many: the covers the search comes across are seldom the cheapest near them,
    /// and a cheaper incumbent found early prunes far more of the search. Only a new incumbent is worth it: a cover
    /// at or above the incumbent's cost hardly ever swaps below it.
    Cover polished(Cover cover) const
    {
        if (!m_options.termCount || static_cast<int>(cover.columns.size()) != *m_options.termCount)
            return cover;
        return cheaperBySwaps(m_table, m_rows, std::move(cover));
    }

    void solve(SearchNode node, int floor);
    bool putsOff(SearchNode& node, int floor);
    bool searchLocally(int steps, std::optional<int> enoughCost = {});
    std::optional<NodeBound> bound(SearchNode& node, int floor, int firstRound = 0);
    bool priceAndFix(SearchNode& node, int round, NodeBound& result);
    SubgradientSteps subgradientSteps(int round) const;
    void branch(SearchNode node, const NodeBound& bounded);
    void branchOnRow(SearchNode node, const NodeBound& bounded);
    void branchOnColumn(SearchNode node, const NodeBound& bounded, int column);
    int floorOf(const SearchNode& node, const NodeBound& bounded, double extra) const;
    bool solveChild(SearchNode child, int floor, const NodeBound& bounded);
    void record(const PartialCover& cover, int floor);

    const PrimeTable& m_table;
    CellSet m_rows;
    const SearchOptions& m_options;
    Incumbent m_incumbent;
    std::vector<int> m_bestCover; ///< of the incumbent's cost, when looking for the cheapest
    RelaxationPath m_relaxation;
    LagrangianRelaxation m_lagrangian;
    /// Nodes the search has come to, by which its steps are timed (the turns of the local search, the cover
    /// heuristic). A pass searched side by side counts the nodes of the subtrees its outcome rests on, so that the
    /// passes after it run alike whatever the timing of the searches.
    long m_nodes = 0;
    long m_spent = 0; ///< nodes spent, against the node limit: with those of the searches beside it
    PartialCover m_root; ///< the root once reduced
    std::vector<std::unique_ptr<FewerPrimes>> m_localSearches; ///< over the root, kept between their turns
    int m_rootBound = 0;
    /// The least cost not ruled out yet, when the search aims at it: a cover of that cost ends the search, and
    /// settling every node that cannot hold one proves far sooner that none has it than the incumbent does.
    std::optional<int> m_aim;
    SharedSearch* m_shared = nullptr; ///< of the parallel search this search is a part of
    bool m_reportsProgress = true; ///< false for the searches beside the first in a parallel search
    /// Prunes only what cannot hold a cover as cheap as the cheapest any search of a parallel search has found,
    /// so that every subtree holding a cover of the least cost finds one, and tells the other searches its covers.
    bool m_sharesCosts = false;
    std::vector<PutOff>* m_putOff = nullptr; ///< where nodes at the parallel level go, while the tree above is searched
    /// Searches a node put off on its own, sharing nothing with the other searches: its outcome is the same
    /// whichever search takes it and whenever. It ends early once an earlier node's search has found a cover of
    /// the least possible cost.
    bool m_alone = false;
    std::size_t m_item = 0; ///< the node put off that a search alone works on
    bool m_stopped = false; ///< at the node limit, or with the covers asked for
    bool m_hitLimit = false;
    bool m_stopAsked = false; ///< it stopped because it was asked to, not at its node limit
    int m_limit = 0; ///< of the covers listed
    bool m_more = false;
    std::vector<std::vector<int>> m_covers;
};

} // namespace tessel::detail
