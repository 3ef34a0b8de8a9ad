// Loops drawn on a 4-variable map (X1 X2 on the rows, X3 X4 on the columns, both read 00 01 11 10): groups by
// wrap-around and the four corners, and loops that are no group.
#include "engine/teach/LoopShape.h"

#include "engine/teach/LoopCheck.h"
#include "engine/teach/TeachMaps.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

namespace tessel {
namespace {

struct LoopCase {
    std::string_view name;
    std::initializer_list<int> sets;
    bool group;
    int spannedCells;
};

const LoopCase kLoops[] = {
    { "OneCell", { 5 }, true, 1 },
    { "ARowWrappingAround", { 0, 2 }, true, 2 },
    { "TheFourCorners", { 0, 2, 8, 10 }, true, 4 },
    { "AColumn", { 1, 5, 13, 9 }, true, 4 },
    { "ThreeCellsAreNoPowerOfTwo", { 0, 1, 4 }, false, 4 },
    { "FourCellsInARowOfTheMapThatAreNoGroup", { 1, 2, 5, 6 }, false, 8 },
    { "TwoCellsDiagonallyApart", { 0, 5 }, false, 4 },
};

TEST(LoopShape, ALoopIsAGroupExactlyWhenItFillsTheSmallestGroupHoldingIt)
{
    for (const LoopCase& c : kLoops) {
        SCOPED_TRACE(c.name);
        CellSet cells;
        for (int m : c.sets)
            cells.set(m);
        const LoopShape shape = loopShape(cells, 4);
        EXPECT_EQ(shape.group.has_value(), c.group);
        EXPECT_EQ(shape.spannedCells, c.spannedCells);
        EXPECT_EQ(shape.cellCount, static_cast<int>(c.sets.size()));
        EXPECT_TRUE(cells.isSubsetOf(cubeCells(shape.span, 4)));
        if (shape.group) {
            EXPECT_EQ(cubeCells(*shape.group, 4), cells);
        }
    }
}

TEST(LoopCheck, LoopsDrawnAcrossTheEdgesAndTheCornersAreJudgedAsACover)
{
    // "1" in the four corners and in 5, 7: |X2*|X4 takes the corners; X2*X4, drawn last, covers 13 and 15, which
    // hold "0", and makes the loop of 5 and 7 redundant.
    std::vector<std::string> texts(16, "0");
    for (int m : { 0, 2, 8, 10, 5, 7 })
        texts[m] = "1";
    const GlueInput map = testing::mapOfTexts(texts, gmDNF);
    const auto cells = [](std::initializer_list<int> sets) {
        CellSet s;
        for (int m : sets)
            s.set(m);
        return s;
    };
    const LoopsCheck check = checkLoops(map,
        { cells({ 0, 2, 8, 10 }), cells({ 5, 7 }), cells({ 5, 7, 13 }), cells({}), cells({ 5, 7, 13, 15 }) },
        exactMinimum(map));
    ASSERT_EQ(check.loops.size(), 5U);
    EXPECT_EQ(check.loops[0].term, 0);
    EXPECT_EQ(check.loops[1].term, 1);
    EXPECT_EQ(check.loops[2].term, -1); // three cells are no group
    EXPECT_EQ(check.loops[3].term, -1); // a loop without cells
    EXPECT_EQ(check.loops[4].term, 2);
    EXPECT_EQ(check.groups.size(), 3U);
    const AnswerCheck& cover = check.cover;
    EXPECT_FALSE(cover.equivalent()); // the last loop covers 13 and 15
    EXPECT_TRUE(cover.terms[0].judged.implicant && cover.terms[0].judged.prime);
    EXPECT_FALSE(cover.terms[2].judged.implicant);
    EXPECT_EQ(cover.terms[2].judged.offCell, 13);
    EXPECT_TRUE(cover.terms[1].judged.redundant);
}

} // namespace
} // namespace tessel
