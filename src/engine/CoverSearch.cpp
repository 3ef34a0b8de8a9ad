#include "engine/CoverSearch.h"

#include "engine/CoverBounds.h"
#include "engine/CoverLocalSearch.h"
#include "engine/RelaxationPath.h"
#include "engine/SideBySide.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <functional>
#include <memory>
#include <span>
#include <thread>

namespace tessel {

namespace {

/// Nodes between two progress reports: often enough for a moving bar, rare enough to cost nothing.
constexpr long kProgressInterval = 16;

/// Subgradient steps at the root, which starts from zero prices: it has the most to gain, and its prices are
/// where every other node starts from.
constexpr int kRootSteps = 300;
/// Subgradient steps at any other node, which starts from its parent's prices and needs only to adjust them ...
constexpr int kNodeSteps = 40;
/// ... and once the search has run this long: a search that needs many nodes needs tighter bounds, and the
/// steps pay for themselves several times over in nodes it no longer opens.
constexpr long kLongSearchNodes = 256;
constexpr int kLongSearchNodeSteps = 160;
/// Subgradient steps when a node is priced again after fixing primes: its prices have hardly moved.
constexpr int kRefixSteps = 15;
/// Subgradient steps after the linear relaxation has priced a node: its prices are already near the best.
constexpr int kRelaxedSteps = 5;
/// The first step at the root, bold to move zero prices a long way; other nodes start near their prices.
constexpr double kRootStepSize = 2.0;
constexpr double kNodeStepSize = 1.0;

/// The cover heuristic runs on every node up to this one, where better covers are found most often ...
constexpr long kHeuristicNodes = 64;
/// ... and on every eighth node after it: it costs a node's worth of work and seldom improves a deep search.
constexpr long kHeuristicInterval = 8;

/// Steps of the local search for a cover with fewer primes at the root: most dense 8-variable maps reach a
/// least cover in far fewer ...
constexpr int kRootLocalSearchSteps = 1000;
constexpr std::array<unsigned, 1> kQuickSeeds {1};
/// ... but a search priced by the linear relaxation comes after a quick one that did not settle the map, and a
/// least cover found at its root spares it most of its nodes: a longer turn, shared by two local searches of
/// seeds of their own, as one alone is now and then stuck for a long time where the other is not ...
constexpr int kRelaxedRootLocalSearchSteps = 30000;
constexpr std::array<unsigned, 2> kRelaxedSeeds {7, 11};
/// ... and a search still running at these nodes gives them more turns, each going on from where the last one
/// stopped, for the maps that need them: a search that reaches them has spent more than a turn costs, and one
/// that misses a least cover may need thousands of nodes more to prove what it has.
struct LocalSearchTurn {
    long node;
    int steps;
};
/// A search that aims at its bound (below) has a cover two terms or more above it. Its root gives the local search
/// this many steps, to find one a term above the aim: the slowest maps need many times the usual turn for it, and
/// without it the pass aiming there spends hundreds of dearer nodes before a later turn finds one.
constexpr int kAimedRootLocalSearchSteps = 300000;
/// The steps a local search takes before the next takes its own, in a turn shared by several.
constexpr int kLocalSearchSlice = 10000;
constexpr std::array<LocalSearchTurn, 1> kQuickLocalSearchTurns {{{64, 10000}}};
constexpr std::array<LocalSearchTurn, 4> kRelaxedLocalSearchTurns {{{48, 20000}, {160, 60000}, {512, 120000},
                                                                     {1024, 240000}}};

/// The greedy cover compares rows covered per cost in fixed point: fine enough to tell every cost apart.
constexpr long kGreedyScoreScale = 100000;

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

/// A parallel search goes depth first alone for this many nodes, as most searches that need the relaxation end
/// sooner: they end as a search alone does ...
constexpr long kParallelAfterNodes = 128;
/// ... and a longer one then searches the rest of the tree down to this level alone and hands the nodes there out
/// in turn: deep enough that the searches end close together, and that the branches above are chosen by what
/// the trials of a stretch of search have learnt, as they are when one search goes depth first.
constexpr int kParallelLevel = 7;
/// Searches side by side: one per core, two at least as on the machines this was measured on, and no more than
/// the subtrees at that level keep busy.
constexpr int kFewestParallelSearches = 2;
constexpr int kMostParallelSearches = 8;

/// What the searches of one parallel search share.
struct SharedSearch {
    std::atomic<std::size_t> next {0}; ///< the next node put off to take up
    std::atomic<long> nodes {0}; ///< nodes spent by all the searches
    std::atomic<int> leastCost {0}; ///< of the cheapest cover any of the searches has found
    std::atomic<bool> stopped {false}; ///< at the node limit, or asked to stop
};

/// A complete cover and its cost.
struct Cover {
    std::vector<int> columns;
    int cost = 0;
};

/// A node whose search is put off, with the relaxation it starts from.
struct PutOff {
    SearchNode node;
    int floor;
    CoverLp relaxation;
    std::optional<Cover> cheaper; ///< the cheapest cover below it, when cheaper than the incumbent at the split
};

/// What a parallel search knows where it splits the tree: each subtree below is searched from this.
struct Split {
    Cover incumbent;
    long nodes;
    BranchHistory history;
};

/// Branch and bound over the prime table: essential primes, row and column dominance, a lower bound from
/// pairwise disjoint rows, and a Lagrangian bound whose prices come from subgradient steps or from the linear
/// relaxation; primes are dropped or taken by their reduced costs. It branches on the primes of the row with the
/// fewest left or, where the linear relaxation prices the nodes, on the prime it takes most nearly half of: taken
/// or left out, which raises the relaxation on both sides. Looking for every cheapest cover, it keeps
/// each cover of the known least cost instead of one below the incumbent, and drops only primes that can be
/// in no such cover.
class CoverSearch {
public:
    CoverSearch(const PrimeTable& table, const CellSet& rows, const SearchOptions& options, Incumbent incumbent)
        : m_table(table), m_rows(rows), m_options(options), m_incumbent(incumbent),
          m_relaxation(table, options.termCount)
    {
    }

    /// The cheapest cover, from the cheaper of a greedy one and \a start.
    CheapestCover findCheapest(std::vector<int> start)
    {
        this->start(std::move(start));
        solve(root(), 0);
        // No cover costs what the search aimed at: the next pass aims a term higher, from a root bounded by it.
        while (m_aim && !m_stopped && *m_aim + kTermWeight < m_incumbent.cost) {
            *m_aim += kTermWeight;
            m_rootBound = *m_aim;
            solve(root(), *m_aim);
        }
        assert(coversEveryRow(m_bestCover) && costOf(m_bestCover) == m_incumbent.cost);
        return {m_bestCover, m_incumbent.cost, m_hitLimit, m_stopAsked, m_nodes};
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
        return {m_covers, m_more, m_hitLimit, m_nodes};
    }

private:
    /// A search beside \a first in a parallel search, from the state the first has reached.
    CoverSearch(const CoverSearch& first, SharedSearch& shared)
        : m_table(first.m_table), m_rows(first.m_rows), m_options(first.m_options), m_incumbent(first.m_incumbent),
          m_relaxation(first.m_relaxation), m_nodes(first.m_nodes), m_root(first.m_root), m_rootBound(first.m_rootBound),
          m_shared(&shared), m_reportsProgress(false)
    {
        m_bestCover = first.m_bestCover;
    }

    void start(std::vector<int> from);
    void searchPutOff(std::vector<PutOff>& putOff, const Split& split);
    void searchFrom(const Split& split, SearchNode node, int floor, CoverLp relaxation);
    bool enterNode();
    void improved();

    SearchNode root() const { return {PartialCover::whole(m_table, m_rows), {}, 0, false}; }
    BoundContext context() const
    {
        return {m_table, m_options.termCount, aimed(), m_options.pricing == Pricing::LinearRelaxation};
    }
    /// The incumbent the nodes are settled against: the search settles those that cannot hold a cover of the cost
    /// it aims at too.
    Incumbent aimed() const
    {
        return m_aim ? Incumbent {m_incumbent.goal, std::min(m_incumbent.cost, *m_aim + 1)} : m_incumbent;
    }
    bool settles(int bound) const { return aimed().settles(bound); }
    /// The cost a bound must exceed to settle a node.
    int settledAbove() const
    {
        const Incumbent incumbent = aimed();
        return incumbent.goal == SearchGoal::EveryCheapest ? incumbent.cost : incumbent.cost - 1;
    }
    void aimAtRootBound();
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

    int costOf(const std::vector<int>& columns) const
    {
        int cost = 0;
        for (int c : columns)
            cost += m_table.cost[c];
        return cost;
    }
    bool coversEveryRow(const std::vector<int>& columns) const
    {
        return m_rows.isSubsetOf(coveredRows(m_table, columns));
    }

    /// Takes \a cover as the incumbent when it is cheaper and covers every row.
    void offer(Cover cover)
    {
        if (cover.cost >= m_incumbent.cost || !coversEveryRow(cover.columns))
            return;
        m_incumbent.cost = cover.cost;
        m_bestCover = std::move(cover.columns);
        improved();
    }

    Cover greedyCover() const;
    std::optional<Cover> lagrangianCover(const PartialCover& part, const std::vector<double>& reduced) const;
    void solve(SearchNode node, int floor);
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
    long m_nodes = 0;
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
    bool m_stopped = false; ///< at the node limit, or with the covers asked for
    bool m_hitLimit = false;
    bool m_stopAsked = false; ///< it stopped because it was asked to, not at its node limit
    int m_limit = 0; ///< of the covers listed
    bool m_more = false;
    std::vector<std::vector<int>> m_covers;
};

/// The incumbent: the cheaper of a greedy cover and \a from.
void CoverSearch::start(std::vector<int> from)
{
    assert(m_incumbent.goal == SearchGoal::Cheapest);
    assert(!m_options.termCount || static_cast<int>(from.size()) == *m_options.termCount);
    Cover greedy = greedyCover();
    m_incumbent.cost = greedy.cost;
    m_bestCover = std::move(greedy.columns);
    if (!from.empty()) {
        const int cost = costOf(from);
        offer({std::move(from), cost});
    }
}

CheapestCover CoverSearch::searchInParallel(std::vector<int> from, int searches)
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
    std::vector<std::unique_ptr<CoverSearch>> beside;
    for (int i = 1; i < searches; ++i)
        beside.push_back(std::unique_ptr<CoverSearch>(new CoverSearch(*this, shared)));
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
void CoverSearch::searchPutOff(std::vector<PutOff>& putOff, const Split& split)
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
void CoverSearch::searchFrom(const Split& split, SearchNode node, int floor, CoverLp relaxation)
{
    m_incumbent.cost = split.incumbent.cost;
    m_bestCover = split.incumbent.columns;
    m_nodes = split.nodes;
    m_stopped = false;
    m_relaxation.restoreHistory(split.history);
    m_relaxation.adopt(node, std::move(relaxation));
    solve(std::move(node), floor);
}

/// The incumbent has just become cheaper: the other searches of a parallel search prune by it too.
void CoverSearch::improved()
{
    if (!m_sharesCosts)
        return;
    int least = m_shared->leastCost;
    while (m_incumbent.cost < least && !m_shared->leastCost.compare_exchange_weak(least, m_incumbent.cost)) {
    }
}

/// The prime with the most open rows per cost, until every row is covered.
Cover CoverSearch::greedyCover() const
{
    CellSet open = m_rows;
    Cover cover;
    while (open.any()) {
        int pick = -1;
        long bestScore = -1;
        for (int c = 0; c < m_table.columnCount(); ++c) {
            const long gain = (m_table.covers[c] & open).count();
            const long score = gain * kGreedyScoreScale / m_table.cost[c];
            if (gain > 0 && score > bestScore) {
                bestScore = score;
                pick = c;
            }
        }
        assert(pick >= 0);
        open = open & ~m_table.covers[pick];
        cover.columns.push_back(pick);
        cover.cost += m_table.cost[pick];
    }
    return cover;
}

/// A cover built from the Lagrangian solution: the primes it takes, then the best value for money until every
/// row is covered, then without the costliest primes the others make redundant.
std::optional<Cover> CoverSearch::lagrangianCover(const PartialCover& part, const std::vector<double>& reduced) const
{
    std::vector<int> added;
    CellSet open = part.active;
    part.available.forEach([&](int c) {
        if (reduced[c] < 0) {
            added.push_back(c);
            open = open & ~m_table.covers[c];
        }
    });
    while (open.any()) {
        int pick = -1;
        long pickGain = 0;
        part.available.forEach([&](int c) {
            const long gain = (m_table.covers[c] & open).count();
            if (gain > 0 && (pick < 0 || gain * m_table.cost[pick] > pickGain * m_table.cost[c])) {
                pick = c;
                pickGain = gain;
            }
        });
        if (pick < 0)
            return std::nullopt;
        added.push_back(pick);
        open = open & ~m_table.covers[pick];
    }
    std::sort(added.begin(), added.end(), [&](int a, int b) { return m_table.cost[a] > m_table.cost[b]; });
    std::array<int, CellSet::kCapacity> coverCount {};
    for (int c : added)
        (m_table.covers[c] & part.active).forEach([&](int r) { ++coverCount[r]; });
    Cover cover {part.chosen, part.cost};
    for (int c : added) {
        const CellSet rows = m_table.covers[c] & part.active;
        bool redundant = true;
        rows.forEach([&](int r) { redundant = redundant && coverCount[r] > 1; });
        if (redundant) {
            rows.forEach([&](int r) { --coverCount[r]; });
        } else {
            cover.columns.push_back(c);
            cover.cost += m_table.cost[c];
        }
    }
    return cover;
}

/// \a floor is the best bound of the node's ancestors: no cover below them is cheaper.
void CoverSearch::solve(SearchNode node, int floor)
{
    if (m_putOff && node.level == kParallelLevel && m_nodes >= kParallelAfterNodes) {
        CoverLp relaxation = m_relaxation.startOf(node);
        m_putOff->push_back({std::move(node), floor, std::move(relaxation), std::nullopt});
        return;
    }
    if (!enterNode())
        return;
    // A search that runs long may be missing a least cover: the local search gets another turn.
    const auto lateTurn = [&](const auto& turns) {
        for (const LocalSearchTurn& turn : turns)
            if (m_nodes == turn.node)
                searchLocally(turn.steps);
    };
    if (m_options.pricing == Pricing::LinearRelaxation)
        lateTurn(kRelaxedLocalSearchTurns);
    else
        lateTurn(kQuickLocalSearchTurns);
    const DominancePasses passes = m_nodes == 1 ? DominancePasses::UntilNoneApplies : DominancePasses::One;
    if (!reduce(m_table, node.part, passes, equalPrimes()))
        return;
    if (node.part.active.none()) {
        record(node.part, floor);
        return;
    }
    std::optional<NodeBound> bounded = bound(node, floor);
    if (bounded && m_nodes == 1) {
        m_root = node.part;
        m_rootBound = bounded->bound;
        aimAtRootBound();
        // A cover found by local search prunes the whole search; the root fixes primes against it, from its prices.
        const bool relaxed = m_options.pricing == Pricing::LinearRelaxation;
        const bool found = m_aim ? searchLocally(kAimedRootLocalSearchSteps, *m_aim + kTermWeight)
                                 : searchLocally(relaxed ? kRelaxedRootLocalSearchSteps : kRootLocalSearchSteps);
        if (found)
            bounded = bound(node, floor, 1);
    }
    if (bounded)
        branch(std::move(node), *bounded);
}

/// Counts the node against the limit and reports progress; false when the search is to stop here. The searches of a
/// parallel search count together, and only the first of them reports.
bool CoverSearch::enterNode()
{
    if (m_stopped || (m_shared && m_shared->stopped)) {
        m_stopped = true;
        return false;
    }
    if (m_sharesCosts)
        m_incumbent.cost = std::min(m_incumbent.cost, m_shared->leastCost + 1);
    const long before = m_shared ? m_shared->nodes++ : m_nodes;
    ++m_nodes;
    const bool stopAsked = before % kProgressInterval == 0 && m_options.shouldStop && m_options.shouldStop();
    if (before + 1 > m_options.nodeLimit || stopAsked) {
        m_stopped = true;
        m_hitLimit = true;
        m_stopAsked = stopAsked;
        if (m_shared)
            m_shared->stopped = true;
        return false;
    }
    if (m_options.onProgress && m_reportsProgress && (before + 1) % kProgressInterval == 0)
        m_options.onProgress(before + 1);
    return true;
}

/// A search for the fewest primes priced by the linear relaxation aims at its root bound while the incumbent
/// lies two terms or more above it. The search then finds the least number of terms in passes, each over the
/// whole tree, aiming a term higher than the last. A search proving an incumbent one term above its bound is
/// such a pass already; one that finds a smaller cover late in a long search spares most of its proof.
void CoverSearch::aimAtRootBound()
{
    // Every cover costs whole terms: so does the least one the bound leaves possible.
    const int least = (m_rootBound + kTermWeight - 1) / kTermWeight * kTermWeight;
    if (seeksFewestPrimes() && m_options.pricing == Pricing::LinearRelaxation && least + kTermWeight < m_incumbent.cost)
        m_aim = least;
}

/// Looks for a cover of the root with fewer primes than the incumbent by local search over it, when that is what
/// the search looks for: a table priced by terms alone; true when it found one. It stops early at a cover of
/// \a enoughCost, the root's bound unless given. The first turn starts from the incumbent, later ones go on from
/// where the last stopped, or from the incumbent when the search has found a better cover since.
bool CoverSearch::searchLocally(int steps, std::optional<int> enoughCost)
{
    if (!seeksFewestPrimes() || settles(m_rootBound))
        return false;
    const int enough = enoughCost.value_or(m_rootBound) / kTermWeight - static_cast<int>(m_root.chosen.size());
    if (m_localSearches.empty()) {
        const std::span<const unsigned> seeds = m_options.pricing == Pricing::LinearRelaxation
                                                    ? std::span<const unsigned>(kRelaxedSeeds)
                                                    : std::span<const unsigned>(kQuickSeeds);
        for (unsigned seed : seeds)
            m_localSearches.push_back(std::make_unique<FewerPrimes>(m_table, m_root, seed));
    }
    // The searches take their steps side by side, each on a thread of its own, a slice at a time: once one finds a
    // cover of enough primes, the others are spared the rest of their share. Each goes on from its own state alone,
    // and the first of the smallest covers in their order is taken, so the timing of the threads changes nothing.
    std::vector<int> fewer;
    const int searches = static_cast<int>(m_localSearches.size());
    const int share = steps / searches;
    const auto foundEnough = [&] { return !fewer.empty() && static_cast<int>(fewer.size()) <= enough; };
    std::vector<std::vector<int>> found(m_localSearches.size());
    for (int done = 0; done < share && !foundEnough(); done += kLocalSearchSlice) {
        const int slice = std::min(kLocalSearchSlice, share - done);
        runSideBySide(searches, [&](int i) {
            const auto at = static_cast<std::size_t>(i);
            found[at] = m_localSearches[at]->run(m_bestCover, slice, enough);
        });
        for (std::vector<int>& cover : found)
            if (fewer.empty() || cover.size() < fewer.size())
                fewer = std::move(cover);
    }
    fewer.insert(fewer.end(), m_root.chosen.begin(), m_root.chosen.end());
    const int before = m_incumbent.cost;
    const int cost = costOf(fewer);
    offer({std::move(fewer), cost});
    return m_incumbent.cost < before;
}

/// Bounds the node and fixes the primes its bounds rule in or out, again while they fix any; nothing when the
/// node holds nothing worth finding (a cover it turns into is recorded).
std::optional<NodeBound> CoverSearch::bound(SearchNode& node, int floor, int firstRound)
{
    NodeBound result;
    for (int round = firstRound;; ++round) {
        const DisjointRowsBound disjoint = disjointRowsBound(context(), node.part);
        if (!disjoint.fits)
            return std::nullopt;
        disjoint.fixings.applyTo(m_table, node.part);
        bool fixed = disjoint.fixings.any();
        result.bound = std::max(floor, node.part.cost + disjoint.bound);
        if (!settles(result.bound)) {
            if (m_options.pricing == Pricing::LinearRelaxation && !m_relaxation.price(node, settledAbove()))
                return std::nullopt;
            fixed = priceAndFix(node, round, result) || fixed;
        }
        if (!fixed || settles(result.bound))
            break;
        if (!reduce(m_table, node.part, DominancePasses::None, equalPrimes()))
            return std::nullopt;
        if (node.part.active.none()) {
            record(node.part, floor);
            return std::nullopt;
        }
    }
    if (settles(result.bound))
        return std::nullopt;
    return result;
}

/// Raises \a result by the Lagrangian bound and, unless that settles the node, tries the cover heuristic and
/// fixes primes by their reduced costs; true when it fixed any.
bool CoverSearch::priceAndFix(SearchNode& node, int round, NodeBound& result)
{
    LagrangianBound lagrangian = m_lagrangian.bound(context(), node.part, node.prices, subgradientSteps(round));
    node.prices = lagrangian.prices;
    result.bound = std::max(result.bound, node.part.cost + lagrangian.bound);
    if (lagrangian.reduced.empty())
        return false;
    if (m_incumbent.goal == SearchGoal::Cheapest && (m_nodes < kHeuristicNodes || m_nodes % kHeuristicInterval == 0)) {
        if (std::optional<Cover> cover = lagrangianCover(node.part, lagrangian.reduced)) {
            // A cover below the incumbent is one the node's bound holds for.
            assert(cover->cost >= m_incumbent.cost || cover->cost >= result.bound);
            offer(std::move(*cover));
        }
    }
    // Fixed against the incumbent the heuristic may just have improved.
    const Fixings fixings = reducedCostFixings(context(), node.part, lagrangian);
    result.prices = BranchPrices {lagrangian.value, std::move(lagrangian.reduced), node.part.cost};
    fixings.applyTo(m_table, node.part);
    assert(isConsistent(m_table, node.part));
    return fixings.any();
}

SubgradientSteps CoverSearch::subgradientSteps(int round) const
{
    const bool root = m_nodes == 1;
    if (m_options.pricing == Pricing::LinearRelaxation)
        return {kRelaxedSteps, root && round == 0 ? kRootStepSize : kNodeStepSize};
    if (round > 0)
        return {kRefixSteps, kNodeStepSize};
    if (root)
        return {kRootSteps, kRootStepSize};
    return {m_nodes < kLongSearchNodes ? kNodeSteps : kLongSearchNodeSteps, kNodeStepSize};
}

/// The open row with the fewest primes left: the fewest branches.
int mostConstrainedRow(const PrimeTable& table, const PartialCover& part)
{
    int row = -1;
    int fewest = 0;
    part.active.forEach([&](int r) {
        const int count = table.primesOf[r].countAnd(part.available);
        if (row < 0 || count < fewest) {
            fewest = count;
            row = r;
        }
    });
    return row;
}

/// A branch: the node with one more prime taken, and the earlier branches' primes left out.
struct Branch {
    double reduced; ///< the prime's reduced cost: the cheapest by the node's prices first
    int cost; ///< then the cheaper prime, then the one covering more open rows
    int column;

    friend auto operator<=>(const Branch&, const Branch&) = default;
};

void CoverSearch::branch(SearchNode node, const NodeBound& bounded)
{
    std::optional<RelaxationPath::Trials> trials;
    if (m_options.pricing == Pricing::LinearRelaxation)
        trials = m_relaxation.tryBranches(node, settledAbove());
    if (!trials) {
        branchOnRow(std::move(node), bounded);
        return;
    }
    if (trials->settled)
        return;
    if (!trials->taken.empty() || !trials->dropped.empty()) {
        // The fixings change the node: it is bounded again in its place, from its own basis.
        for (int c : trials->dropped)
            node.part.available.reset(c);
        for (int c : trials->taken)
            node.part.take(m_table, c);
        solve(std::move(node), bounded.bound);
        return;
    }
    branchOnColumn(std::move(node), bounded, *trials->column);
}

/// The bound of a branch of \a node: the node's bound and, while its prices are valid, their value raised by
/// \a extra, the reduced costs the branch gives up.
int CoverSearch::floorOf(const SearchNode& node, const NodeBound& bounded, double extra) const
{
    const std::optional<BranchPrices>& prices = bounded.prices;
    if (!prices || prices->nodeCost != node.part.cost)
        return bounded.bound;
    const std::optional<int> remaining = context().remainingTerms(node.part.chosen.size());
    return std::max(bounded.bound, node.part.cost + context().roundedBound(prices->value + extra, remaining));
}

/// Searches below \a child unless \a floor settles it; false when the search is over or its parent is settled.
bool CoverSearch::solveChild(SearchNode child, int floor, const NodeBound& bounded)
{
    if (!settles(floor))
        solve(std::move(child), floor);
    // A cover found below may have met the parent's bound: then no sibling can do better.
    return !m_stopped && !(m_incumbent.goal == SearchGoal::Cheapest && settles(bounded.bound));
}

/// Two branches: \a column taken, then left out. The second is its parent's last use of the relaxation at its
/// depth, so it solves in its place, from the parent's basis.
void CoverSearch::branchOnColumn(SearchNode node, const NodeBound& bounded, int column)
{
    const double reduced = bounded.prices ? bounded.prices->reduced[column] : 0.0;
    SearchNode taken = node;
    taken.depth = node.depth + 1;
    taken.level = node.level + 1;
    taken.hasRelaxation = false;
    taken.part.take(m_table, column);
    if (!solveChild(std::move(taken), floorOf(node, bounded, std::max(0.0, reduced)), bounded))
        return;
    const int withoutFloor = floorOf(node, bounded, std::max(0.0, -reduced));
    node.part.available.reset(column);
    ++node.level;
    solveChild(std::move(node), withoutFloor, bounded);
}

void CoverSearch::branchOnRow(SearchNode node, const NodeBound& bounded)
{
    const int row = mostConstrainedRow(m_table, node.part);
    assert(row >= 0 && m_table.primesOf[row].countAnd(node.part.available) >= 2);
    const std::optional<BranchPrices>& prices = bounded.prices;
    std::vector<Branch> order;
    m_table.primesOf[row].forEachAnd(node.part.available, [&](int c) {
        const int openRows = (m_table.covers[c] & node.part.active).count();
        order.push_back({prices ? prices->reduced[c] : 0.0, m_table.cost[c] * CellSet::kCapacity - openRows, c});
    });
    std::sort(order.begin(), order.end());
    // A branch costs at least the node's prices' value plus the reduced cost of its prime and of the cheaper
    // siblings it does without; rising along the order, it ends the loop early.
    double siblingsLeftOut = 0.0;
    for (const Branch& next : order) {
        const int floor = floorOf(node, bounded, std::max(0.0, next.reduced) + siblingsLeftOut);
        if (settles(floor))
            return;
        siblingsLeftOut += std::max(0.0, -next.reduced);
        SearchNode child = node;
        child.depth = node.depth + 1;
        child.level = node.level + 1;
        child.hasRelaxation = false;
        child.part.take(m_table, next.column);
        if (!solveChild(std::move(child), floor, bounded))
            return;
        node.part.available.reset(next.column); // later branches do without it
    }
}

/// A cover the search has come to: the new incumbent when cheaper, or one more of the least cost.
void CoverSearch::record(const PartialCover& cover, [[maybe_unused]] int floor)
{
    assert(cover.active.none());
    if (m_incumbent.goal == SearchGoal::Cheapest) {
        if (cover.cost < m_incumbent.cost) {
            // The bounds above it never exceed what a cover below them costs.
            assert(cover.cost >= floor && coversEveryRow(cover.chosen));
            m_incumbent.cost = cover.cost;
            m_bestCover = cover.chosen;
            improved();
        }
        return;
    }
    assert(cover.cost >= m_incumbent.cost); // the least cost is known
    if (cover.cost != m_incumbent.cost)
        return;
    if (static_cast<int>(m_covers.size()) >= m_limit) {
        m_more = true;
        m_stopped = true; // nothing more is needed
        return;
    }
    assert(cover.cost >= floor && coversEveryRow(cover.chosen));
    m_covers.push_back(cover.chosen);
}

/// Whether a search runs as several side by side: the search for the fewest literals among covers of a known
/// number of terms, priced by the relaxation. It follows a quick search that did not settle the map, and its start
/// is nearly always the cheapest cover already, so the searches mostly share a proof of that.
bool searchesInParallel(const SearchOptions& options)
{
    return options.pricing == Pricing::LinearRelaxation && options.termCount.has_value();
}

/// How many searches side by side: as the options say, else one per core.
int parallelSearches(const SearchOptions& options)
{
    const int asked = options.parallelSearches > 0 ? options.parallelSearches
                                                   : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(asked, kFewestParallelSearches, kMostParallelSearches);
}

} // namespace

CheapestCover cheapestCover(const PrimeTable& table, const CellSet& rows, const SearchOptions& options,
                            std::vector<int> start)
{
    CoverSearch search(table, rows, options, {SearchGoal::Cheapest, 0});
    return searchesInParallel(options) ? search.searchInParallel(std::move(start), parallelSearches(options))
                                       : search.findCheapest(std::move(start));
}

CoversOfCost coversOfCost(const PrimeTable& table, const CellSet& rows, int cost, int limit,
                          const SearchOptions& options)
{
    return CoverSearch(table, rows, options, {SearchGoal::EveryCheapest, cost}).listEvery(limit);
}

} // namespace tessel
