// The quick covers the exact search prunes against, on seeded small tables: each must be a true cover, and the
// rounded Lagrangian one must keep the primes already taken and add none that the others make redundant.
#include "engine/CoverHeuristics.h"
#include "engine/SmallCoverTables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tessel::testing {
namespace {

constexpr int kTables = 300;

int costOf(const PrimeTable& table, const std::vector<int>& columns)
{
    int cost = 0;
    for (int c : columns)
        cost += table.cost[c];
    return cost;
}

TEST(CoverHeuristics, TheGreedyCoverCoversEveryRowAtItsStatedCost)
{
    std::mt19937 rng(5);
    for (int i = 0; i < kTables; ++i) {
        SCOPED_TRACE(i);
        const SmallTable small = randomTable(rng);
        const Cover cover = greedyCover(small.table, small.rows);
        EXPECT_TRUE(small.rows.isSubsetOf(coveredRows(small.table, cover.columns)));
        EXPECT_EQ(cover.cost, costOf(small.table, cover.columns));
        const CheapestCovers cheapest = ColumnSubsets(small.table).cheapest(PartialCover::whole(small.table, small.rows),
                                                                           small.rows);
        EXPECT_GE(cover.cost, *cheapest.cost);
    }
}

TEST(CoverHeuristics, TheLagrangianCoverCompletesThePartWithoutRedundantPrimes)
{
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> price(-2.0, 2.0);
    int covers = 0;
    int none = 0;
    for (int i = 0; i < kTables; ++i) {
        SCOPED_TRACE(i);
        const SmallTable small = randomTable(rng);
        const PartialCover part = randomPartialCover(small, rng);
        std::vector<double> reduced(small.table.columnCount());
        for (double& d : reduced)
            d = price(rng);
        const std::optional<Cover> cover = lagrangianCover(small.table, part, reduced);
        bool coverable = true;
        part.active.forEach([&](int r) { coverable = coverable && small.table.primesOf[r].intersects(part.available); });
        ASSERT_EQ(cover.has_value(), coverable);
        if (!cover) {
            ++none;
            continue;
        }
        ++covers;
        EXPECT_TRUE(small.rows.isSubsetOf(coveredRows(small.table, cover->columns)));
        EXPECT_EQ(cover->cost, costOf(small.table, cover->columns));
        ASSERT_GE(cover->columns.size(), part.chosen.size());
        EXPECT_TRUE(std::equal(part.chosen.begin(), part.chosen.end(), cover->columns.begin()));
        // Each prime added covers an active row that no other prime of the cover covers.
        for (std::size_t k = part.chosen.size(); k < cover->columns.size(); ++k) {
            const int c = cover->columns[k];
            EXPECT_TRUE(part.available.test(c));
            CellSet others;
            for (int o : cover->columns)
                if (o != c)
                    others |= small.table.covers[o];
            EXPECT_TRUE((small.table.covers[c] & part.active & ~others).any()) << "redundant prime " << c;
        }
    }
    // The seeds reach both outcomes.
    EXPECT_GT(covers, 0);
    EXPECT_GT(none, 0);
}

} // namespace
} // namespace tessel::testing
