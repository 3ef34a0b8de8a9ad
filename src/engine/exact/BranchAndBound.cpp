#include "engine/exact/BranchAndBound.h"

#include "engine/exact/SideBySide.h"

#include <algorithm>
#include <array>
#include <span>

namespace tessel::detail {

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
constexpr std::array<unsigned, 1> kQuickSeeds { 1 };
/// ... but a search priced by the linear relaxation comes after a quick one that did not settle the map, and a
/// least cover found at its root spares it most of its nodes: a longer turn, shared by two local searches of
/// seeds of their own, as one alone is now and then stuck for a long time where the other is not ...
constexpr int kRelaxedRootLocalSearchSteps = 30000;
constexpr std::array<unsigned, 2> kRelaxedSeeds { 7, 11 };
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
constexpr std::array<LocalSearchTurn, 1> kQuickLocalSearchTurns { { { 64, 10000 } } };
constexpr std::array<LocalSearchTurn, 4> kRelaxedLocalSearchTurns { { { 48, 20000 }, { 160, 60000 }, { 512, 120000 },
    { 1024, 240000 } } };

} // namespace

/// The incumbent: the cheaper of a greedy cover and \a from.
void BranchAndBound::start(std::vector<int> from)
{
    assert(m_incumbent.goal == SearchGoal::Cheapest);
    assert(!m_options.termCount || static_cast<int>(from.size()) == *m_options.termCount);
    Cover greedy = greedyCover(m_table, m_rows);
    m_incumbent.cost = greedy.cost;
    m_bestCover = std::move(greedy.columns);
    if (!from.empty()) {
        const int cost = costOf(from);
        offer({ std::move(from), cost });
    }
}

void BranchAndBound::solve(SearchNode node, int floor)
{
    if (putsOff(node, floor))
        return;
    if (!enterNode())
        return;
    // A search that runs long may be missing a least cover: the local search gets another turn.
    const auto lateTurn = [&](const auto& turns) {
        for (const LocalSearchTurn& turn : turns)
            if (m_nodes == turn.node && takesLateTurns())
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

bool BranchAndBound::enterNode()
{
    return !m_stopped && countNode(m_spent++);
}

bool BranchAndBound::countNode(long before)
{
    ++m_nodes;
    const bool stopAsked = before % kProgressInterval == 0 && m_options.shouldStop && m_options.shouldStop();
    if (before + 1 > m_options.nodeLimit || stopAsked) {
        m_stopped = true;
        m_hitLimit = true;
        m_stopAsked = stopAsked;
        return false;
    }
    if (m_options.onProgress && (before + 1) % kProgressInterval == 0)
        m_options.onProgress(before + 1);
    return true;
}

/// A search for the fewest primes priced by the linear relaxation aims at its root bound while the incumbent
/// lies two terms or more above it. The search then finds the least number of terms in passes, each over the
/// whole tree, aiming a term higher than the last. A search proving an incumbent one term above its bound is
/// such a pass already; one that finds a smaller cover late in a long search spares most of its proof.
void BranchAndBound::aimAtRootBound()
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
bool BranchAndBound::searchLocally(int steps, std::optional<int> enoughCost)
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
    offer({ std::move(fewer), cost });
    return m_incumbent.cost < before;
}

/// Bounds the node and fixes the primes its bounds rule in or out, again while they fix any; nothing when the
/// node holds nothing worth finding (a cover it turns into is recorded).
std::optional<NodeBound> BranchAndBound::bound(SearchNode& node, int floor, int firstRound)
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
bool BranchAndBound::priceAndFix(SearchNode& node, int round, NodeBound& result)
{
    LagrangianBound lagrangian = m_lagrangian.bound(context(), node.part, node.prices, subgradientSteps(round));
    node.prices = lagrangian.prices;
    result.bound = std::max(result.bound, node.part.cost + lagrangian.bound);
    if (lagrangian.reduced.empty())
        return false;
    if (m_incumbent.goal == SearchGoal::Cheapest && (m_nodes < kHeuristicNodes || m_nodes % kHeuristicInterval == 0)) {
        if (std::optional<Cover> cover = lagrangianCover(m_table, node.part, lagrangian.reduced)) {
            // A cover below the incumbent is one the node's bound holds for.
            assert(cover->cost >= m_incumbent.cost || cover->cost >= result.bound);
            offer(std::move(*cover));
        }
    }
    // Fixed against the incumbent the heuristic may just have improved.
    const Fixings fixings = reducedCostFixings(context(), node.part, lagrangian);
    result.prices = BranchPrices { lagrangian.value, std::move(lagrangian.reduced), node.part.cost };
    fixings.applyTo(m_table, node.part);
    assert(isConsistent(m_table, node.part));
    return fixings.any();
}

SubgradientSteps BranchAndBound::subgradientSteps(int round) const
{
    const bool root = m_nodes == 1;
    if (m_options.pricing == Pricing::LinearRelaxation)
        return { kRelaxedSteps, root && round == 0 ? kRootStepSize : kNodeStepSize };
    if (round > 0)
        return { kRefixSteps, kNodeStepSize };
    if (root)
        return { kRootSteps, kRootStepSize };
    return { m_nodes < kLongSearchNodes ? kNodeSteps : kLongSearchNodeSteps, kNodeStepSize };
}

namespace {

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

} // namespace

void BranchAndBound::branch(SearchNode node, const NodeBound& bounded)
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
int BranchAndBound::floorOf(const SearchNode& node, const NodeBound& bounded, double extra) const
{
    const std::optional<BranchPrices>& prices = bounded.prices;
    if (!prices || prices->nodeCost != node.part.cost)
        return bounded.bound;
    const std::optional<int> remaining = context().remainingTerms(node.part.chosen.size());
    return std::max(bounded.bound, node.part.cost + context().roundedBound(prices->value + extra, remaining));
}

/// Searches below \a child unless \a floor settles it; false when the search is over or its parent is settled.
bool BranchAndBound::solveChild(SearchNode child, int floor, const NodeBound& bounded)
{
    if (!settles(floor))
        solve(std::move(child), floor);
    // A cover found below may have met the parent's bound: then no sibling can do better.
    return !m_stopped && !(m_incumbent.goal == SearchGoal::Cheapest && settles(bounded.bound));
}

/// Two branches: \a column taken, then left out. The second is its parent's last use of the relaxation at its
/// depth, so it solves in its place, from the parent's basis.
void BranchAndBound::branchOnColumn(SearchNode node, const NodeBound& bounded, int column)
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

void BranchAndBound::branchOnRow(SearchNode node, const NodeBound& bounded)
{
    const int row = mostConstrainedRow(m_table, node.part);
    assert(row >= 0 && m_table.primesOf[row].countAnd(node.part.available) >= 2);
    const std::optional<BranchPrices>& prices = bounded.prices;
    std::vector<Branch> order;
    m_table.primesOf[row].forEachAnd(node.part.available, [&](int c) {
        const int openRows = (m_table.covers[c] & node.part.active).count();
        order.push_back({ prices ? prices->reduced[c] : 0.0, m_table.cost[c] * CellSet::kCapacity - openRows, c });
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

void BranchAndBound::record(const PartialCover& cover, [[maybe_unused]] int floor)
{
    assert(cover.active.none() && m_incumbent.goal == SearchGoal::Cheapest);
    if (cover.cost >= m_incumbent.cost)
        return;
    // The bounds above it never exceed what a cover below them costs.
    assert(cover.cost >= floor && coversEveryRow(cover.chosen));
    Cover found = polished({ cover.chosen, cover.cost });
    m_incumbent.cost = found.cost;
    m_bestCover = std::move(found.columns);
    improved();
}

} // namespace tessel::detail
