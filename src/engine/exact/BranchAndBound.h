// The branch and bound of the exact analysis over the prime table: the search below a node, its bounds and its
// branches. What runs it is a driver of its own, each a class over this one: the search alone (SerialSearch.h), the
// split of a long search into searches side by side (SplitSearch.h, SubtreeSearch.h) and the listing of every
// cheapest cover (CoverEnumeration.h).
#pragma once

#include "engine/exact/CoverBounds.h"
#include "engine/exact/CoverHeuristics.h"
#include "engine/exact/CoverLocalSearch.h"
#include "engine/exact/CoverSearch.h"
#include "engine/exact/RelaxationPath.h"

#include <cassert>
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

/// Branch and bound over the prime table: essential primes, row and column dominance, a lower bound from
/// pairwise disjoint rows, and a Lagrangian bound whose prices come from subgradient steps or from the linear
/// relaxation; primes are dropped or taken by their reduced costs. It branches on the primes of the row with the
/// fewest left or, where the linear relaxation prices the nodes, on the prime it takes most nearly half of: taken
/// or left out, which raises the relaxation on both sides. Looking for every cheapest cover, it keeps
/// each cover of the known least cost instead of one below the incumbent, and drops only primes that can be
/// in no such cover.
///
/// A driver decides, through the hooks below, where the nodes count, which nodes wait for later and what becomes of
/// a cover; by default the search is alone and keeps the cheapest cover it comes to.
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
    virtual ~BranchAndBound() = default;
    BranchAndBound(const BranchAndBound&) = delete;
    BranchAndBound& operator=(const BranchAndBound&) = delete;

protected:
    /// A search that goes on from what \a from knows, told \a options: its incumbent, its best cover, its nodes, its
    /// root and aim and the relaxations of its path; without its local searches, which stay with \a from.
    BranchAndBound(const BranchAndBound& from, const SearchOptions& options)
        : m_table(from.m_table)
        , m_rows(from.m_rows)
        , m_options(options)
        , m_incumbent(from.m_incumbent)
        , m_bestCover(from.m_bestCover)
        , m_relaxation(from.m_relaxation)
        , m_nodes(from.m_nodes)
        , m_aim(from.m_aim)
        , m_root(from.m_root)
        , m_rootBound(from.m_rootBound)
    {
    }

    // The hooks of the drivers.

    /// Counts the node the search comes to against the node limit and reports progress; false when the search is
    /// to stop here. By default the search counts its own nodes.
    virtual bool enterNode();
    /// Takes \a node to be searched later instead of now, when the driver wants that; true when it did.
    virtual bool putsOff([[maybe_unused]] SearchNode& node, [[maybe_unused]] int floor) { return false; }
    /// A cover the search has come to, its every row covered. By default the new incumbent when cheaper.
    virtual void record(const PartialCover& cover, int floor);
    /// The incumbent has just become cheaper.
    virtual void improved() { }
    /// Whether a search that runs long gives the local search more turns (LocalSearchTurn).
    virtual bool takesLateTurns() const { return true; }

    // What the drivers call.

    /// The incumbent: the cheaper of a greedy cover and \a from.
    void start(std::vector<int> from);
    /// Searches below \a node, whose ancestors bound it by \a floor: no cover below them is cheaper.
    void solve(SearchNode node, int floor);
    /// Passes over the whole tree, \a pass(floor) each, from a root bounded by \a floor: one, unless the search aims
    /// at its root's bound (aimAtRootBound); then each pass not finding a cover of its aim is followed by one aiming a
    /// term higher, from a root bounded by that.
    template <typename Pass> void passesUntilProven(const Pass& pass)
    {
        pass(0);
        while (m_aim && !m_stopped && *m_aim + kTermWeight < m_incumbent.cost) {
            *m_aim += kTermWeight;
            m_rootBound = *m_aim;
            pass(*m_aim);
        }
    }
    /// Counts a node, the one after \a before nodes counted against the limit, and reports progress; false when the
    /// search is to stop here, at the limit or asked to.
    bool countNode(long before);
    /// The cheapest cover found, and how its search ended.
    CheapestCover cheapestFound(long nodes) const
    {
        assert(coversEveryRow(m_bestCover) && costOf(m_bestCover) == m_incumbent.cost);
        return { m_bestCover, m_incumbent.cost, m_hitLimit, m_stopAsked, nodes };
    }

    SearchNode root() const { return { PartialCover::whole(m_table, m_rows), {}, 0, false }; }
    /// The least cost the root's bound leaves possible in this pass: its aim, when it has one.
    int leastPossible() const { return m_aim ? *m_aim : (m_rootBound + kTermWeight - 1) / kTermWeight * kTermWeight; }
    /// Whether the search looks for one cover of the fewest primes: a table priced by terms alone, their number
    /// not known yet.
    bool seeksFewestPrimes() const
    {
        return m_incumbent.goal == SearchGoal::Cheapest && !m_options.termCount && m_table.maxLiterals == 0;
    }
    int costOf(const std::vector<int>& columns) const { return tessel::costOf(m_table, columns); }
    bool coversEveryRow(const std::vector<int>& columns) const
    {
        return m_rows.isSubsetOf(coveredRows(m_table, columns));
    }

    const PrimeTable& m_table;
    CellSet m_rows;
    const SearchOptions& m_options;
    Incumbent m_incumbent;
    std::vector<int> m_bestCover; ///< of the incumbent's cost, when looking for the cheapest
    RelaxationPath m_relaxation;
    /// Nodes the search has come to, by which its steps are timed (the turns of the local search, the cover
    /// heuristic). A pass searched side by side counts the nodes of the subtrees its outcome rests on, so that the
    /// passes after it run alike whatever the timing of the searches.
    long m_nodes = 0;
    long m_spent = 0; ///< nodes spent, against the node limit, when the search counts its own
    /// The least cost not ruled out yet, when the search aims at it: a cover of that cost ends the search, and
    /// settling every node that cannot hold one proves far sooner that none has it than the incumbent does.
    std::optional<int> m_aim;
    bool m_stopped = false; ///< at the node limit, or with what the driver asked for
    bool m_hitLimit = false;
    bool m_stopAsked = false; ///< it stopped because it was asked to, not at its node limit

private:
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
    EqualPrimes equalPrimes() const
    {
        return m_incumbent.goal == SearchGoal::EveryCheapest ? EqualPrimes::KeepBoth : EqualPrimes::KeepOne;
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

    bool searchLocally(int steps, std::optional<int> enoughCost = {});
    std::optional<NodeBound> bound(SearchNode& node, int floor, int firstRound = 0);
    bool priceAndFix(SearchNode& node, int round, NodeBound& result);
    SubgradientSteps subgradientSteps(int round) const;
    void branch(SearchNode node, const NodeBound& bounded);
    void branchOnRow(SearchNode node, const NodeBound& bounded);
    void branchOnColumn(SearchNode node, const NodeBound& bounded, int column);
    int floorOf(const SearchNode& node, const NodeBound& bounded, double extra) const;
    bool solveChild(SearchNode child, int floor, const NodeBound& bounded);

    LagrangianRelaxation m_lagrangian;
    PartialCover m_root; ///< the root once reduced
    std::vector<std::unique_ptr<FewerPrimes>> m_localSearches; ///< over the root, kept between their turns
    int m_rootBound = 0;
};

} // namespace tessel::detail
