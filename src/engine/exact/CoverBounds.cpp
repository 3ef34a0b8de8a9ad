#include "engine/exact/CoverBounds.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace tessel {

namespace {

/// Costs are whole numbers, Lagrangian values are not: a value this little below a whole number rounds
/// down to it, as the error of summing a few hundred prices stays far below it.
constexpr double kRoundingSlack = 1e-6;

/// The same for the number of whole terms a value pays for, a quotient of values near the term weight.
constexpr double kTermRoundingSlack = 1e-9;

/// A subgradient step counts as progress when it raises the best value by more than this: less is rounding.
constexpr double kProgressMargin = 1e-6;

/// Steps without progress after which the step size halves: enough to ride out the zigzag of the subgradient
/// method, few enough that a node does not spend its steps overshooting.
constexpr int kStallSteps = 10;

/// The price of the rows rows[begin..end): four sums side by side, as this is the search's innermost loop.
double priceSum(
    const std::array<double, CellSet::kCapacity>& price, const std::vector<std::uint8_t>& rows, int begin, int end)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int k = begin;
    for (; k + 4 <= end; k += 4) {
        s0 += price[rows[k]];
        s1 += price[rows[k + 1]];
        s2 += price[rows[k + 2]];
        s3 += price[rows[k + 3]];
    }
    for (; k < end; ++k)
        s0 += price[rows[k]];
    return (s0 + s1) + (s2 + s3);
}

/// The body of BoundContext::roundedBound, here where the subgradient steps can have it inline.
int roundedUp(double value, std::optional<int> remaining, int maxLiterals)
{
    if (remaining)
        return *remaining * kTermWeight + std::max(0, static_cast<int>(std::ceil(value - kRoundingSlack)));
    // A cover of t terms costs at most t * (kTermWeight + maxLiterals): round up to whole terms.
    const double perTerm = kTermWeight + maxLiterals;
    const int terms = std::max(0, static_cast<int>(std::ceil(value / perTerm - kTermRoundingSlack)));
    return std::max(static_cast<int>(std::ceil(value - kRoundingSlack)), terms * kTermWeight);
}

/// Rows sharing a prime with each active row.
std::array<CellSet, CellSet::kCapacity> conflictsOf(const PrimeTable& table, const PartialCover& cover)
{
    std::array<CellSet, CellSet::kCapacity> conflicts;
    cover.active.forEach([&](int r) {
        CellSet touched;
        table.primesOf[r].forEachAnd(cover.available, [&](int c) { touched |= table.covers[c]; });
        conflicts[r] = touched & cover.active;
    });
    return conflicts;
}

/// Pairwise disjoint rows, picked greedily, always the one that conflicts with the fewest rows still free.
std::vector<int> disjointRows(const PartialCover& cover, const std::array<CellSet, CellSet::kCapacity>& conflicts)
{
    std::array<int, CellSet::kCapacity> degree {};
    cover.active.forEach([&](int r) { degree[r] = conflicts[r].count(); });
    std::vector<int> picked;
    CellSet free = cover.active;
    while (free.any()) {
        int pick = -1;
        free.forEach([&](int r) {
            if (pick < 0 || degree[r] < degree[pick])
                pick = r;
        });
        picked.push_back(pick);
        CellSet gone = conflicts[pick] & free;
        gone.set(pick);
        free = free & ~gone;
        gone.forEach([&](int q) { (conflicts[q] & free).forEach([&](int r) { --degree[r]; }); });
    }
    return picked;
}

} // namespace

std::optional<int> BoundContext::remainingTerms(std::size_t chosen) const
{
    if (!termCount)
        return std::nullopt;
    return *termCount - static_cast<int>(chosen);
}

int BoundContext::roundedBound(double value, std::optional<int> remaining) const
{
    return roundedUp(value, remaining, table.maxLiterals);
}

void Fixings::applyTo(const PrimeTable& table, PartialCover& cover) const
{
    for (int c : dropped)
        cover.available.reset(c);
    for (int c : taken)
        cover.take(table, c);
}

DisjointRowsBound disjointRowsBound(const BoundContext& context, const PartialCover& cover)
{
    const PrimeTable& t = context.table;
    assert(cover.active.any());
    const std::vector<int> picked = disjointRows(cover, conflictsOf(t, cover));
    DisjointRowsBound result;
    ColumnSet touchingPicked(t.columnCount());
    for (int row : picked) {
        int cheapest = -1;
        t.primesOf[row].forEachAnd(cover.available, [&](int c) {
            cheapest = cheapest < 0 ? t.cost[c] : std::min(cheapest, t.cost[c]);
            touchingPicked.set(c);
        });
        assert(cheapest > 0);
        result.bound += cheapest;
    }
    const int independent = static_cast<int>(picked.size());
    const std::optional<int> remaining = context.remainingTerms(cover.chosen.size());
    if (remaining && independent > *remaining) {
        result.fits = false;
        return result;
    }
    // Every cover needs a prime of its own for each picked row, so a prime that touches none of them comes on
    // top of them: it goes when that alone settles the node, or when the picked rows take every term left.
    int cheapestColumn = -1;
    cover.available.forEach([&](int c) {
        if (cheapestColumn < 0 || t.cost[c] < cheapestColumn)
            cheapestColumn = t.cost[c];
    });
    const int filler = remaining ? (*remaining - independent) * cheapestColumn : 0;
    // A prime beside the picked rows' primes takes the place of one filler term.
    const int fillerWithExtra = remaining && *remaining > independent ? filler - cheapestColumn : 0;
    cover.available.forEach([&](int c) {
        if (touchingPicked.test(c))
            return;
        const int withExtra = cover.cost + result.bound + fillerWithExtra + t.cost[c];
        if ((remaining && independent == *remaining) || context.incumbent.settles(withExtra))
            result.fixings.dropped.push_back(c);
    });
    result.bound += filler;
    return result;
}

LagrangianBound LagrangianRelaxation::bound(
    const BoundContext& context, const PartialCover& cover, const LagrangePrices& start, const SubgradientSteps& steps)
{
    assert(steps.steps > 0);
    flatten(context, cover);
    LagrangianBound result = ascend(context, cover, start, steps);
    if (context.incumbent.settles(cover.cost + result.bound))
        return result;
    result.reduced.assign(context.table.columnCount(), 0.0);
    for (std::size_t j = 0; j < m_columns.size(); ++j)
        result.reduced[m_columns[j]] = reducedCost(static_cast<int>(j), result.prices);
    return result;
}

void LagrangianRelaxation::flatten(const BoundContext& context, const PartialCover& cover)
{
    m_columns.clear();
    m_start.clear();
    m_rowsOf.clear();
    m_baseCost.clear();
    m_rows.clear();
    const PrimeTable& t = context.table;
    const CellSet& rows = context.everyOpenRow ? cover.open : cover.active;
    // With the number of terms known, price only the literals of the terms still to choose, and the count.
    const int termWeight = context.termCount ? kTermWeight : 0;
    cover.available.forEach([&](int c) {
        m_columns.push_back(c);
        m_start.push_back(static_cast<int>(m_rowsOf.size()));
        (t.covers[c] & rows).forEach([&](int r) { m_rowsOf.push_back(static_cast<std::uint8_t>(r)); });
        m_baseCost.push_back(t.cost[c] - termWeight);
    });
    m_start.push_back(static_cast<int>(m_rowsOf.size()));
    rows.forEach([&](int r) { m_rows.push_back(r); });
}

// Inline: the subgradient steps call it for every column.
inline double LagrangianRelaxation::reducedCost(int j, const LagrangePrices& prices) const
{
    return m_baseCost[j] - prices.count - priceSum(prices.rows, m_rowsOf, m_start[j], m_start[j + 1]);
}

LagrangianRelaxation::Relaxed LagrangianRelaxation::valueAt(
    const LagrangePrices& prices, std::optional<int> remaining, Coverage& coverage) const
{
    Relaxed relaxed { remaining ? prices.count * *remaining : 0.0, 0 };
    for (int r : m_rows) {
        relaxed.value += prices.rows[r];
        coverage[r] = 0;
    }
    const int columnCount = static_cast<int>(m_columns.size());
    for (int j = 0; j < columnCount; ++j) {
        const double reduced = reducedCost(j, prices);
        if (reduced < 0) {
            relaxed.value += reduced;
            ++relaxed.taken;
            for (int k = m_start[j]; k < m_start[j + 1]; ++k)
                ++coverage[m_rowsOf[k]];
        }
    }
    return relaxed;
}

/// Subgradient steps from \a prices: each raises the prices of rows the relaxed solution leaves uncovered and
/// lowers those it covers more than once, in proportion to the gap to the incumbent; the best value found is the bound.
LagrangianBound LagrangianRelaxation::ascend(
    const BoundContext& context, const PartialCover& cover, LagrangePrices prices, const SubgradientSteps& steps) const
{
    const bool counted = context.termCount.has_value();
    const std::optional<int> remaining = context.remainingTerms(cover.chosen.size());
    // With the number of terms known, the terms still to choose are fixed: price only their literals and add a
    // price for the count, which binds far tighter than the term weight does.
    const int termsLeft = remaining.value_or(0);
    const double target = static_cast<double>(context.incumbent.cost - cover.cost - termsLeft * kTermWeight);
    const int maxLiterals = context.table.maxLiterals;
    LagrangianBound best;
    best.value = -std::numeric_limits<double>::infinity();
    best.prices = prices;
    double step = steps.stepSize;
    int stall = 0;
    Coverage coverage {};
    for (int it = 0; it < steps.steps; ++it) {
        const auto [value, taken] = valueAt(prices, remaining, coverage);
        if (value > best.value + kProgressMargin) {
            best.value = value;
            best.prices = prices;
            stall = 0;
        } else if (++stall >= kStallSteps) {
            step /= 2;
            stall = 0;
        }
        double norm = 0.0;
        for (int r : m_rows)
            norm += (1 - coverage[r]) * (1 - coverage[r]);
        const int countGap = termsLeft - taken;
        if (counted)
            norm += static_cast<double>(countGap) * countGap;
        // Costs are whole numbers: the node is settled once the rounded bound meets the incumbent.
        if (norm == 0.0 || context.incumbent.settles(cover.cost + roundedUp(best.value, remaining, maxLiterals)))
            break;
        const double t = step * std::max(1.0, target - value) / norm;
        for (int r : m_rows)
            prices.rows[r] = std::max(0.0, prices.rows[r] + t * (1 - coverage[r]));
        if (counted)
            prices.count += t * countGap;
    }
    best.bound = context.roundedBound(best.value, remaining);
    return best;
}

Fixings reducedCostFixings(const BoundContext& context, const PartialCover& cover, const LagrangianBound& lagrangian)
{
    assert(!lagrangian.reduced.empty());
    const std::optional<int> remaining = context.remainingTerms(cover.chosen.size());
    Fixings fixings;
    cover.available.forEach([&](int c) {
        const double reduced = lagrangian.reduced[c];
        const int bound = context.roundedBound(lagrangian.value + std::abs(reduced), remaining);
        if (!context.incumbent.settles(cover.cost + bound))
            return;
        if (reduced > 0)
            fixings.dropped.push_back(c);
        else if (reduced < 0)
            fixings.taken.push_back(c);
    });
    return fixings;
}

} // namespace tessel
