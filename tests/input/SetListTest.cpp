// Set lists: the lenient reading of items and ranges, and how the map applies a list.
#include "input/SetList.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace tessel::testing {
namespace {

using Ranges = std::vector<SetRange>;

// One row of the table test. The list is read for a map of the given number of variables, whose
// set numbers run from 0 to 2^variables - 1. The name ends up in the generated test name, so it
// must be unique and made of letters, digits or underscores.
struct ListCase {
    std::string_view name;
    int variables;
    std::string_view list;
    // Both bounds are inclusive with the lower one first; a single number is a range with equal
    // bounds.
    Ranges expected;
};

// An item that leaves the map is dropped whole while the rest of the list still counts: with 4
// variables "10-16,0" loses 10-16, as 16 is past 15, and keeps 0. An item splits at its first
// dash, so "1--3" has the high text "-3", which reads -3 and puts the range below 0, while "1---3"
// has "--3", which reads 0 and gives 0-1.
const std::vector<ListCase> kListCases = {
    { "SingleNumbersAndRange", 3, "1,2,4-5", { { 1, 1 }, { 2, 2 }, { 4, 5 } } },
    { "TrailingComma", 4, "3,", { { 3, 3 } } },
    { "EmptyItemBetween", 4, "3,,5", { { 3, 3 }, { 5, 5 } } },
    { "LeadingComma", 4, ",7", { { 7, 7 } } },
    { "BlanksAroundComma", 4, "1 , 2", { { 1, 1 }, { 2, 2 } } },
    { "BlanksInsideNumber", 4, " 1 2 ", { { 12, 12 } } },
    { "EmptyList", 4, "", {} },
    { "OnlyBlanks", 4, "   ", {} },
    { "OnlyCommas", 4, ",,,", {} },
    { "HighToLowIsSwapped", 4, "7-3", { { 3, 7 } } },
    { "NineToTwo", 4, "9-2", { { 2, 9 } } },
    { "EmptyLowReadsZero", 4, "-5", { { 0, 5 } } },
    { "EmptyHighReadsZeroThenSwapped", 4, "5-", { { 0, 5 } } },
    { "LoneDash", 4, "-", { { 0, 0 } } },
    { "HighTextCutAtItsFirstNonDigit", 4, "2-4-6", { { 2, 4 } } },
    { "NegativeHighBoundSkipsItem", 4, "1--3,6", { { 6, 6 } } },
    { "DashDashDigitsReadZero", 4, "1---3", { { 0, 1 } } },
    { "LargestSetNumber", 4, "15", { { 15, 15 } } },
    { "OnePastLargestSkipped", 4, "16", {} },
    { "RangeLeavingMapSkippedWhole", 4, "10-16,0", { { 0, 0 } } },
    { "FarOutsideSkipped", 4, "300", {} },
    { "WholeEightVariableMap", 8, "0-255", { { 0, 255 } } },
    { "OutsideEightVariableMap", 8, "256", {} },
    { "TwoVariableRangeEdge", 2, "0-3,4", { { 0, 3 } } },
    { "LeadingZeros", 4, "0007", { { 7, 7 } } },
    { "HugeDigitStringsSaturate", 8, "99999999999999999999999999999999,1", { { 1, 1 } } },
    { "HugeHighBoundAfterEmptyLow", 8, "-99999999999999999999999,3", { { 3, 3 } } },
    { "HugeRangeSwappedStillOutside", 8, "99999999999999999999-0", {} },
    { "WriteOrderKept", 4, "9,2-3,0", { { 9, 9 }, { 2, 3 }, { 0, 0 } } },
};

class SetListReading : public ::testing::TestWithParam<ListCase> { };

TEST_P(SetListReading, GivesTheRangesInWriteOrder)
{
    const ListCase& c = GetParam();
    const auto ranges = parseSetList(c.list, c.variables);
    // Asserted, not expected, because the comparison below needs a value.
    ASSERT_TRUE(ranges.ok()) << ranges.error();
    EXPECT_EQ(ranges.value(), c.expected);
}

// The prefix makes the suite "Lists/SetListReading", which keeps it apart from the plain tests
// named SetListReading; GoogleTest refuses two fixture classes under one suite name.
INSTANTIATE_TEST_SUITE_P(Lists, SetListReading, ::testing::ValuesIn(kListCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetListReading, RefusesAnyCharacterOutsideDigitsDashAndComma)
{
    // Only the space counts as a blank: a tab or a line feed is refused, and so are bytes beyond
    // ASCII, here a two-byte Cyrillic letter.
    for (std::string_view list : { "1;2", "1,2,x", "a", "1.5", "\t1", "+3", "1,2\n", "\xD0\x96" }) {
        SCOPED_TRACE(list);
        const auto ranges = parseSetList(list, 4);
        ASSERT_FALSE(ranges.ok());
        EXPECT_EQ(ranges.error(), "Invalid symbol in string.");
    }
}

TEST(SetListReading, ListsLongerThan255CharactersAreReadWhole)
{
    std::string list;
    // 100 items of three characters and a last "200" make 303 characters and 101 items. Eight
    // variables keep 200 inside the map.
    for (int i = 0; i < 100; ++i)
        list += "10,";
    list += "200";
    ASSERT_GT(list.size(), 255U);
    const auto ranges = parseSetList(list, 8);
    ASSERT_TRUE(ranges.ok());
    ASSERT_EQ(ranges->size(), 101U);
    EXPECT_EQ(ranges->back(), (SetRange { 200, 200 }));
}

// The items the reading leaves out for lying outside the map, and only those: never an empty item, and nothing
// of a list refused for a bad character.
TEST(SetListReading, NamesTheItemsLeftOutForLyingOutsideTheMap)
{
    struct Case {
        int variables;
        std::string_view list;
        std::vector<std::string> outside;
    };
    // Items are named as written but without their blanks, so " 1 0 - 2 0 " comes back as "10-20".
    // "-" reads 0-0 and "5-" reads 0-5, both inside. "-4" on 2 variables reads 0-4, which passes
    // the last set number 3. "16,x" names nothing, because the x refuses the list as a whole.
    const Case cases[] = {
        { 4, "1,16,2-17, 1 0 - 2 0 ,,15", { "16", "2-17", "10-20" } },
        { 4, "1--3,-,5-,0-15", { "1--3" } },
        { 2, "99999999999999999999999,-4", { "99999999999999999999999", "-4" } },
        { 8, "0-255,256", { "256" } },
        { 4, "16,x", {} },
        { 4, "", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(itemsOutsideMap(c.list, c.variables), c.outside);
    }
}

TEST(SetNumberReading, FollowsTheLenientDecimalRule)
{
    const std::vector<std::pair<std::string_view, std::int64_t>> cases
        = { { "12", 12 }, { "", 0 }, { "-", 0 }, { "-7", -7 }, { "4-6", 4 }, { "--3", 0 }, { "007", 7 }, { "3x", 3 } };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(readSetNumber(text), value);
    }
    // 5000 digits fit no 64-bit number. The result must still lie beyond the largest map on the
    // side of its sign; a wrapped value could land inside and name a wrong cell.
    EXPECT_GT(readSetNumber(std::string(5000, '9')), 255);
    EXPECT_LT(readSetNumber("-" + std::string(5000, '9')), 0);
}

TEST(SetListExpansion, ListsEveryNumberInWriteOrder)
{
    // Ranges are neither sorted nor merged: 3-5 comes out before 1.
    EXPECT_EQ(expandSetRanges({ { 3, 5 }, { 1, 1 } }), (std::vector<int> { 3, 4, 5, 1 }));
}

// --- applying a list to the map ---------------------------------------------------

/// The value of every set number of the map, in set-number order.
std::vector<std::string> cellValues(const TTesselGrid& grid)
{
    std::vector<std::string> values;
    // Walks the whole map, so a comparison with the result also catches a write to a cell the list
    // does not name.
    for (int m = 0; m < grid.Shape().cellCount(); ++m)
        values.push_back(grid.CellOfSet(m));
    return values;
}

TEST(AnalyzeWorkString, WritesTheSymbolIntoNamedCellsOnly)
{
    TestMap map(3);
    // Cells 0 and 7 hold values and 3 and 6 are empty; none is in the list, so all four must come
    // back unchanged.
    map.set({ 0 }, "0").set({ 7 }, "*");
    EXPECT_TRUE(map.grid.AnalyzeWorkString("1,2,4-5", '1'));
    EXPECT_EQ(cellValues(map.grid), (std::vector<std::string> { "0", "1", "1", "", "1", "1", "", "*" }));
    EXPECT_TRUE(map.messages.shown.empty());
}

TEST(AnalyzeWorkString, PlacesSetNumbersByTheirGrayCodedRowAndColumn)
{
    // Cells takes the column first and data cells start at 1. The axis order is 00, 01, 11, 10,
    // which puts code 10 fourth and code 11 third.
    TestMap map(4);
    map.grid.AnalyzeWorkString("6", '*');
    // 6 = 01 10: second row (01), fourth column (10).
    EXPECT_EQ(map.grid.Cells(4, 2), "*");
    map.grid.AnalyzeWorkString("14", '1');
    // 14 = 11 10: third row, fourth column.
    EXPECT_EQ(map.grid.Cells(4, 3), "1");
}

TEST(AnalyzeWorkString, OverwritesExistingValues)
{
    TestMap map(2);
    map.fill("0");
    map.grid.AnalyzeWorkString("1-2", '*');
    EXPECT_EQ(cellValues(map.grid), (std::vector<std::string> { "0", "*", "*", "0" }));
}

TEST(AnalyzeWorkString, BadCharacterShowsOneMessageAndWritesNothing)
{
    TestMap map(4);
    // The list starts with a valid 1, so this "0" would turn into "1" if items were written before
    // the whole list had been checked.
    map.set({ 1 }, "0");
    const auto before = cellValues(map.grid);
    EXPECT_FALSE(map.grid.AnalyzeWorkString("1;2;x", '1'));
    EXPECT_EQ(cellValues(map.grid), before);
    // The list holds three bad characters, yet one message is shown.
    ASSERT_EQ(map.messages.shown.size(), 1U);
    EXPECT_EQ(map.messages.shown[0],
        (RecordedMessage { MessageKind::Information, "Invalid symbol in string.", MessageButtons::Ok }));
}

TEST(AnalyzeWorkString, EightVariableRangeFillsTheWholeMap)
{
    TestMap map(8);
    // 256 is left out without failing the list.
    map.grid.AnalyzeWorkString("0-255,256", '1');
    EXPECT_EQ(cellValues(map.grid), std::vector<std::string>(256, "1"));
}

TEST(AnalyzeWorkString, EmptyListPassesAndWritesNothing)
{
    TestMap map(4);
    // An empty list is a success that names no cell, not an error.
    EXPECT_TRUE(map.grid.AnalyzeWorkString("", '1'));
    EXPECT_EQ(cellValues(map.grid), std::vector<std::string>(16, ""));
    EXPECT_TRUE(map.messages.shown.empty());
}

TEST(AnalyzeWorkString, CellsOutsideTheShapeAreNeverTouched)
{
    TestMap map(2);
    map.grid.AnalyzeWorkString("0-3", '1');
    EXPECT_EQ(cellValues(map.grid), std::vector<std::string>(4, "1"));
    // A 2-variable map has 2 x 2 data cells; nothing else of the store changes.
    EXPECT_EQ(map.grid.Cells(3, 1), "");
    EXPECT_EQ(map.grid.Cells(1, 3), "");
    EXPECT_EQ(map.grid.Cells(0, 0), "");
}

} // namespace
} // namespace tessel::testing
