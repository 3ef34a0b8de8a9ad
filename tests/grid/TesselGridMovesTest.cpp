// Moving data columns and rows: where every text lands, that the other axis
// and the cells outside the shape stay put, and which moves are refused.
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tessel::testing {
namespace {

enum class Axis { Column, Row };

/// The text a cell starts with: its own column and row, so that every text says where it came from.
std::string origin(int col, int row)
{
    return std::to_string(col) + "/" + std::to_string(row);
}

/// A map whose data cells hold their origins, with one text outside the shape and an observer.
struct MovesFixture {
    explicit MovesFixture(int variables)
        : map(variables)
    {
        for (int c = 1; c <= map.grid.DataColumns(); ++c) {
            for (int r = 1; r <= map.grid.DataRows(); ++r)
                map.grid.SetCell(c, r, origin(c, r));
        }
        map.grid.SetCell(map.grid.DataColumns() + 1, 1, "outside");
        map.grid.SetCell(1, map.grid.DataRows() + 1, "below");
        map.grid.Observer = &observer;
    }
    bool move(Axis axis, int from, int to)
    {
        return axis == Axis::Column ? map.grid.MoveColumn(from, to) : map.grid.MoveRow(from, to);
    }
    TestMap map;
    FakeObserver observer;
};

struct MoveCase {
    std::string_view name;
    int variables;
    Axis axis;
    int from, to;
    std::vector<int> order; ///< the origin along the moved axis of each position after the move
};

const std::vector<MoveCase> kMoveCases = {
    { "ColumnRight", 4, Axis::Column, 1, 3, { 2, 3, 1, 4 } },
    { "ColumnToTheFront", 4, Axis::Column, 4, 1, { 4, 1, 2, 3 } },
    { "ColumnsSwapWithTheirNeighbour", 4, Axis::Column, 2, 3, { 1, 3, 2, 4 } },
    { "LastOfEightColumnsToTheFront", 5, Axis::Column, 8, 1, { 8, 1, 2, 3, 4, 5, 6, 7 } },
    { "ColumnsOfTwoVariables", 2, Axis::Column, 2, 1, { 2, 1 } },
    { "RowDownToTheEnd", 4, Axis::Row, 1, 4, { 2, 3, 4, 1 } },
    { "RowUp", 4, Axis::Row, 3, 2, { 1, 3, 2, 4 } },
    { "RowOfAThreeVariableMap", 3, Axis::Row, 2, 1, { 2, 1 } },
};

class MoveTest : public ::testing::TestWithParam<MoveCase> { };

TEST_P(MoveTest, TextsFollowTheirColumnOrRow)
{
    const MoveCase& c = GetParam();
    MovesFixture f(c.variables);
    const TTesselGrid& grid = f.map.grid;
    ASSERT_TRUE(f.move(c.axis, c.from, c.to));
    EXPECT_EQ(f.observer.repaints, 1);
    for (int col = 1; col <= grid.DataColumns(); ++col) {
        for (int row = 1; row <= grid.DataRows(); ++row) {
            const std::string expected
                = c.axis == Axis::Column ? origin(c.order[col - 1], row) : origin(col, c.order[row - 1]);
            EXPECT_EQ(grid.Cells(col, row), expected) << "cell " << col << "/" << row;
        }
    }
    EXPECT_EQ(grid.Cells(grid.DataColumns() + 1, 1), "outside");
    EXPECT_EQ(grid.Cells(1, grid.DataRows() + 1), "below");
}

INSTANTIATE_TEST_SUITE_P(TesselGridMoves, MoveTest, ::testing::ValuesIn(kMoveCases),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    std::string_view name;
    Axis axis;
    int from, to;
};

TEST(TesselGridMoves, MovesOntoItselfOrOffTheDataCellsChangeNothing)
{
    // A 3-variable map: 4 data columns, 2 data rows.
    const RefusedCase cases[] = {
        { "SameColumn", Axis::Column, 2, 2 },
        { "LabelColumn", Axis::Column, 0, 2 },
        { "PastTheLastColumn", Axis::Column, 2, 5 },
        { "NegativeColumn", Axis::Column, -1, 1 },
        { "SameRow", Axis::Row, 1, 1 },
        { "LabelRow", Axis::Row, 1, 0 },
        { "PastTheLastRow", Axis::Row, 3, 1 },
        { "RowNumberOfAColumn", Axis::Row, 1, 4 },
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        MovesFixture f(3);
        EXPECT_FALSE(f.move(c.axis, c.from, c.to));
        EXPECT_EQ(f.observer.repaints, 0);
        for (int col = 1; col <= 4; ++col) {
            for (int row = 1; row <= 2; ++row)
                EXPECT_EQ(f.map.grid.Cells(col, row), origin(col, row));
        }
    }
}

TEST(TesselGridMoves, AMoveAndItsReverseGiveTheMapBack)
{
    MovesFixture f(6);
    const MapSnapshot before = f.map.grid.Snapshot();
    ASSERT_TRUE(f.map.grid.MoveColumn(7, 2));
    ASSERT_TRUE(f.map.grid.MoveRow(1, 8));
    EXPECT_NE(f.map.grid.Snapshot().cells, before.cells);
    ASSERT_TRUE(f.map.grid.MoveRow(8, 1));
    ASSERT_TRUE(f.map.grid.MoveColumn(2, 7));
    EXPECT_EQ(f.map.grid.Snapshot().cells, before.cells);
}

} // namespace
} // namespace tessel::testing
