// Lower bounds on the cost of completing a part of the prime table to a cover, for the branch and bound of
// the exact analysis: pairwise disjoint rows, and the Lagrangian relaxation priced by subgradient steps.
// Each bound also names the primes that can no longer be in a cover worth finding.
#pragma once

#include "engine/exact/PrimeTable.h"

#include <array>
#include <optional>
#include <vector>

namespace tessel {

/// What a search over the prime table looks for.
enum class SearchGoal {
    Cheapest, ///< one cover cheaper than the best found so far
    EveryCheapest, ///< every cover of a least cost known beforehand
};

/// The cost a search node is measured against.
struct Incumbent {
    SearchGoal goal = SearchGoal::Cheapest;
    int cost = 0; ///< of the best cover found so far or, for every cheapest cover, the known least cost

    /// A bound at which a node holds nothing worth finding: a cheaper cover when looking for the cheapest,
    /// a cover of the least cost when listing them.
    bool settles(int bound) const { return goal == SearchGoal::EveryCheapest ? bound > cost : bound >= cost; }
};

/// What the bounds of a node know of its search.
struct BoundContext {
    const PrimeTable& table;
    /// The proven least number of terms, when known: every cover worth finding has exactly that many.
    std::optional<int> termCount;
    Incumbent incumbent;
    /// The Lagrangian bound prices every open row, the dominated ones too, as the linear relaxation does; else
    /// only the active rows.
    bool everyOpenRow = false;

    /// Terms still to choose at a node that has taken \a chosen primes, when their number is known.
    std::optional<int> remainingTerms(std::size_t chosen) const;
    /// A Lagrangian value as a bound on the cost of the terms still to choose, rounded up to what a cover can
    /// cost: whole literals, and whole terms when their number is still open.
    int roundedBound(double value, std::optional<int> remaining) const;
};

/// Primes a bound has ruled in or out.
struct Fixings {
    std::vector<int> dropped; ///< can be in no cover worth finding
    std::vector<int> taken; ///< are in every cover worth finding

    bool any() const { return !dropped.empty() || !taken.empty(); }
    void applyTo(const PrimeTable& table, PartialCover& cover) const;
};

/// The bound of rows that share no prime.
struct DisjointRowsBound {
    bool fits = true; ///< false when those rows need more terms than are left: no cover is worth finding
    int bound = 0; ///< least cost of the primes still to take
    Fixings fixings; ///< primes beside those rows that cannot fit
};

/// Rows that share no prime need a term each: the cheapest prime of each bounds the rest.
DisjointRowsBound disjointRowsBound(const BoundContext& context, const PartialCover& cover);

/// Lagrangian prices: of each row, and of the number of terms when that number is known.
struct LagrangePrices {
    std::array<double, CellSet::kCapacity> rows {};
    double count = 0.0;
};

/// How far the subgradient steps go.
struct SubgradientSteps {
    int steps = 0; ///< at most this many
    double stepSize = 1.0; ///< of the first step, in units of the gap to the incumbent
};

/// What the Lagrangian bound of a node finds.
struct LagrangianBound {
    int bound = 0; ///< least cost of the primes still to take, rounded up to what a cover can cost
    double value = 0.0; ///< the best Lagrangian value, before rounding
    LagrangePrices prices; ///< the prices that gave it: where the children start
    /// Each prime's reduced cost at those prices, by column; set for the available primes, and only when the
    /// bound alone does not settle the node.
    std::vector<double> reduced;
};

/// The Lagrangian bound of the covering problem: rows get prices, every prime whose cost is below the price
/// of its rows is taken for free, and subgradient steps raise the prices towards the bound of the linear
/// relaxation. It keeps the flattened table from node to node.
class LagrangianRelaxation {
public:
    LagrangianBound bound(const BoundContext& context, const PartialCover& cover, const LagrangePrices& start,
        const SubgradientSteps& steps);

private:
    /// How often the primes a relaxed solution takes cover each row.
    using Coverage = std::array<int, CellSet::kCapacity>;
    /// The relaxed solution at some prices: every prime of negative reduced cost taken.
    struct Relaxed {
        double value; ///< the Lagrangian value: a lower bound on the cost of the primes still to take
        int taken; ///< primes taken
    };

    void flatten(const BoundContext& context, const PartialCover& cover);
    double reducedCost(int j, const LagrangePrices& prices) const;
    Relaxed valueAt(const LagrangePrices& prices, std::optional<int> remaining, Coverage& coverage) const;
    LagrangianBound ascend(const BoundContext& context, const PartialCover& cover, LagrangePrices prices,
        const SubgradientSteps& steps) const;

    // The open rows of each available prime, flattened once for all steps.
    std::vector<int> m_columns;
    std::vector<int> m_start; ///< each column's first entry in m_rowsOf, and one past the last column
    std::vector<std::uint8_t> m_rowsOf;
    std::vector<double> m_baseCost; ///< without the term weight when the number of terms is priced instead
    std::vector<int> m_rows;
};

/// Primes whose use (or whose absence) alone lifts the Lagrangian bound to what settles the node.
Fixings reducedCostFixings(const BoundContext& context, const PartialCover& cover, const LagrangianBound& lagrangian);

} // namespace tessel
