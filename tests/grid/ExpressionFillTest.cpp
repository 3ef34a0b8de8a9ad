// Filling the map from an expression: the whole map becomes the function,
// with the map's own names and variable count, and a refused text leaves
// every cell as it was.
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace tessel::testing {
namespace {

/// The texts of cells 0 to 2^n - 1, joined by ",".
std::string cellTexts(const TTesselGrid& grid)
{
    std::string texts;
    for (int m = 0; m < grid.Shape().cellCount(); ++m)
        texts += (m == 0 ? "" : ",") + grid.CellOfSet(m);
    return texts;
}

/// A map of 3 variables named A, B and C with a cell of every kind.
void abcMap(TestMap& test)
{
    test.grid.SetVarName(1, "A");
    test.grid.SetVarName(2, "B");
    test.grid.SetVarName(3, "C");
    test.set({ 0 }, "0").set({ 4 }, "*").set({ 5 }, "1");
}

TEST(ExpressionFill, WritesOneWhereItHoldsAndZeroInEveryOtherCell)
{
    TestMap test(3);
    abcMap(test);
    FakeObserver observer;
    test.grid.Observer = &observer;
    const ExpressionReading filled = test.grid.FillFromExpression("A(B+C)'");
    ASSERT_TRUE(filled.ok());
    EXPECT_EQ(filled.cells, CellSet::single(4));
    EXPECT_EQ(cellTexts(test.grid), "0,0,0,0,1,0,0,0");
    EXPECT_EQ(observer.repaints, 1);
    EXPECT_TRUE(test.messages.shown.empty());
}

TEST(ExpressionFill, AnErrorChangesNothing)
{
    TestMap test(3);
    abcMap(test);
    FakeObserver observer;
    test.grid.Observer = &observer;
    const std::string before = cellTexts(test.grid);
    const std::size_t steps = test.grid.History().undoCount();
    const ExpressionReading refused = test.grid.FillFromExpression("A(B+C");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(*refused.error, (ExpressionError { 6, ExpressionErrorKind::ExpectedClose, "" }));
    EXPECT_EQ(cellTexts(test.grid), before);
    EXPECT_EQ(test.grid.History().undoCount(), steps);
    EXPECT_EQ(observer.repaints, 0);
    EXPECT_TRUE(test.messages.shown.empty());
}

TEST(ExpressionFill, ReadsWithTheNamesAndTheVariableCountOfTheMap)
{
    TestMap test(2);
    const std::size_t steps = test.grid.History().undoCount();
    EXPECT_EQ(test.grid.ReadExpression("X1 + X3").error->kind, ExpressionErrorKind::UnknownVariable);
    ASSERT_TRUE(test.grid.SetVariableCount(3));
    const std::size_t stepsAfterReshape = test.grid.History().undoCount();
    EXPECT_EQ(test.grid.ReadExpression("X1 + X3").cells, CellSet::fromWords({ 0b11111010, 0, 0, 0 }));
    test.grid.SetVarName(1, "Ж");
    EXPECT_FALSE(test.grid.ReadExpression("X1").ok());
    EXPECT_EQ(test.grid.ReadExpression("Ж ⊕ X2").cells, CellSet::fromWords({ 0b00111100, 0, 0, 0 }));
    // Reading alone writes nothing.
    EXPECT_EQ(cellTexts(test.grid), ",,,,,,,");
    EXPECT_EQ(stepsAfterReshape, steps + 1);
    EXPECT_EQ(test.grid.History().undoCount(), stepsAfterReshape);
}

// Eight variables spread over 16 columns and 16 rows: every set number must reach its own cell.
TEST(ExpressionFill, EveryCellOfTheLargestMapGetsItsValue)
{
    TestMap test(8);
    ASSERT_TRUE(test.grid.FillFromExpression("X1 ^ X3 ^ X8").ok());
    for (int m = 0; m < 256; ++m) {
        const bool holds = (((m >> 7) ^ (m >> 5) ^ m) & 1) != 0;
        ASSERT_EQ(test.grid.CellOfSet(m), holds ? "1" : "0") << m;
    }
}

} // namespace
} // namespace tessel::testing
