// The exact search split between several searches side by side: the cover it gives does not depend on their
// number or their timing, and a stop request ends them all at once. Built on its own under ThreadSanitizer by
// scripts/run-tests, besides running among the core tests.
#include "engine/exact/CoverSearch.h"
#include "engine/exact/ExactMaps.h"
#include "engine/exact/ExactMinimum.h"
#include "engine/exact/PrimeTable.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

/// Maps whose search for the fewest literals runs long enough to go on as several searches side by side. On the
/// first, the split's incumbent is the cheapest; on the second, subtrees below the split hold covers three literals
/// cheaper. Which cover the searches come to first changes from run to run and with their number: the cover given
/// must not.
TEST(ExactMinimum, ASplitSearchGivesTheSameCoverEveryRunWithAnyNumberOfSearches)
{
    const SlowMap maps[] = {
        kSlowMaps[2],
        { "bfffbfd7f4ef77fffdffbebedff9ef7fffceffbbdf76ffeffff35fef7fe0fc35",
            "0000400008000000000000002002008000010040200000000008001000020000", 28, 128 },
    };
    for (const SlowMap& map : maps) {
        SCOPED_TRACE(map.ones);
        const GlueInput in = hexMap(map.ones, map.dontCares);
        const ExactResult first = exactMinimum(in);
        ASSERT_GT(first.literalNodes, 200);
        EXPECT_EQ(first.literals, map.literals);
        EXPECT_TRUE(coversTheTargets(in, first.terms));
        for (int searches : { 2, 3, 8 }) {
            ExactOptions options;
            options.parallelSearches = searches;
            EXPECT_EQ(exactMinimum(in, options).terms, first.terms) << searches << " searches";
        }
    }
}

/// A map whose search for the fewest terms, priced by the relaxation, runs long enough that a pass below the top of
/// its tree goes on as several searches side by side; each searches its subtrees on its own, and the cover given
/// must be the same for any number of them, on every run, and of the fewest terms the search alone finds.
TEST(ExactMinimum, TheFewestTermsSearchedSideBySideGiveTheSameCoverEveryRunWithAnyNumberOfSearches)
{
    const GlueInput in = hexMap("cff3f7effffefdfeff7dbfefff7ffff33fff7fdfffdffbfbf6bfbdfffdef6ffe",
        "2008000000000000000000000000000040000000000000000000400000100000");
    const PrimeTable table = buildTable(in, primeImplicants(in), PrimeCost::Term);
    const auto search = [&](int searches) {
        SearchOptions options;
        options.nodeLimit = 100000;
        options.pricing = Pricing::LinearRelaxation;
        options.parallelSearches = searches;
        return cheapestCover(table, in.targets, options);
    };
    const CheapestCover first = search(2);
    ASSERT_FALSE(first.hitLimit);
    ASSERT_GT(first.nodes, 300); // the pass splits its tree
    EXPECT_EQ(first.columns.size(), 29U);
    EXPECT_TRUE(in.targets.isSubsetOf(coveredRows(table, first.columns)));
    for (int searches : { 2, 3, 8 }) {
        const CheapestCover again = search(searches);
        EXPECT_EQ(again.columns, first.columns) << searches << " searches";
        EXPECT_FALSE(again.hitLimit) << searches << " searches";
    }
}

TEST(ExactMinimum, AStopRequestEndsTheSearchesAtOnceWithACorrectCover)
{
    const GlueInput in = hardEightVariableMap();
    ExactOptions options;
    int asked = 0;
    options.shouldStop = [&asked] { return ++asked > 0; };
    const ExactResult stopped = exactMinimum(in, options);
    EXPECT_FALSE(stopped.proven);
    EXPECT_TRUE(coversTheTargets(in, stopped.terms));
    EXPECT_GT(asked, 0);
    EXPECT_LE(stopped.termNodes + stopped.literalNodes, 3);
    const AllCovers all = allMinimumCovers(in, 20, options);
    EXPECT_FALSE(all.proven);
    ASSERT_EQ(all.covers.size(), 1U);
    EXPECT_TRUE(coversTheTargets(in, all.covers[0]));
}

} // namespace
} // namespace tessel::testing
