// The rules every variable name follows, and the axis labels beside them.
#include "map/VarNames.h"
#include "map/GrayCode.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace tessel::testing {
namespace {

TEST(VarNames, OnlyTheMapsOwnVariablesMustDiffer)
{
    VarNames names = defaultVariableNames();
    // Names are indexed from 1. Variables 1 and 2 swap their default names, which leaves them
    // different from each other.
    names[1] = "X2";
    names[2] = "X1";
    names[3] = "X4"; // as variable 4 is still called
    struct Case {
        int variableCount;
        std::optional<std::pair<int, int>> clash;
    };
    // The clash of 3 and 4 exists only once the map has a fourth variable; with 3 variables the
    // name in slot 4 is ignored.
    const Case cases[] = { { 3, std::nullopt }, { 4, std::pair { 3, 4 } }, { 8, std::pair { 3, 4 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variableCount);
        EXPECT_EQ(sameNamedVariables(names, c.variableCount), c.clash);
    }
    EXPECT_EQ(sameNamedVariables(defaultVariableNames(), 8), std::nullopt);
}

TEST(VarNames, EverySameNamedPairIsListedInOrder)
{
    using Pairs = std::vector<std::pair<int, int>>;
    struct Case {
        std::string_view name;
        std::array<std::string_view, 8> names;
        int variableCount;
        Pairs pairs;
    };
    // Pairs hold variable numbers from 1, the smaller first, sorted by the first and then by the
    // second. Equal names at 1, 3 and 5 give (1,3), (1,5) and (3,5). Letter case and a trailing
    // blank make names differ, and two empty names are equal.
    const Case cases[] = {
        { "Distinct", { "A", "B", "C", "D", "E", "F", "G", "H" }, 8, {} },
        { "ThreeEqualGiveThreePairs", { "A", "B", "A", "D", "A", "F", "G", "H" }, 8, { { 1, 3 }, { 1, 5 }, { 3, 5 } } },
        { "TwoEmptyNamesArePairToo", { "A", "", "C", "", "E", "F", "G", "H" }, 8, { { 2, 4 } } },
        { "TwoPairsByFirstThenSecond", { "A", "B", "B", "A", "E", "F", "G", "H" }, 8, { { 1, 4 }, { 2, 3 } } },
        { "ComparedExactly", { "a", "A", "ab ", "ab", "E", "F", "G", "H" }, 8, {} },
        { "OnlyTheMapsOwnVariables", { "A", "B", "C", "A", "B", "F", "G", "H" }, 3, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VarNames names;
        for (std::size_t i = 0; i < c.names.size(); ++i)
            names[i + 1] = std::string(c.names[i]);
        EXPECT_EQ(sameNamedPairs(names, c.variableCount), c.pairs);
        // The single-clash call must agree with the full list: its answer is the first pair, or
        // nothing when there is none.
        const auto first = c.pairs.empty() ? std::nullopt : std::optional(c.pairs.front());
        EXPECT_EQ(sameNamedVariables(names, c.variableCount), first);
    }
}

TEST(VarNames, ANameHoldsNoControlCharacterAndNoOperator)
{
    struct Case {
        std::string_view name;
        std::optional<std::string> fault;
    };
    // The fault reads as the end of a sentence that starts with the name. An operator is refused
    // wherever it stands in the name, at the start, in the middle or at the end.
    const Case cases[] = {
        { "X1", std::nullopt },
        { "A B", std::nullopt }, // blanks are the formula's business, which drops them
        { "\xD0\x96", std::nullopt },
        { "", "is empty" },
        { "A\x1b", "holds a control character" },
        { "A\x7f", "holds a control character" },
        { "\xC2\x9B"
          "2J",
            "holds a control character" }, // C1 control sequence introducer
        { "A*B", "holds \"*\", which formulas use as an operator" },
        { "C+", "holds \"+\", which formulas use as an operator" },
        { "|D", "holds \"|\", which formulas use as an operator" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(variableNameFault(c.name), c.fault);
    }
}

TEST(VarNames, HintTextSplitsTheAxes)
{
    // The names before the backslash belong to the rows, those after it to the columns. An odd
    // count gives the extra variable to the columns: 3 splits into 1 and 2. A blank follows every
    // name, the last one included.
    EXPECT_EQ(variablesText(defaultVariableNames(), 4), "X1 X2 \\ X3 X4 ");
    EXPECT_EQ(variablesText(defaultVariableNames(), 3), "X1 \\ X2 X3 ");
}

TEST(AxisLabels, MatchTheAxisTables)
{
    // Four digits an axis are enough for 8 variables, and an axis of n digits has 2^n positions.
    // The table keeps its codes at the right end of eight characters, so for 2 digits the
    // comparison starts at index 6.
    for (int digits = 1; digits <= 4; ++digits) {
        AxisCodes table;
        BuildAxisCodes(digits, table);
        for (int j = 0; j < (1 << digits); ++j)
            EXPECT_EQ(axisLabel(j, digits), table[j].substr(8 - digits)) << digits << " digits, position " << j;
    }
}

} // namespace
} // namespace tessel::testing
