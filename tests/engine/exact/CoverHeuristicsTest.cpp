// The quick covers the exact search prunes against, on seeded small tables: each must be a true cover, the
// rounded Lagrangian one must keep the primes already taken and add none that the others make redundant, and
// swapping primes must leave no cheaper swap of one prime or two.
#include "engine/exact/CoverHeuristics.h"
#include "engine/exact/SmallCoverTables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tessel::testing {
namespace {

constexpr int kTables = 300;

TEST(CoverHeuristics, TheGreedyCoverCoversEveryRowAtItsStatedCost)
{
    std::mt19937 rng(5);
    for (int i = 0; i < kTables; ++i) {
        SCOPED_TRACE(i);
        const SmallTable small = randomTable(rng);
        const Cover cover = greedyCover(small.table, small.rows);
        EXPECT_TRUE(small.rows.isSubsetOf(coveredRows(small.table, cover.columns)));
        EXPECT_EQ(cover.cost, costOf(small.table, cover.columns));
        const CheapestCovers cheapest
            = ColumnSubsets(small.table).cheapest(PartialCover::whole(small.table, small.rows), small.rows);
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
        part.active.forEach(
            [&](int r) { coverable = coverable && small.table.primesOf[r].intersects(part.available); });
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

/// Columns of literal costs \a literals over the rows given for each.
PrimeTable tableOf(const std::vector<std::vector<int>>& rowsOf, const std::vector<int>& literals)
{
    PrimeTable t;
    const int columns = static_cast<int>(rowsOf.size());
    t.primes.assign(columns, Cube {});
    for (auto& set : t.primesOf)
        set = ColumnSet(columns);
    for (int c = 0; c < columns; ++c) {
        CellSet cells;
        for (int r : rowsOf[c]) {
            cells.set(r);
            t.primesOf[r].set(c);
        }
        t.covers.push_back(cells);
        t.cost.push_back(kTermWeight + literals[c]);
        t.maxLiterals = std::max(t.maxLiterals, literals[c]);
    }
    return t;
}

TEST(CoverHeuristics, SwapsFindACheaperPairWhereNoSinglePrimeCanGo)
{
    // 0 and 1 cover rows {0, 1} and {2, 3} at 3 literals each; 2 and 3 cover {0, 2} and {1, 3} at 1 literal. No
    // prime alone can stand in for 0 or 1, but 2 and 3 together can for both.
    const PrimeTable table = tableOf({ { 0, 1 }, { 2, 3 }, { 0, 2 }, { 1, 3 } }, { 3, 3, 1, 1 });
    CellSet rows;
    for (int r = 0; r < 4; ++r)
        rows.set(r);
    const Cover swapped = cheaperBySwaps(table, rows, { { 0, 1 }, 2 * kTermWeight + 6 });
    std::vector<int> columns = swapped.columns;
    std::sort(columns.begin(), columns.end());
    EXPECT_EQ(columns, (std::vector<int> { 2, 3 }));
    EXPECT_EQ(swapped.cost, 2 * kTermWeight + 2);
}

/// Whether putting some prime, or pair of primes, in place of one or two of \a cover's gives a cheaper cover of
/// \a rows with as many primes.
bool hasCheaperSwap(const PrimeTable& table, const CellSet& rows, const std::vector<int>& cover)
{
    const int cost = costOf(table, cover);
    const int columns = table.columnCount();
    const std::size_t n = cover.size();
    const auto cheaperWith = [&](std::vector<int> changed) {
        std::sort(changed.begin(), changed.end());
        return std::adjacent_find(changed.begin(), changed.end()) == changed.end()
            && rows.isSubsetOf(coveredRows(table, changed)) && costOf(table, changed) < cost;
    };
    for (std::size_t a = 0; a < n; ++a)
        for (int q1 = 0; q1 < columns; ++q1) {
            std::vector<int> changed = cover;
            changed[a] = q1;
            if (cheaperWith(changed))
                return true;
            for (std::size_t b = a + 1; b < n; ++b)
                for (int q2 = 0; q2 < columns; ++q2) {
                    std::vector<int> pair = changed;
                    pair[b] = q2;
                    if (cheaperWith(pair))
                        return true;
                }
        }
    return false;
}

TEST(CoverHeuristics, SwapsKeepACoverOfAsManyPrimesThatNoSwapOfOneOrTwoMakesCheaper)
{
    std::mt19937 rng(13);
    int cheaper = 0;
    for (int i = 0; i < kTables; ++i) {
        SCOPED_TRACE(i);
        const SmallTable small = randomTable(rng);
        const ColumnSubsets subsets(small.table);
        // The dearest cover of the fewest primes: as in the search, no cover of fewer primes exists.
        const unsigned dearest = subsets.dearestOfFewest(small.rows);
        Cover start;
        for (int c = 0; c < small.table.columnCount(); ++c)
            if (dearest & (1U << c))
                start.columns.push_back(c);
        start.cost = costOf(small.table, start.columns);
        const Cover swapped = cheaperBySwaps(small.table, small.rows, start);
        EXPECT_TRUE(small.rows.isSubsetOf(coveredRows(small.table, swapped.columns)));
        EXPECT_EQ(swapped.columns.size(), start.columns.size());
        EXPECT_EQ(swapped.cost, costOf(small.table, swapped.columns));
        EXPECT_LE(swapped.cost, start.cost);
        EXPECT_FALSE(hasCheaperSwap(small.table, small.rows, swapped.columns));
        cheaper += swapped.cost < start.cost ? 1 : 0;
    }
    EXPECT_GT(cheaper, 0); // the seed reaches covers that swaps improve
}

} // namespace
} // namespace tessel::testing
