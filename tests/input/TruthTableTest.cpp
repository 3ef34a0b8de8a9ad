// The truth table model: its shape and names and the filled variable columns.
#include "input/TruthTable.h"
#include "support/FakePorts.h"

#include <gtest/gtest.h>

#include <string>

namespace tessel::testing {
namespace {

/// The variable digits of data row \a row, column 0 first.
std::string rowCode(const TTruthTable& table, int row)
{
    std::string code;
    // Stops before the function columns, which follow the variables.
    for (int c = 0; c < table.VariableCount(); ++c)
        code += table.Cells(c, row);
    return code;
}

// The table keeps plain pointers to the two fakes. They are declared before it and so destroyed
// after it, which keeps the pointers valid for the table's whole life; keep this order.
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
    // 4 variables and 1 function give 5 columns; 2^4 data rows and row 0 above them give 17 rows.
    // Data rows therefore run from 1 to 16.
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
    const std::vector<std::string> expected = { "000", "001", "010", "011", "100", "101", "110", "111" };
    // Row k holds the number k - 1 with the first variable as its highest digit: row 4 holds 3,
    // "011".
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(rowCode(table, k), expected[k - 1]) << "row " << k;
}

TEST(TruthTableShape, NamesColumnsByVariableAndFunction)
{
    TTruthTable table;
    table.SetFunctionCount(3);
    // The function count set before must survive this call: 6 + 3 columns and 64 + 1 rows.
    table.SetVariableCount(6);
    EXPECT_EQ(table.ColCount(), 9);
    EXPECT_EQ(table.RowCount(), 65);
    const std::vector<std::string> expected = { "X1", "X2", "X3", "X4", "X5", "X6", "Y1", "Y2", "Y3" };
    for (int c = 0; c < table.ColCount(); ++c)
        EXPECT_EQ(table.ColumnName(c), expected[c]);
    EXPECT_EQ(rowCode(table, 64), "111111");
}

TEST(TruthTableShape, CountsOutOfRangeShowTheMessageAndChangeNothing)
{
    // Each pair has one count out of range. A first number other than 4 picks the variable setter
    // below, otherwise the function setter is tried.
    const std::vector<std::pair<int, int>> badCounts = { { 1, 1 }, { 7, 1 }, { 0, 1 }, { 4, 0 }, { 4, 5 } };
    for (const auto& [n, f] : badCounts) {
        SCOPED_TRACE(std::to_string(n) + " variables, " + std::to_string(f) + " functions");
        TableFixture fx;
        // A mark in the function column, which would be lost if a refused call still rebuilt the
        // table.
        fx.table.SetCell(4, 1, "1");
        const bool changed = n != 4 ? fx.table.SetVariableCount(n) : fx.table.SetFunctionCount(f);
        EXPECT_FALSE(changed);
        EXPECT_EQ(fx.table.VariableCount(), 4);
        EXPECT_EQ(fx.table.FunctionCount(), 1);
        EXPECT_EQ(fx.table.Cells(4, 1), "1");
        ASSERT_EQ(fx.messages.shown.size(), 1U);
        // Both setters show the same text.
        EXPECT_EQ(fx.messages.shown[0],
            (RecordedMessage { MessageKind::Information, "Invalid number of variables", MessageButtons::Ok }));
    }
}

TEST(TruthTableFill, EmptiesTheFirstFunctionColumnOnly)
{
    TableFixture fx;
    // Columns 4 and 5 are now the two function columns.
    fx.table.SetFunctionCount(2);
    fx.table.SetCell(4, 3, "1");
    fx.table.SetCell(5, 3, "*");
    // Row 3 stands for 2, "0010", so Fill must put "0" back over this "x".
    fx.table.SetCell(0, 3, "x");
    // The setup calls may have asked for repaints already, so only the growth across Fill counts.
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
    // The limit counts characters, not bytes: each of these letters takes two bytes in UTF-8, so
    // the ten that are kept take twenty.
    table.SetColumnName(1, "ЖЖЖЖЖЖЖЖЖЖЖЖ");
    EXPECT_EQ(table.ColumnName(0), "ABCDEFGHIJ");
    EXPECT_EQ(table.ColumnName(1), "ЖЖЖЖЖЖЖЖЖЖ");
}

} // namespace
} // namespace tessel::testing
