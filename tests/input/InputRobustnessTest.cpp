// Garbage and very long texts reach the input parsers from dialogs and the
// command line: they must give an answer, never a crash or a stray write.
#include "input/Expression.h"
#include "input/FormulaParser.h"
#include "input/SetList.h"
#include "map/Utf8Text.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tessel::testing {
namespace {

// Feeds random and very long texts to the set list, formula and expression readers and checks only
// what must hold for any input: ranges and positions stay within bounds, and cells hold nothing
// but known values. A second test builds long valid texts and checks that they are read to their
// end. Random texts come from raw bytes or from alphabets close to each syntax, which get further
// into the readers.
std::string randomBytes(std::mt19937& random, std::size_t length, std::string_view alphabet = {})
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        const int b = byte(random);
        text += alphabet.empty() ? static_cast<char>(b) : alphabet[b % alphabet.size()];
    }
    return text;
}

TEST(InputRobustness, RandomTextNeverBreaksTheParsersOrTheMap)
{
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(7);
    const std::vector<std::string_view> alphabets
        = { "", "0123456789-, ", "X12345678|+* x", "|+*", "X1 ()!~'|&^+*01notandxor\t" };
    for (std::string_view alphabet : alphabets) {
        for (std::size_t length : { 0U, 1U, 3U, 40U, 300U, 10000U }) {
            TestMap map(8);
            const std::string text = randomBytes(random, length, alphabet);
            const auto ranges = parseSetList(text, 8);
            if (ranges) {
                for (const SetRange& r : ranges.value())
                    EXPECT_TRUE(r.low >= 0 && r.low <= r.high && r.high <= 255);
            }
            map.grid.AnalyzeWorkString(text, '*');
            const int position = map.grid.ValidateFormulaString(text);
            EXPECT_GE(position, 0);
            // One past the end is allowed, for an operand missing after a last operator.
            EXPECT_LE(position, static_cast<int>(text.size()) + 1);
            map.grid.AnalyzeFormulaString(text);
            map.grid.FormulaType = 1;
            map.grid.AnalyzeFormulaString(text);
            if (const ExpressionReading reading = map.grid.FillFromExpression(text); !reading.ok()) {
                EXPECT_GE(reading.error->position, 1);
                EXPECT_LE(reading.error->position, utf8Length(text) + 1);
            }
            for (int m = 0; m < 256; ++m) {
                const std::string& v = map.grid.CellOfSet(m);
                EXPECT_TRUE(v.empty() || v == "*" || v == "1" || v == "0") << v;
            }
        }
    }
}

TEST(InputRobustness, LongValidInputsAreReadWhole)
{
    std::string list;
    // The names run from X1 to X8 and a "+" closes each group of eight. 2000 is 250 whole groups,
    // so the text ends in "+" and needs the final X8.
    std::string formula;
    for (int i = 0; i < 2000; ++i) {
        list += std::to_string(i % 256) + ",";
        formula += "|X" + std::to_string(i % 8 + 1) + (i % 8 == 7 ? "+" : "*");
    }
    formula += "X8";
    ASSERT_GE(list.size(), 7000U);
    ASSERT_GE(formula.size(), 7000U);

    TestMap map(8);
    EXPECT_TRUE(map.grid.AnalyzeWorkString(list, '*'));
    for (int m = 0; m < 256; ++m)
        EXPECT_EQ(map.grid.CellOfSet(m), "*");
    ASSERT_EQ(map.grid.ValidateFormulaString(formula), 0);
    map.grid.AnalyzeFormulaString(formula);
    // The products are |X1*...*|X8 (set 0) and, last, X8 alone (the odd sets).
    EXPECT_EQ(map.grid.CellOfSet(0), "1");
    EXPECT_EQ(map.grid.CellOfSet(1), "1");
    // Set 2 has X7 = 1 and X8 = 0, so neither product holds there and the cell keeps the "*" from
    // the list.
    EXPECT_EQ(map.grid.CellOfSet(2), "*");
}

} // namespace
} // namespace tessel::testing
