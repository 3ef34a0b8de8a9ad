// The truth table and the map: the writing of the first function column into
// the map, and the check before the table opens.
#include "grid/TruthTableFill.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace tessel::testing {
namespace {

// --- writing into the map -----------------------------------------------------------

TEST(FillTesselCard, TwoVariablesWriteSetsInRowOrder)
{
    TestMap map(2);
    TTruthTable table;
    ASSERT_TRUE(prepareTruthTable(table, map.grid));
    const std::vector<std::string> values = { "1", "0", "*", "1" };
    for (int k = 1; k <= 4; ++k)
        table.SetCell(2, k, values[k - 1]);
    fillFromTruthTable(table, map.grid);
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
        fillFromTruthTable(table, map.grid);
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
    fillFromTruthTable(table, map.grid);
    for (int m = 0; m < 8; ++m)
        EXPECT_EQ(map.grid.CellOfSet(m), "");
}

TEST(FillTesselCard, FunctionTextIsWrittenUnchecked)
{
    TestMap map(2);
    TTruthTable table;
    prepareTruthTable(table, map.grid);
    table.SetCell(2, 2, "yes");
    fillFromTruthTable(table, map.grid);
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
    fillFromTruthTable(table, map.grid);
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
    table.SetCell(1, 2, "x"); // row 2 reads "0x": no column label matches, the row is skipped
    table.SetCell(0, 4, ""); // row 4 reads "1": its one digit is both the row part and the column part
    table.SetCell(0, 3, "10"); // row 3 reads "100": row part "1", column part "0"
    fillFromTruthTable(table, map.grid);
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
            (RecordedMessage { MessageKind::Information, "Truth Table can't operate with more then 5 variables.",
                MessageButtons::Ok }));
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
