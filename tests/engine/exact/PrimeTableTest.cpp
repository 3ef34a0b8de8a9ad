// The prime table's reductions: essential primes and dominated rows and columns never lose the cheapest
// covers they must keep, and a part that can no longer be covered is told apart.
#include "engine/exact/SmallCoverTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace tessel::testing {
namespace {

// One way of calling reduce: how often it repeats the dominance passes, and whether of two primes
// that are equally good it keeps one or both.
struct ReductionCase {
    std::string_view name;
    DominancePasses passes;
    EqualPrimes equalPrimes;
};

constexpr ReductionCase kReductionCases[] = {
    { "RepeatedKeepOne", DominancePasses::UntilNoneApplies, EqualPrimes::KeepOne },
    { "RepeatedKeepBoth", DominancePasses::UntilNoneApplies, EqualPrimes::KeepBoth },
    { "OnePassKeepOne", DominancePasses::One, EqualPrimes::KeepOne },
    { "OnePassKeepBoth", DominancePasses::One, EqualPrimes::KeepBoth },
    { "EssentialsOnly", DominancePasses::None, EqualPrimes::KeepOne },
};

TEST(PrimeTable, ReductionsKeepTheCheapestCoversTheyMust)
{
    for (const ReductionCase& c : kReductionCases) {
        SCOPED_TRACE(c.name);
        // The generator starts afresh for each case and reduce never draws from it, so every case
        // meets the same 1500 tables and partial covers.
        std::mt19937 rng(31);
        int reduced = 0;
        for (int i = 0; i < 1500; ++i) {
            const SmallTable small = randomTable(rng);
            const ColumnSubsets subsets(small.table);
            PartialCover cover = randomPartialCover(small, rng);
            const PartialCover start = cover;
            // The reference is worked out before reduce changes cover, and over all rows of the
            // table, with the columns already taken counting towards them.
            const CheapestCovers before = subsets.cheapest(cover, small.rows);
            const bool coverable = reduce(small.table, cover, c.passes, c.equalPrimes);
            // Dropped columns can leave a row that nothing covers any more. Then no subset fits,
            // the cost stays empty, and reduce has to return false.
            ASSERT_EQ(coverable, before.cost.has_value()) << "table " << i;
            if (!coverable)
                continue;
            ASSERT_TRUE(isConsistent(small.table, cover)) << "table " << i;
            // Covering the rows left active covers the dominated rows too.
            const CheapestCovers after = subsets.cheapest(cover, cover.active);
            ASSERT_EQ(after.cost, before.cost) << "table " << i;
            // This holds one way only: a reduction may lose some of the equally cheap covers, but
            // it must not bring in one that was not among them. Only KeepBoth has to keep them
            // all.
            for (unsigned s : after.covers)
                ASSERT_EQ(before.covers.count(s), 1U) << "table " << i;
            if (c.equalPrimes == EqualPrimes::KeepBoth) {
                EXPECT_EQ(after.covers, before.covers) << "table " << i;
            }
            reduced += cover.available.count() < start.available.count() ? 1 : 0;
        }
        // Guards against a test that passes because nothing was reduced: in each case more than
        // 300 of the 1500 tables must lose an available column.
        EXPECT_GT(reduced, 300);
    }
}

/// Three columns over two rows: a and b cover both, c covers one of them at a lower cost.
SmallTable tieTable(int costA, int costB)
{
    SmallTable small;
    PrimeTable& t = small.table;
    t.primes.assign(3, Cube {});
    for (auto& set : t.primesOf)
        set = ColumnSet(3);
    t.covers = { CellSet::firstN(2), CellSet::firstN(2), CellSet::single(0) };
    t.cost = { costA, costB, kTermWeight };
    // Fills the row view from the column view, since the two must agree: row 0 gets columns 0, 1
    // and 2, row 1 gets only 0 and 1.
    for (int c = 0; c < 3; ++c)
        t.covers[c].forEach([&](int r) { t.primesOf[r].set(c); });
    small.rows = CellSet::firstN(2);
    return small;
}

TEST(PrimeTable, AColumnCoveredByAnotherAtNoHigherCostGoesUnlessTiesAreKept)
{
    struct Case {
        std::string_view name;
        int costA, costB;
        EqualPrimes equalPrimes;
        std::vector<int> left; ///< available or taken afterwards
    };
    // Column 2 is missing from every expected list although it is the cheapest: row 1 needs column
    // 0 or 1, and either of them covers row 0 as well. In the last case the costs differ by one,
    // so there is no tie to keep and column 1 goes even with KeepBoth.
    const Case cases[] = {
        { "EqualCostKeepOne", kTermWeight + 1, kTermWeight + 1, EqualPrimes::KeepOne, { 0 } },
        { "EqualCostKeepBoth", kTermWeight + 1, kTermWeight + 1, EqualPrimes::KeepBoth, { 0, 1 } },
        { "CheaperFirstKeepBoth", kTermWeight + 1, kTermWeight + 2, EqualPrimes::KeepBoth, { 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmallTable small = tieTable(c.costA, c.costB);
        PartialCover cover = PartialCover::whole(small.table, small.rows);
        ASSERT_TRUE(reduce(small.table, cover, DominancePasses::UntilNoneApplies, c.equalPrimes));
        // Taken and available columns are put together, so it makes no difference whether reduce
        // leaves the surviving column open or takes it as essential.
        std::vector<int> left = cover.chosen;
        cover.available.forEach([&](int col) { left.push_back(col); });
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.left);
    }
}

} // namespace
} // namespace tessel::testing
