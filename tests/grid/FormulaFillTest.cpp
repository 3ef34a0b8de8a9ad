// Filling the map from a formula: which cells each form marks, and that no
// other cell changes.
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tessel::testing {
namespace {

/// The set numbers whose cells hold \a value.
std::set<int> setsHolding(const TTesselGrid& grid, const std::string& value)
{
    std::set<int> sets;
    // Goes by set number over the current shape only, so stored cells outside it are not counted.
    for (int m = 0; m < grid.Shape().cellCount(); ++m) {
        if (grid.CellOfSet(m) == value)
            sets.insert(m);
    }
    return sets;
}

// Both ends belong to the range: range(8, 15) gives eight numbers. A low above high gives an empty
// set.
std::set<int> range(int low, int high)
{
    std::set<int> sets;
    for (int m = low; m <= high; ++m)
        sets.insert(m);
    return sets;
}

// formulaType 0 reads the text as a DNF and writes "1"; 1 reads it as a KNF and writes "0". marked
// holds the set numbers of the cells written, with X1 as the highest bit.
struct FillCase {
    std::string_view name;
    int variables;
    std::uint8_t formulaType;
    std::string_view formula;
    std::set<int> marked;
};

// With 4 variables X1 weighs 8 and X4 weighs 1. "X1*|X3" as a DNF marks the sets with X1 = 1 and
// X3 = 0, which are 8, 9, 12 and 13. A KNF marks where a sum is 0, so "X1+|X2" needs X1 = 0 and X2
// = 1, sets 4 to 7. When a variable comes twice in a term the last literal counts: "X1*|X1" is
// read as |X1 and marks 0 to 7, not nothing.
const std::vector<FillCase> kFillCases = {
    { "DnfProduct", 4, 0, "X1*|X3", { 8, 9, 12, 13 } },
    { "DnfTwoSingleLiterals", 4, 0, "X2+X4", { 1, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15 } },
    { "KnfSum", 4, 1, "X1+|X2", { 4, 5, 6, 7 } },
    { "KnfTwoSingleLiterals", 4, 1, "X1*X2", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },
    { "DnfEveryVariable", 4, 0, "X1*X2*X3*X4", { 15 } },
    { "DnfHalfMap", 4, 0, "X1", range(8, 15) },
    { "LowerCase", 4, 0, "x1*|x3", { 8, 9, 12, 13 } },
    { "BlanksIgnored", 4, 0, " X1 * | X3 ", { 8, 9, 12, 13 } },
    { "DnfLastOccurrenceWins", 4, 0, "X1*|X1", range(0, 7) },
    { "KnfLastOccurrenceWins", 4, 1, "X1+|X1", range(8, 15) },
    { "TwoVariables", 2, 0, "|X1*X2+X1*|X2", { 1, 2 } },
    { "FiveVariablesColumnPart", 5, 0, "X3*|X4*X5", { 5, 13, 21, 29 } },
    { "EightVariablesSingleCell", 8, 1, "X1+|X2+X3+|X4+X5+|X6+X7+|X8", { 0b01010101 } },
    { "EmptyFormula", 4, 0, "", {} },
};

class FormulaFill : public ::testing::TestWithParam<FillCase> { };

TEST_P(FormulaFill, MarksExactlyTheCellsOfItsTerms)
{
    const FillCase& c = GetParam();
    TestMap map(c.variables);
    map.grid.FormulaType = c.formulaType;
    // A text that fails the check would fill nothing, so a refusal is caught here and not as a
    // puzzling list of missing cells.
    ASSERT_EQ(map.grid.ValidateFormulaString(c.formula), 0);
    map.grid.AnalyzeFormulaString(c.formula);
    const std::string value = c.formulaType == 0 ? "1" : "0";
    EXPECT_EQ(setsHolding(map.grid, value), c.marked);
    // The map starts empty, so the cells that are not marked must still be empty. This catches a
    // fill that writes some other value beside the right ones.
    EXPECT_EQ(setsHolding(map.grid, "").size(), map.grid.Shape().cellCount() - c.marked.size());
}

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaFill, ::testing::ValuesIn(kFillCases),
    [](const auto& info) { return std::string(info.param.name); });

// Cells 8 and 9 lie under the term and lose their "0" and "*"; cells 0 and 1 lie outside it and
// keep theirs.
TEST(FormulaFill, DnfOverwritesCoveredCellsAndKeepsTheRest)
{
    TestMap map(4);
    map.set({ 8 }, "0").set({ 9 }, "*").set({ 0 }, "0").set({ 1 }, "*");
    map.grid.AnalyzeFormulaString("X1*|X3");
    EXPECT_EQ(setsHolding(map.grid, "1"), (std::set<int> { 8, 9, 12, 13 }));
    EXPECT_EQ(setsHolding(map.grid, "0"), (std::set<int> { 0 }));
    EXPECT_EQ(setsHolding(map.grid, "*"), (std::set<int> { 1 }));
}

// The sum is 0 on sets 4 to 7, so the "*" in cell 4 is overwritten as well as three ones, and 16 -
// 4 = 12 ones remain.
TEST(FormulaFill, KnfWritesOnlyZeros)
{
    TestMap map(4);
    map.fill("1").set({ 4 }, "*");
    map.grid.FormulaType = 1;
    map.grid.AnalyzeFormulaString("X1+|X2");
    EXPECT_EQ(setsHolding(map.grid, "0"), (std::set<int> { 4, 5, 6, 7 }));
    EXPECT_EQ(setsHolding(map.grid, "1").size(), 12U);
    EXPECT_TRUE(setsHolding(map.grid, "*").empty());
}

// FormulaType is left at its default, so the fill writes ones although the map is set to glue
// zeros.
TEST(FormulaFill, FormulaTypeIsIndependentOfTheGlueMethod)
{
    TestMap map(4);
    map.grid.GlueMethod = gmKNF;
    map.grid.AnalyzeFormulaString("X1*X2*X3*X4");
    EXPECT_EQ(setsHolding(map.grid, "1"), (std::set<int> { 15 }));
}

// The terms overlap: X2 and |X3*X4 both cover sets 5 and 13. The whole map is compared, including
// the "0" in cell 0 that no term reaches.
TEST(FormulaFill, SecondApplicationChangesNothing)
{
    TestMap map(4);
    map.set({ 0 }, "0");
    map.grid.AnalyzeFormulaString("X2+|X3*X4");
    std::vector<std::string> first;
    for (int m = 0; m < 16; ++m)
        first.push_back(map.grid.CellOfSet(m));
    map.grid.AnalyzeFormulaString("X2+|X3*X4");
    for (int m = 0; m < 16; ++m)
        EXPECT_EQ(map.grid.CellOfSet(m), first[m]) << "set " << m;
}

// Each text gets a fresh map, so cells written by one cannot hide behind another. The fill refuses
// silently: no message is shown.
TEST(FormulaFill, TextThatFailsTheCheckWritesNothing)
{
    for (std::string_view formula : { "X1+", "X1+Q", "X5", "||X1", "   ", "X1**X2" }) {
        SCOPED_TRACE(formula);
        TestMap map(4);
        map.grid.AnalyzeFormulaString(formula);
        EXPECT_EQ(setsHolding(map.grid, "").size(), 16U);
        EXPECT_TRUE(map.messages.shown.empty());
    }
}

TEST(FormulaFill, UsesTheCurrentNames)
{
    TestMap map(3);
    map.grid.SetVarName(1, "A");
    map.grid.SetVarName(2, "B");
    map.grid.SetVarName(3, "C");
    map.grid.AnalyzeFormulaString("a*c");
    EXPECT_EQ(setsHolding(map.grid, "1"), (std::set<int> { 5, 7 }));
    // X1 is no longer a name once variable 1 is called A. Had it still been read, sets 4 to 7
    // would hold ones and the count would be 4, not 2.
    map.grid.AnalyzeFormulaString("X1");
    EXPECT_EQ(setsHolding(map.grid, "1").size(), 2U);
}

// Column 5 lies outside even the 4-variable map, and column 3 drops out when the count falls to 2.
// The fill must touch neither, only sets 2 and 3 of the small map.
TEST(FormulaFill, CellsOutsideTheShapeKeepTheirValues)
{
    TestMap map(4);
    map.grid.SetCell(5, 1, "x");
    map.grid.SetVariableCount(2);
    map.grid.AnalyzeFormulaString("X1");
    EXPECT_EQ(map.grid.Cells(5, 1), "x");
    EXPECT_EQ(map.grid.Cells(3, 2), "");
    EXPECT_EQ(setsHolding(map.grid, "1"), (std::set<int> { 2, 3 }));
}

} // namespace
} // namespace tessel::testing
