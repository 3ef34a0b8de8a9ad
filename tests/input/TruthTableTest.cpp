// The truth table model: its shape and names, the filled variable columns, the
// writing of the first function column into the map, and the opening check.
#include "input/TruthTable.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace tessel::testing {
namespace {

/// The variable digits of data row \a row, column 0 first.
std::string rowCode(const TTruthTable& table, int row)
{
    std::string code;
    for (int c = 0; c < table.VariableCount(); ++c)
        code += table.Cells(c, row);
    return code;
}

struct TableFixture {
    FakeMessages messages;
    FakeObserver observer;
    TTruthTable table;

    TableFixture()
    {
        table.Messages = &messages;
        table.Observer = &observer;
    }
};

TEST(TruthTableShape, StartsWithFourVariablesAndOneFunction)
{
    TTruthTable table;
    EXPECT_EQ(table.VariableCount(), 4);
    EXPECT_EQ(table.FunctionCount(), 1);
    EXPECT_EQ(table.ColCount(), 5);
    EXPECT_EQ(table.RowCount(), 17);
    EXPECT_EQ(rowCode(table, 1), "0000");
    EXPECT_EQ(rowCode(table, 16), "1111");
    EXPECT_EQ(table.ColumnName(0), "X1");
    EXPECT_EQ(table.ColumnName(4), "Y1");
}

TEST(TruthTableShape, RowsReadTheirNumberInBase2)
{
    TTruthTable table;
    table.SetVariableCount(3);
    const std::vector<std::string> expected = {"000", "001", "010", "011", "100", "101", "110", "111"};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(rowCode(table, k), expected[k - 1]) << "row " << k;
}

TEST(TruthTableShape, NamesColumnsByVariableAndFunction)
{
    TTruthTable table;
    table.SetFunctionCount(3);
    table.SetVariableCount(6);
    EXPECT_EQ(table.ColCount(), 9);
    EXPECT_EQ(table.RowCount(), 65);
    const std::vector<std::string> expected = {"X1", "X2", "X3", "X4", "X5", "X6", "Y1", "Y2", "Y3"};
    for (int c = 0; c < table.ColCount(); ++c)
        EXPECT_EQ(table.ColumnName(c), expected[c]);
    EXPECT_EQ(rowCode(table, 64), "111111");
}

TEST(TruthTableShape, CountsOutOfRangeShowTheMessageAndChangeNothing)
{
    const std::vector<std::pair<int, int>> badCounts = {{1, 1}, {7, 1}, {0, 1}, {4, 0}, {4, 5}};
    for (const auto& [n, f] : badCounts) {
        SCOPED_TRACE(std::to_string(n) + " variables, " + std::to_string(f) + " functions");
        TableFixture fx;
        fx.table.SetCell(4, 1, "1");
        const bool changed = n != 4 ? fx.table.SetVariableCount(n) : fx.table.SetFunctionCount(f);
        EXPECT_FALSE(changed);
        EXPECT_EQ(fx.table.VariableCount(), 4);
        EXPECT_EQ(fx.table.FunctionCount(), 1);
        EXPECT_EQ(fx.table.Cells(4, 1), "1");
        ASSERT_EQ(fx.messages.shown.size(), 1U);
        EXPECT_EQ(fx.messages.shown[0],
                  (RecordedMessage {MessageKind::Information, "Invalid number of variables", MessageButtons::Ok}));
    }
}

TEST(TruthTableFill, EmptiesTheFirstFunctionColumnOnly)
{
    TableFixture fx;
    fx.table.SetFunctionCount(2);
    fx.table.SetCell(4, 3, "1");
    fx.table.SetCell(5, 3, "*");
    fx.table.SetCell(0, 3, "x");
    const int repaintsBefore = fx.observer.repaints;
    fx.table.Fill();
    EXPECT_EQ(fx.table.Cells(4, 3), "");
    EXPECT_EQ(fx.table.Cells(5, 3), "*");
    EXPECT_EQ(fx.table.Cells(0, 3), "0");
    EXPECT_GT(fx.observer.repaints, repaintsBefore);
}

TEST(TruthTableNames, AreCutToTenCharacters)
{
    TTruthTable table;
    table.SetColumnName(0, "ABCDEFGHIJKLMN");
    table.SetColumnName(1, "ЖЖЖЖЖЖЖЖЖЖЖЖ");
    EXPECT_EQ(table.ColumnName(0), "ABCDEFGHIJ");
    EXPECT_EQ(table.ColumnName(1), "ЖЖЖЖЖЖЖЖЖЖ");
}

// --- writing into the map -----------------------------------------------------------

TEST(FillTesselCard, TwoVariablesWriteSetsInRowOrder)
{
    TestMap map(2);
    TTruthTable table;
    ASSERT_TRUE(prepareTruthTable(table, map.grid));
    const std::vector<std::string> values = {"1", "0", "*", "1"};
    for (int k = 1; k <= 4; ++k)
        table.SetCell(2, k, values[k - 1]);
    table.FillTesselCard(map.grid);
    for (int m = 0; m < 4; ++m)
        EXPECT_EQ(map.grid.CellOfSet(m), values[m]) << "set " << m;
}

TEST(FillTesselCard, EveryRowReachesTheCellOfItsSetNumber)
{
    for (int n = 2; n <= 5; ++n) {
        SCOPED_TRACE(std::to_string(n) + " variables");
        TestMap map(n);
        TTruthTable table;
        ASSERT_TRUE(prepareTruthTable(table, map.grid));
        for (int k = 1; k < table.RowCount(); ++k)
            table.SetCell(n, k, std::to_string(k - 1));
        table.FillTesselCard(map.grid);
        for (int m = 0; m < (1 << n); ++m)
            EXPECT_EQ(map.grid.CellOfSet(m), std::to_string(m));
    }
}

TEST(FillTesselCard, EmptyFunctionColumnEmptiesTheMap)
{
    TestMap map(3);
    map.fill("1");
    TTruthTable table;
    prepareTruthTable(table, map.grid);
    table.FillTesselCard(map.grid);
    for (int m = 0; m < 8; ++m)
        EXPECT_EQ(map.grid.CellOfSet(m), "");
}

TEST(FillTesselCard, FunctionTextIsWrittenUnchecked)
{
    TestMap map(2);
    TTruthTable table;
    prepareTruthTable(table, map.grid);
    table.SetCell(2, 2, "yes");
    table.FillTesselCard(map.grid);
    EXPECT_EQ(map.grid.CellOfSet(1), "yes");
}

TEST(FillTesselCard, EditedVariableDigitsNameAnotherCell)
{
    TestMap map(2);
    map.fill("0");
    TTruthTable table;
    prepareTruthTable(table, map.grid);
    table.SetCell(0, 1, "1"); // row 1 now reads 10: set 2
    table.SetCell(2, 1, "*");
    table.SetCell(2, 3, "1"); // row 3 writes set 2 again, later
    table.FillTesselCard(map.grid);
    EXPECT_EQ(map.grid.CellOfSet(0), "0");
    EXPECT_EQ(map.grid.CellOfSet(2), "1");
}

TEST(FillTesselCard, RowsAreReadByTheirFirstAndLastDigits)
{
    TestMap map(2);
    map.fill("0");
    TTruthTable table;
    prepareTruthTable(table, map.grid);
    for (int k = 1; k <= 4; ++k)
        table.SetCell(2, k, std::to_string(k));
    table.SetCell(1, 2, "x");  // row 2 reads "0x": no column label matches, the row is skipped
    table.SetCell(0, 4, "");   // row 4 reads "1": its one digit is both the row part and the column part
    table.SetCell(0, 3, "10"); // row 3 reads "100": row part "1", column part "0"
    table.FillTesselCard(map.grid);
    EXPECT_EQ(map.grid.CellOfSet(0), "1");
    EXPECT_EQ(map.grid.CellOfSet(1), "0");
    EXPECT_EQ(map.grid.CellOfSet(2), "3");
    EXPECT_EQ(map.grid.CellOfSet(3), "4");
}

// --- opening from the main window -----------------------------------------------------

TEST(PrepareTruthTable, RefusesMapsOfMoreThanFiveVariables)
{
    for (int n = 6; n <= 8; ++n) {
        TestMap map(n);
        TTruthTable table;
        EXPECT_FALSE(prepareTruthTable(table, map.grid));
        EXPECT_EQ(table.VariableCount(), 4);
        ASSERT_EQ(map.messages.shown.size(), 1U);
        EXPECT_EQ(map.messages.shown[0],
                  (RecordedMessage {MessageKind::Information, "Truth Table can't operate with more then 5 variables.",
                                    MessageButtons::Ok}));
    }
}

TEST(PrepareTruthTable, RebuildsTheTableWithTheMapsNames)
{
    TestMap map(5);
    map.grid.SetVarName(2, "B");
    map.grid.SetVarName(5, "ЭТО_ДЛИННОЕ_ИМЯ");
    TTruthTable table;
    table.SetCell(5, 1, "1"); // typed at an earlier opening
    ASSERT_TRUE(prepareTruthTable(table, map.grid));
    EXPECT_EQ(table.VariableCount(), 5);
    EXPECT_EQ(table.RowCount(), 33);
    EXPECT_EQ(table.ColumnName(0), "X1");
    EXPECT_EQ(table.ColumnName(1), "B");
    EXPECT_EQ(table.ColumnName(4), "ЭТО_ДЛИННО");
    EXPECT_EQ(table.ColumnName(5), "Y1");
    EXPECT_EQ(table.Cells(5, 1), "");
    EXPECT_TRUE(map.messages.shown.empty());
}

} // namespace
} // namespace tessel::testing
