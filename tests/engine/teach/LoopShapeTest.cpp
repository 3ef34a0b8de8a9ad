// Loops drawn on a 4-variable map (X1 X2 on the rows, X3 X4 on the columns, both read 00 01 11 10): groups by
// wrap-around and the four corners, and loops that are no group.
#include "engine/teach/LoopShape.h"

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

} // namespace
} // namespace tessel
