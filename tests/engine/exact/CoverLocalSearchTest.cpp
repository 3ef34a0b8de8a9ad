// The local search for covers with few primes on small tables, against the fewest columns that any subset of
// columns covers the rows with, over turns that go on from each other.
#include "engine/exact/CoverLocalSearch.h"
#include "engine/exact/SmallCoverTables.h"

#include <gtest/gtest.h>

#include <bit>

namespace tessel::testing {
namespace {

std::vector<int> everyColumn(const PrimeTable& table)
{
    std::vector<int> columns(table.columnCount());
    for (int c = 0; c < table.columnCount(); ++c)
        columns[c] = c;
    return columns;
}

/// Each turn's cover covers every row and has no more primes than the last; the turns together reach the fewest.
TEST(FewerPrimes, TurnsGoOnTowardsTheFewestPrimesAndNeverLoseGround)
{
    std::mt19937 rng(31);
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        const SmallTable small = randomTable(rng, 40);
        const ColumnSubsets subsets(small.table);
        const PartialCover part = PartialCover::whole(small.table, small.rows);
        const std::vector<int> start = everyColumn(small.table);
        FewerPrimes search(small.table, part, 5);
        std::size_t last = start.size();
        for (int turn = 0; turn < 4; ++turn) {
            const std::vector<int> found = search.run(start, 500, 0);
            EXPECT_TRUE(small.rows.isSubsetOf(coveredRows(small.table, found)));
            EXPECT_LE(found.size(), last);
            last = found.size();
        }
        EXPECT_EQ(static_cast<int>(last), subsets.fewestColumns(small.rows));
    }
}

/// A turn handed a cover smaller than the best it knows goes on from that cover; a larger one changes nothing.
TEST(FewerPrimes, ATurnTakesASmallerStartAndKeepsItsBestOverALargerOne)
{
    std::mt19937 rng(47);
    int smallerStarts = 0;
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        const SmallTable small = randomTable(rng, 40);
        const ColumnSubsets subsets(small.table);
        const PartialCover part = PartialCover::whole(small.table, small.rows);
        FewerPrimes search(small.table, part, 9);
        const std::vector<int> first = search.run(everyColumn(small.table), 0, 0);
        const unsigned fewestMask = subsets.dearestOfFewest(small.rows);
        std::vector<int> fewest;
        for (int c = 0; c < small.table.columnCount(); ++c)
            if (fewestMask & (1U << c))
                fewest.push_back(c);
        if (fewest.size() < first.size())
            ++smallerStarts;
        EXPECT_EQ(search.run(fewest, 0, 0).size(), fewest.size());
        EXPECT_EQ(search.run(everyColumn(small.table), 0, 0).size(), fewest.size());
    }
    EXPECT_GT(smallerStarts, 0); // the tables must hold the case
}

} // namespace
} // namespace tessel::testing
