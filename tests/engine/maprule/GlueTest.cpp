// The neighbour rule and the first half of the gluing: candidate tables,
// pairs, single cells, group lists and CanMerge.
#include "engine/maprule/Glue.h"
#include "engine/maprule/NeighbourRule.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <bit>

namespace tessel::testing {
namespace {

using Positions = std::vector<int>;

// Positions count from 1, hence the c - 1 below; each entry holds the forward candidates, then the
// backward ones. Vectors compare in order and with repeats, so a doubled candidate, such as 9
// twice for position 8, is part of what is pinned.
TEST(NeighbourRule, SixteenPositionAxisOffersTheTabledCandidates)
{
    const std::pair<Positions, Positions> expected[16]
        = { { { 2, 4, 8, 16 }, { 16 } }, { { 3, 15 }, { 1, 15 } }, { { 4, 14 }, { 2, 14 } }, { { 5, 13 }, { 3, 13 } },
              { { 6, 8, 12 }, { 4, 12 } }, { { 7, 11 }, { 5, 11 } }, { { 8, 10 }, { 6, 10 } }, { { 9, 9 }, { 7, 9 } },
              { { 10, 12, 16 }, { 8, 8 } }, { { 11, 7 }, { 9, 7 } }, { { 12, 6 }, { 10, 6 } }, { { 13, 5 }, { 11, 5 } },
              { { 14, 16 }, { 12, 4 } }, { { 15, 3 }, { 13, 3 } }, { { 16, 2 }, { 14, 2 } }, { { 1 }, { 15, 1 } } };
    for (int c = 1; c <= 16; ++c) {
        EXPECT_EQ(forwardCandidates(c, 16), expected[c - 1].first) << c;
        EXPECT_EQ(backwardCandidates(c, 16), expected[c - 1].second) << c;
    }
}

// The shorter axis has a table of its own and is not the longer one cut off: position 5 offers 6
// and 8 forward here, but 6, 8 and 12 on sixteen positions.
TEST(NeighbourRule, EightPositionAxisOffersTheTabledCandidates)
{
    const std::pair<Positions, Positions> expected[8]
        = { { { 2, 4, 8 }, { 8 } }, { { 3, 7 }, { 1, 7 } }, { { 4, 6 }, { 2, 6 } }, { { 5, 5 }, { 3, 5 } },
              { { 6, 8 }, { 4, 4 } }, { { 7, 3 }, { 5, 3 } }, { { 8, 2 }, { 6, 2 } }, { { 1 }, { 7, 1 } } };
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(forwardCandidates(c, 8), expected[c - 1].first) << c;
        EXPECT_EQ(backwardCandidates(c, 8), expected[c - 1].second) << c;
    }
}

/// The fast engine relies on this: a candidate always differs from its cell in exactly one variable.
TEST(NeighbourRule, EveryCandidateDiffersInOneVariable)
{
    for (int n = 2; n <= 8; ++n) {
        const NeighbourTable& table = neighbourTable(n);
        for (int m = 0; m < (1 << n); ++m) {
            // Without this check a cell with no candidates would pass, because the loop below
            // would have nothing to test.
            ASSERT_FALSE(table.candidates[m].empty());
            // Both numbers are sets of variable values, so the bits left by the exclusive or are
            // the variables in which the cells differ: 5 and 7 leave 2, a single bit.
            for (int candidate : table.candidates[m])
                EXPECT_EQ(std::popcount(static_cast<unsigned>(candidate ^ m)), 1) << n << ":" << m;
        }
    }
}

/// On axes of 2, 4 and 8 positions every one-digit neighbour is offered from one side at least; on 16
/// positions the pairs 2-7, 3-6, 10-15 and 11-14 never are.
TEST(NeighbourRule, OnlyFourPairsOfTheSixteenPositionAxisAreNeverOffered)
{
    for (int length : { 2, 4, 8, 16 }) {
        std::vector<std::pair<int, int>> missing;
        // Starting b after a visits each unordered pair once, so a missing pair is reported with
        // its smaller position first.
        for (int a = 1; a <= length; ++a) {
            for (int b = a + 1; b <= length; ++b) {
                // Positions are neighbours when their Gray codes differ in one digit. Positions 2
                // and 7 have the codes 0001 and 0101, so they count, though they lie five apart.
                if (std::popcount(gray(a - 1) ^ gray(b - 1)) != 1)
                    continue;
                // Looks from one position only, through its forward and its backward candidates.
                auto offers = [&](int from, int to) {
                    for (int x : forwardCandidates(from, length))
                        if (x == to)
                            return true;
                    for (int x : backwardCandidates(from, length))
                        if (x == to)
                            return true;
                    return false;
                };
                // Both sides must be asked, because an offer can be one-sided: on sixteen
                // positions 1 offers 4, but 4 offers only 5, 13 and 3.
                if (!offers(a, b) && !offers(b, a))
                    missing.push_back({ a, b });
            }
        }
        const std::vector<std::pair<int, int>> expected = length == 16
            ? std::vector<std::pair<int, int>> { { 2, 7 }, { 3, 6 }, { 10, 15 }, { 11, 14 } }
            : std::vector<std::pair<int, int>> {};
        EXPECT_EQ(missing, expected) << length;
    }
}

// The number of groups in each list, smallest group size first. Empty lists count as 0, so the
// length of the result also shows how far the gluing went.
std::vector<int> listSizes(const TTesselGrid& grid)
{
    std::vector<int> sizes;
    for (const auto& list : grid.Groups())
        sizes.push_back(list.Count());
    return sizes;
}

// Writes the cells as (column,row) in stored order, so a comparison also pins which cell leads the
// group. Kinds are left out and need a check of their own.
std::string cellsOf(const TTerm& t)
{
    std::string s;
    for (const auto& c : t.Cells)
        s += "(" + std::to_string(c.Col) + "," + std::to_string(c.Row) + ")";
    return s;
}

// Sets 0 and 2 lie in columns 1 and 4 of the first row, which touch only across the edge. Once
// paired, neither cell may remain in the list of single cells.
TEST(Glue, CornerCellsOfARowPairAcrossTheEdge)
{
    TestMap map(4);
    map.set({ 0, 2 }, "1");
    map.grid.Glue();
    const auto groups = map.grid.Groups();
    ASSERT_EQ(groups[1].Count(), 1);
    EXPECT_EQ(cellsOf(groups[1].Terms[0]), "(1,1)(4,1)");
    EXPECT_EQ(groups[0].Count(), 0);
}

// Sets 1 and 2 differ in both variables, so they cannot pair. The expected order shows that the
// scan goes down a column before moving to the next: (1,2) comes before (2,1), although its set
// number is larger.
TEST(Glue, DiagonalCellsStayAloneInScanOrder)
{
    TestMap map(2);
    map.set({ 1, 2 }, "1");
    map.grid.Glue();
    const auto groups = map.grid.Groups();
    ASSERT_EQ(groups[0].Count(), 2);
    EXPECT_EQ(cellsOf(groups[0].Terms[0]), "(1,2)");
    EXPECT_EQ(cellsOf(groups[0].Terms[1]), "(2,1)");
    EXPECT_EQ(groups[0].Terms[0].Cells[0].Kind, kKindOne);
}

// The don't care leads because column 2 is scanned before column 3; being a target gives the other
// cell no precedence. Each cell keeps its own kind inside the group.
TEST(Glue, APairFoundFromBothCellsIsStoredOnceLedByTheCellScannedFirst)
{
    TestMap map(4);
    map.set({ 5 }, "*").set({ 7 }, "1"); // cells (2,2) and (3,2)
    map.grid.Glue();
    const auto groups = map.grid.Groups();
    ASSERT_EQ(groups[1].Count(), 1);
    EXPECT_EQ(cellsOf(groups[1].Terms[0]), "(2,2)(3,2)");
    EXPECT_EQ(groups[1].Terms[0].Cells[0].Kind, kKindDontCare);
    EXPECT_EQ(groups[1].Terms[0].Cells[1].Kind, kKindOne);
}

// The two don't cares form a pair but are not listed as single cells, and with no target to cover
// the pair never reaches the results.
TEST(Glue, DontCarePairsAreKeptWithoutAnyTarget)
{
    TestMap map(4);
    map.set({ 0, 1 }, "*");
    map.grid.Glue();
    EXPECT_EQ(map.grid.Analysis().targetCount, 0);
    EXPECT_EQ(listSizes(map.grid), (std::vector<int> { 0, 1, 0 }));
    EXPECT_TRUE(map.grid.Results().empty());
    EXPECT_EQ(map.grid.ResultFormula(), "");
}

// A list that holds groups is followed by one of twice the size, and the first empty list of pairs
// or larger ends the growth. That is why a size of 32 appears on a map of 16 cells, with nothing
// in it.
TEST(Glue, FullFourVariableMapGrowsUpToTheWholeMap)
{
    TestMap map(4);
    map.fill("1");
    map.grid.Glue();
    const auto groups = map.grid.Groups();
    std::vector<int> sizes;
    for (const auto& g : groups)
        sizes.push_back(g.Size);
    EXPECT_EQ(sizes, (std::vector<int> { 1, 2, 4, 8, 16, 32 }));
    EXPECT_EQ(groups[4].Count(), 1);
    EXPECT_EQ(groups[5].Count(), 0);
}

// The two cells differ in one variable and still stay single, since neither position offers the
// other. The empty list of pairs is the last one, so there are two lists.
TEST(Glue, SixteenPositionAxisNeverPairsPositionsTwoAndSeven)
{
    TestMap apart(7);
    apart.grid.SetCell(2, 1, "1");
    apart.grid.SetCell(7, 1, "1");
    apart.grid.Glue();
    EXPECT_EQ(listSizes(apart.grid), (std::vector<int> { 2, 0 }));

    // The same first cell with a neighbour that is offered does pair, which shows that the
    // position of the second cell made the difference.
    TestMap together(7);
    together.grid.SetCell(2, 1, "1");
    together.grid.SetCell(3, 1, "1");
    together.grid.Glue();
    EXPECT_EQ(listSizes(together.grid), (std::vector<int> { 0, 1, 0 }));
}

// The ones in sets 2 and 3 are as adjacent as the zeros, so a single pair in the list proves that
// they were passed over. The method has to be set before Glue() runs.
TEST(Glue, KnfCollectsZerosAndNeverOnes)
{
    TestMap map(2);
    map.set({ 0, 1 }, "0").set({ 2, 3 }, "1");
    map.grid.GlueMethod = gmKNF;
    map.grid.Glue();
    EXPECT_EQ(map.grid.Analysis().targetCount, 2);
    const auto groups = map.grid.Groups();
    ASSERT_EQ(groups[1].Count(), 1);
    EXPECT_EQ(groups[1].Terms[0].Cells[0].Kind, kKindZero);
}

TEST(CanMerge, NeedsAPartnerForEveryCellOrTwoHalvesOfTheMap)
{
    // All eight cells of the map are filled in, so the answers below depend on the two groups
    // alone.
    const GlueInput input { MapShape { 3 }, gmDNF, CellSet::firstN(8), {}, {} };
    auto group = [](std::initializer_list<int> cells) {
        CellSet t;
        for (int m : cells)
            t.set(m);
        return t;
    };
    // Cell 0 pairs with 4 and 1 with 5. In the next case 0 differs from both 6 and 7 in at least
    // two variables, and in the third the groups share cell 1, so both are refused.
    EXPECT_TRUE(CanMerge(input, group({ 0, 1 }), group({ 4, 5 })));
    EXPECT_FALSE(CanMerge(input, group({ 0, 1 }), group({ 6, 7 })));
    EXPECT_FALSE(CanMerge(input, group({ 0, 1 }), group({ 1, 5 })));
    // Two disjoint halves always glue, whatever the rule offers.
    EXPECT_TRUE(CanMerge(input, group({ 0, 1, 2, 3 }), group({ 4, 5, 6, 7 })));
    // Each group is half the map in size, but they share cell 3 and leave 4 out, so the rule for
    // halves does not apply.
    EXPECT_FALSE(CanMerge(input, group({ 0, 1, 2, 3 }), group({ 3, 5, 6, 7 })));
}

// The pairs inside the block are dropped in favour of the group of four. Set 15 has the neighbours
// 7, 11, 13 and 14, all zero, so it needs a term with all four variables, listed after the larger
// group.
TEST(Cover, AContainedPairIsPrunedAndSingleCellsComeLast)
{
    TestMap map(4);
    // A 2x2 block plus a lone cell far from it.
    map.set({ 0, 1, 4, 5 }, "1").set({ 15 }, "1").set({ 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14 }, "0");
    // X1 is the highest bit of a set number and a bar negates: sets 0, 1, 4 and 5 share a 0 in the
    // bits worth 8 and 2, which gives |X1*|X3.
    EXPECT_EQ(map.analyze(gmDNF), (std::vector<std::string> { R"(Term (1)="|X1*|X3")", R"(Term (2)="X1*X2*X3*X4")" }));
}

} // namespace
} // namespace tessel::testing
