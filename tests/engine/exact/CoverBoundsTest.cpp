// The bounds of the exact search on small tables against every subset of columns: a bound never exceeds
// the cheapest cover below the node, and the primes a bound fixes keep every cover worth finding.
#include "engine/exact/CoverBounds.h"
#include "engine/exact/SmallCoverTables.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tessel::testing {
namespace {

/// A node as the search bounds it: reduced, with the number of terms known or not.
struct Node {
    SmallTable small;
    PartialCover cover;
    std::optional<int> termCount;
    CheapestCovers cheapest; ///< covers of the node with the terms still to choose, when their number is known
};

/// Seeded nodes that are still open after the reductions and have a cover worth finding.
std::vector<Node> openNodes(unsigned seed, int count, bool counted)
{
    std::mt19937 rng(seed);
    std::vector<Node> nodes;
    while (static_cast<int>(nodes.size()) < count) {
        Node node { randomTable(rng), {}, {}, {} };
        const ColumnSubsets subsets(node.small.table);
        node.cover = randomPartialCover(node.small, rng);
        const bool open = reduce(node.small.table, node.cover, DominancePasses::One, EqualPrimes::KeepBoth);
        if (!open || node.cover.active.none())
            continue;
        std::optional<int> remaining;
        if (counted) {
            node.termCount = subsets.fewestColumns(node.small.rows);
            remaining = *node.termCount - static_cast<int>(node.cover.chosen.size());
        }
        node.cheapest = subsets.cheapest(node.cover, node.cover.active, remaining);
        if (node.cheapest.cost)
            nodes.push_back(std::move(node));
    }
    return nodes;
}

/// Whether \a fixings leave the cover \a mask possible.
bool keeps(const Fixings& fixings, unsigned mask)
{
    for (int c : fixings.dropped)
        if (mask & (1U << c))
            return false;
    for (int c : fixings.taken)
        if (!(mask & (1U << c)))
            return false;
    return true;
}

struct GoalCase {
    std::string_view name;
    SearchGoal goal;
    int aboveCheapest; ///< the incumbent's cost less the cheapest cover's
    bool counted;
};

// Looking for a cheaper cover, the cheapest must survive while it is below the incumbent; listing every cheapest
// cover, each must survive at the incumbent's own cost.
constexpr GoalCase kGoalCases[] = {
    { "CheapestFree", SearchGoal::Cheapest, 1, false },
    { "CheapestCounted", SearchGoal::Cheapest, 1, true },
    { "EveryCheapestFree", SearchGoal::EveryCheapest, 0, false },
    { "EveryCheapestCounted", SearchGoal::EveryCheapest, 0, true },
};

TEST(CoverBounds, NoBoundExceedsTheCheapestCoverAndFixingsKeepEveryCoverWorthFinding)
{
    for (const GoalCase& g : kGoalCases) {
        SCOPED_TRACE(g.name);
        int fixedAny = 0;
        int index = 0;
        std::mt19937 rng(58);
        LagrangianRelaxation lagrangian;
        for (const Node& node : openNodes(57, 600, g.counted)) {
            SCOPED_TRACE(index++);
            const int cheapest = *node.cheapest.cost;
            const BoundContext context { node.small.table, node.termCount, { g.goal, cheapest + g.aboveCheapest } };
            const DisjointRowsBound disjoint = disjointRowsBound(context, node.cover);
            ASSERT_TRUE(disjoint.fits);
            EXPECT_LE(node.cover.cost + disjoint.bound, cheapest);
            for (unsigned s : node.cheapest.covers)
                EXPECT_TRUE(keeps(disjoint.fixings, s));
            // From zero prices and from random ones, as a parent might hand down: any prices give a bound.
            LagrangePrices handed;
            std::uniform_real_distribution<double> price(0.0, g.counted ? 8.0 : kTermWeight);
            for (auto& p : handed.rows)
                p = price(rng);
            for (const LagrangePrices& prices : { LagrangePrices {}, handed }) {
                const LagrangianBound bound = lagrangian.bound(context, node.cover, prices, { 30, 1.0 });
                EXPECT_LE(node.cover.cost + bound.bound, cheapest);
                if (bound.reduced.empty())
                    continue;
                const Fixings fixings = reducedCostFixings(context, node.cover, bound);
                fixedAny += fixings.any() ? 1 : 0;
                for (unsigned s : node.cheapest.covers)
                    EXPECT_TRUE(keeps(fixings, s));
            }
        }
        EXPECT_GT(fixedAny, 50);
    }
}

TEST(CoverBounds, TooManyDisjointRowsForTheTermsLeftLeaveNoCover)
{
    // Three rows, each with primes of its own: two terms cannot cover them.
    SmallTable small;
    PrimeTable& t = small.table;
    t.primes.assign(6, Cube {});
    for (auto& set : t.primesOf)
        set = ColumnSet(6);
    for (int c = 0; c < 6; ++c) {
        t.covers.push_back(CellSet::single(c / 2));
        t.cost.push_back(kTermWeight + c % 2);
        t.primesOf[c / 2].set(c);
    }
    t.maxLiterals = 1;
    small.rows = CellSet::firstN(3);
    const PartialCover whole = PartialCover::whole(t, small.rows);
    for (int terms : { 2, 3 }) {
        const BoundContext context { t, terms, { SearchGoal::Cheapest, 4 * kTermWeight } };
        const DisjointRowsBound bound = disjointRowsBound(context, whole);
        EXPECT_EQ(bound.fits, terms == 3) << terms;
        if (bound.fits) {
            EXPECT_EQ(bound.bound, 3 * kTermWeight);
        }
    }
}

} // namespace
} // namespace tessel::testing
