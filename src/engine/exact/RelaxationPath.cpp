#include "engine/exact/RelaxationPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessel {

namespace {

/// Pivots a node's relaxation may take; a relaxation stopped early still gives valid prices, and a warm
/// start from the parent's basis seldom needs more than a few dozen.
constexpr int kRelaxationPivots = 2000;
/// How far past the cost that settles a node the relaxation goes before it stops early: its prices then
/// prove a bound that settles the node in spite of rounding.
constexpr double kCutoffMargin = 1e-4;
/// A relaxed solution takes a column fractionally when it takes more than this of it and leaves more than this.
constexpr double kFractional = 1e-6;
/// Before branching on a column, the search tries both branches of the columns expected to raise the relaxation
/// most, this many: more spare a few nodes on the slowest maps, but cost more than they spare on the many that
/// settle in a few dozen ...
constexpr std::size_t kTrialColumns = 4;
/// ... each for this many pivots from the node's basis: a few show well enough which column raises the
/// relaxation on both sides, and a branch that settles the node fixes its column without a search below it.
constexpr int kTrialPivots = 3;
/// The least rise of the relaxation a tried branch counts with, so that a branch that does not raise it still
/// lets the other tell columns apart.
constexpr double kLeastRise = 1e-3;

/// How much branching on a column raises the relaxation on its weaker side, while the stronger one tells
/// columns of equal weaker sides apart.
double branchScore(double up, double down)
{
    return std::max(up, kLeastRise) * std::max(down, kLeastRise);
}

} // namespace

/// Builds the relaxation at the root: its rows are the rows still active there, its columns all primes.
CoverLp RelaxationPath::build(const CellSet& active)
{
    int rows = 0;
    active.forEach([&](int r) { m_lpRow[r] = rows++; });
    m_rootRows = active;
    std::vector<std::vector<int>> columnRows(m_table.primes.size());
    std::vector<double> cost(m_table.primes.size());
    for (std::size_t c = 0; c < m_table.primes.size(); ++c) {
        (m_table.covers[c] & active).forEach([&](int r) { columnRows[c].push_back(m_lpRow[r]); });
        // With the number of terms known only the literals are priced; else costs in terms, which keeps the
        // relaxation's numbers small.
        cost[c] = m_termCount ? m_table.cost[c] - kTermWeight : static_cast<double>(m_table.cost[c]) / kTermWeight;
    }
    return CoverLp(rows, columnRows, cost, m_termCount.value_or(-1));
}

/// One relaxation per depth, its storage reused: a node starts from a copy of its parent's.
void RelaxationPath::placeNode(SearchNode& node)
{
    if (node.hasRelaxation)
        return;
    if (node.depth == 0)
        m_relaxations.assign(1, build(node.part.active));
    else if (static_cast<int>(m_relaxations.size()) <= node.depth)
        m_relaxations.push_back(m_relaxations[node.depth - 1]);
    else
        m_relaxations[node.depth] = m_relaxations[node.depth - 1];
    node.hasRelaxation = true;
}

void RelaxationPath::adopt(const SearchNode& node, CoverLp relaxation)
{
    const auto depth = static_cast<std::size_t>(startDepth(node));
    if (m_relaxations.size() <= depth)
        m_relaxations.resize(depth + 1, relaxation);
    m_relaxations[depth] = std::move(relaxation);
}

bool RelaxationPath::price(SearchNode& node, int settledAbove)
{
    placeNode(node);
    CoverLp& lp = m_relaxations[node.depth];
    ColumnSet chosen(m_table.columnCount());
    for (int c : node.part.chosen)
        chosen.set(c);
    // Every prime the node can no longer take is held at 0, the dominated ones too: its search reaches a least
    // cover without them, and the relaxation without them is tighter.
    for (int c = 0; c < m_table.columnCount(); ++c) {
        if (chosen.test(c))
            lp.setBounds(c, 1.0, 1.0);
        else if (node.part.available.test(c))
            lp.setBounds(c, 0.0, 1.0);
        else
            lp.setBounds(c, 0.0, 0.0);
    }
    const CoverLp::Status status = lp.solve(kRelaxationPivots, cutoff(settledAbove));
    m_optimal.resize(m_relaxations.size());
    m_optimal[node.depth] = status == CoverLp::Status::Optimal;
    if (status == CoverLp::Status::Infeasible)
        return false;
    const CoverLp::Prices prices = lp.prices();
    const double scale = m_termCount ? 1.0 : kTermWeight;
    // Rows dominated at the root are in no relaxation: their price is 0.
    node.part.open.forEach(
        [&](int r) { node.prices.rows[r] = m_rootRows.test(r) ? prices.rows[m_lpRow[r]] * scale : 0.0; });
    if (m_termCount)
        node.prices.count = prices.count;
    return true;
}

/// The relaxation's costs are the literals of a known number of terms, or costs in terms: the least cost that
/// settles a node, in those.
double RelaxationPath::cutoff(int settledAbove) const
{
    return m_termCount ? settledAbove - *m_termCount * kTermWeight + kCutoffMargin
                       : (settledAbove + kCutoffMargin) / kTermWeight;
}

std::optional<RelaxationPath::Trials> RelaxationPath::tryBranches(const SearchNode& node, int settledAbove)
{
    if (!node.hasRelaxation || !m_optimal[node.depth])
        return std::nullopt;
    const CoverLp& lp = m_relaxations[node.depth];
    std::vector<std::pair<double, int>> fractional; // less the expected score of its branches, column
    node.part.available.forEach([&](int c) {
        const double x = lp.columnValue(c);
        if (std::min(x, 1.0 - x) > kFractional)
            fractional.push_back(
                { -branchScore(m_history.expectedRise(c, true, 1.0 - x), m_history.expectedRise(c, false, x)), c });
    });
    if (fractional.empty())
        return std::nullopt;
    const std::size_t count = std::min<std::size_t>(fractional.size(), kTrialColumns);
    std::partial_sort(fractional.begin(), fractional.begin() + static_cast<std::ptrdiff_t>(count), fractional.end());
    const double limit = cutoff(settledAbove);
    const double before = lp.lowerBound();
    // How far the relaxation rises with the column held at a bound; infinity when that settles the node.
    const auto rise = [&](int column, double at) {
        m_trial = lp;
        m_trial.setBounds(column, at, at);
        const CoverLp::Status status = m_trial.probe(kTrialPivots, limit);
        if (status == CoverLp::Status::Infeasible || status == CoverLp::Status::CutOff || m_trial.lowerBound() > limit)
            return std::numeric_limits<double>::infinity();
        return std::max(0.0, m_trial.lowerBound() - before);
    };
    Trials trials;
    double bestScore = -1.0;
    for (std::size_t i = 0; i < count; ++i) {
        const int c = fractional[i].second;
        const double up = rise(c, 1.0);
        const double down = rise(c, 0.0);
        const bool upSettles = std::isinf(up);
        const bool downSettles = std::isinf(down);
        // A branch that settles the node rose at least as far as the cutoff.
        const double x = lp.columnValue(c);
        const double reach = std::max(0.0, limit - before);
        m_history.record(c, true, 1.0 - x, upSettles ? reach : up);
        m_history.record(c, false, x, downSettles ? reach : down);
        if (upSettles && downSettles) {
            trials.settled = true;
            return trials;
        }
        if (upSettles)
            trials.dropped.push_back(c);
        else if (downSettles)
            trials.taken.push_back(c);
        else if (const double score = branchScore(up, down); score > bestScore) {
            bestScore = score;
            trials.column = c;
        }
    }
    return trials;
}

} // namespace tessel
