// The map model: shape, cell store, axis tables, placement of set numbers,
// cell check, fill, clear and variable lookup.
#include "map/GrayCode.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

// Checks the map model by building a small map for each case, writing through the grid or by set
// number, and reading back cells, labels, recorded messages, result lines and repaints. Cells are
// addressed column first, with data starting at 1. A set number joins the Gray code of the row, as
// the high bits, to that of the column, and the placement, fill and refusal tests rely on this.
// Shrinking the shape hides cells without erasing them, so several tests write at four variables
// and then drop to three.
struct ShapeCase {
    int n, colVars, rowVars, width, height;
};

TEST(MapShape, EachVariableCountSplitsOntoTheAxes)
{
    // An odd count gives its extra variable to the columns, and each axis has two to the power of
    // its variables: 5 splits into 3 and 2, hence 8 columns by 4 rows.
    const ShapeCase cases[] = { { 2, 1, 1, 2, 2 }, { 3, 2, 1, 4, 2 }, { 4, 2, 2, 4, 4 }, { 5, 3, 2, 8, 4 },
        { 6, 3, 3, 8, 8 }, { 7, 4, 3, 16, 8 }, { 8, 4, 4, 16, 16 } };
    for (const auto& c : cases) {
        TestMap map(c.n);
        SCOPED_TRACE(c.n);
        EXPECT_EQ(map.grid.ColVars(), c.colVars);
        EXPECT_EQ(map.grid.RowVars(), c.rowVars);
        EXPECT_EQ(map.grid.DataColumns(), c.width);
        EXPECT_EQ(map.grid.DataRows(), c.height);
    }
}

TEST(MapShape, CountsOutsideTwoToEightAreRefusedAndChangeNothing)
{
    TestMap map(4);
    map.set({ 6 }, "1");
    // 258 is 2 modulo 256, so a count cut to one byte before the range check would pass as 2.
    for (int bad : { 1, 9, 0, -3, 258 }) {
        // One map serves every bad count, so the earlier message must go for the comparison to see
        // exactly one.
        map.messages.shown.clear();
        EXPECT_FALSE(map.grid.SetVariableCount(bad));
        EXPECT_EQ(map.messages.shown,
            (std::vector<RecordedMessage> {
                { MessageKind::Information, "Invalid number of variables", MessageButtons::Ok } }));
        EXPECT_EQ(map.grid.VariableCount(), 4);
        EXPECT_EQ(map.grid.ColumnLabel(4), "10");
        EXPECT_EQ(map.grid.CellOfSet(6), "1");
    }
}

TEST(CellStore, CellsOutsideASmallerShapeComeBackWhenItGrows)
{
    TestMap map(4);
    // Row 4 exists with four variables but not with three, which leave two rows.
    map.grid.SetCell(2, 4, "1");
    map.grid.SetVariableCount(4);
    EXPECT_EQ(map.grid.Cells(2, 4), "1");
    map.grid.SetVariableCount(3);
    EXPECT_EQ(map.grid.DataRows(), 2);
    map.grid.SetVariableCount(4);
    EXPECT_EQ(map.grid.Cells(2, 4), "1");
}

TEST(CellStore, AssigningTheCountRepaints)
{
    TestMap map(4);
    FakeObserver observer;
    map.grid.Observer = &observer;
    map.grid.SetVariableCount(4);
    map.grid.SetVariableCount(9);
    // Setting the count it already has repaints; the refused 9 does not.
    EXPECT_EQ(observer.repaints, 1);
}

TEST(AxisCodes, TablesFollowTheReflectedGrayCode)
{
    AxisCodes table;
    BuildAxisCodes(4, table);
    // Entry j is j ^ (j >> 1) in binary: j = 4 gives 4 ^ 2 = 6, "0110". The table stores eight
    // digits, hence the four zeros put in front below.
    const char* expected[] = { "0000", "0001", "0011", "0010", "0110", "0111", "0101", "0100", "1100", "1101", "1111",
        "1110", "1010", "1011", "1001", "1000" };
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ(table[j], std::string("0000") + expected[j]) << j;
    EXPECT_EQ(ByteToBits(0xA5), "10100101");
}

TEST(AxisCodes, EntriesBeyondTheTableKeepWhatTheyHeld)
{
    AxisCodes table;
    BuildAxisCodes(3, table);
    table[8] = "keep";
    // Two bits fill entries 0 to 3 only, so entry 4 still holds the code of the 3-bit build.
    BuildAxisCodes(2, table);
    EXPECT_EQ(table[8], "keep");
    EXPECT_EQ(table[4], ByteToBits(6)); // left from the 3-bit build
    // A width of 9 must leave the table alone; building it would overwrite entry 8.
    BuildAxisCodes(9, table);
    EXPECT_EQ(table[8], "keep");
}

TEST(AxisCodes, SevenVariablesLabelSixteenColumns)
{
    TestMap map(7);
    std::string labels;
    for (int c = 1; c <= 16; ++c)
        labels += map.grid.ColumnLabel(c) + " ";
    // Labels carry one digit per column variable, four here, not the eight digits of a table
    // entry.
    EXPECT_EQ(labels, "0000 0001 0011 0010 0110 0111 0101 0100 1100 1101 1111 1110 1010 1011 1001 1000 ");
}

TEST(Placement, FourVariableMapHoldsSetNumbersInGrayOrder)
{
    TestMap map(4);
    // Listed row by row as on the map. Column 3, row 2 has row code 01 and column code 11,
    // together 0111, which is 7.
    const int expected[4][4] = { { 0, 1, 3, 2 }, { 4, 5, 7, 6 }, { 12, 13, 15, 14 }, { 8, 9, 11, 10 } };
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(map.grid.Shape().setNumber(c, r), expected[r - 1][c - 1]) << c << "," << r;
}

TEST(Placement, FiveVariableCellFiveTwoHoldsFourteen)
{
    TestMap map(5);
    EXPECT_EQ(map.grid.RowLabel(2), "01");
    EXPECT_EQ(map.grid.ColumnLabel(5), "110");
    // Row code 01 followed by column code 110 reads 01110, which is 14.
    EXPECT_EQ(map.grid.Shape().setNumber(5, 2), 14);
    // columnOf() and rowOf() must invert setNumber() for each of the 32 sets.
    for (int m = 0; m < 32; ++m)
        EXPECT_EQ(map.grid.Shape().setNumber(map.grid.Shape().columnOf(m), map.grid.Shape().rowOf(m)), m);
}

TEST(ValidateCard, AcceptsTheFourValuesAndRefusesAnythingElse)
{
    for (const char* good : { "", "1", "0", "*" }) {
        TestMap map(3);
        map.fill(good);
        EXPECT_TRUE(map.grid.ValidateCard()) << good;
        EXPECT_TRUE(map.messages.shown.empty());
    }
    // The cell text must match as a whole: "10" is refused although both digits are valid alone,
    // and " 1" because blanks are not trimmed.
    for (const char* bad : { "10", " 1", "x", "-", "2", "*1", "ж" }) {
        TestMap map(3);
        // Two bad cells, yet only one message is expected.
        map.set({ 5 }, bad).set({ 6 }, "q");
        EXPECT_FALSE(map.grid.ValidateCard()) << bad;
        EXPECT_EQ(map.messages.shown,
            (std::vector<RecordedMessage> { { MessageKind::Error, "Invalid data in cell.", MessageButtons::Ok } }));
    }
}

TEST(ValidateCard, CellsOutsideTheShapeAreNotChecked)
{
    TestMap map(4);
    map.grid.SetCell(3, 4, "bad");
    map.grid.SetVariableCount(3);
    EXPECT_TRUE(map.grid.ValidateCard());
}

TEST(FillCard, WritesEveryDataCell)
{
    TestMap map(5);
    map.grid.FillCard("*");
    for (int m = 0; m < 32; ++m)
        EXPECT_EQ(map.grid.CellOfSet(m), "*");
    // Starts from a map full of *, so the empty text has to overwrite something.
    map.grid.FillCard("");
    for (int m = 0; m < 32; ++m)
        EXPECT_EQ(map.grid.CellOfSet(m), "");
}

TEST(FillCard, AsksBeforeResultsAreLostAndFillsWhateverTheAnswer)
{
    for (MessageAnswer answer : { MessageAnswer::Ok, MessageAnswer::Cancel }) {
        TestMap map(2);
        map.results.lines = { "Term (1)=\"X1\"" };
        map.messages.answers = { answer };
        map.grid.FillCard("1");
        ASSERT_EQ(map.messages.shown.size(), 1U);
        EXPECT_EQ(map.messages.shown[0],
            (RecordedMessage {
                MessageKind::Warning, "Results of analyze will be lost, Continue?", MessageButtons::OkCancel }));
        // Only OK drops the lines; the fill checked next happens after Cancel too.
        EXPECT_EQ(map.results.lines.empty(), answer == MessageAnswer::Ok);
        EXPECT_EQ(map.grid.CellOfSet(3), "1");
    }
}

TEST(FillCard, AsksNothingWithoutResultLinesOrWithoutAList)
{
    TestMap map(2);
    map.grid.FillCard("0");
    // With no list attached there are no lines to lose, and the fill must cope with the null
    // pointer.
    map.grid.ListBox = nullptr;
    map.grid.FillCard("1");
    EXPECT_TRUE(map.messages.shown.empty());
}

TEST(CleareCard, ErasesOnlyAMapLoadedFromAFile)
{
    TestMap map(4);
    // Lies beyond the 16 by 16 cells of the largest shape, so it shows whether the whole store is
    // erased or just the data cells.
    map.grid.SetCell(20, 20, "x");
    map.set({ 0 }, "1");
    map.grid.CleareCard();
    EXPECT_EQ(map.grid.Cells(20, 20), "x");
    EXPECT_EQ(map.grid.CellOfSet(0), "1");

    // Any edit of the mark matters here: with it set, the same call erases the store and then
    // resets the mark to 0.
    map.grid.FileLoaded = 2;
    map.grid.CleareCard();
    EXPECT_EQ(map.grid.Cells(20, 20), "");
    EXPECT_EQ(map.grid.CellOfSet(0), "");
    EXPECT_EQ(map.grid.FileLoaded, 0);
}

struct FindCase {
    std::string_view name;
    int variables;
    // The variable's number counted from 1, or 0 when the name is not found.
    int expected;
};

TEST(FindVariable, ComparesCaseSensitivelyByTheFirstTenCharacters)
{
    // X5 is found only when the map has five variables, and "X1 " fails because the trailing blank
    // counts.
    const FindCase cases[]
        = { { "X3", 4, 3 }, { "x3", 4, 0 }, { "X5", 4, 0 }, { "X5", 5, 5 }, { "", 4, 0 }, { "X1 ", 4, 0 } };
    for (const auto& c : cases) {
        TestMap map(c.variables);
        EXPECT_EQ(map.grid.FindVariable(c.name), c.expected) << c.name;
    }
    TestMap map(4);
    map.grid.SetVarName(2, "ABCDEFGHIJ");
    EXPECT_EQ(map.grid.FindVariable("ABCDEFGHIJKLMN"), 2);
    // These letters take two bytes each in UTF-8, so ten of them fill twenty bytes; the limit must
    // count characters, not bytes.
    map.grid.SetVarName(3, "ЖЖЖЖЖЖЖЖЖЖ");
    EXPECT_EQ(map.grid.FindVariable("ЖЖЖЖЖЖЖЖЖЖЖЖ"), 3);
}

TEST(VariablesText, NamesTheRowVariablesThenTheColumnVariables)
{
    // Each name is followed by a blank, so the text ends in one. With five variables the rows take
    // X1 and X2 and the columns the other three.
    const std::pair<int, std::string_view> cases[]
        = { { 2, "X1 \\ X2 " }, { 4, "X1 X2 \\ X3 X4 " }, { 5, "X1 X2 \\ X3 X4 X5 " }, { 6, "X1 X2 X3 \\ X4 X5 X6 " } };
    for (const auto& [n, text] : cases) {
        TestMap map(n);
        EXPECT_EQ(map.grid.VariablesText(), text);
    }
}

} // namespace
} // namespace tessel::testing
