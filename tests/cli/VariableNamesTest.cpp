// Variable names given on the command line: stored upper-cased and cut as the
// options dialog stores them, with the defaults for the names not given.
#include "cli/VariableNames.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

using Names = std::array<std::string, 8>;
// Stands in for the variables a list does not reach. These names also count in the search for
// duplicates, which is why a list of just "x3" is refused: it would clash with the default of the
// third variable.
const Names kDefaults = { "X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8" };

// ASCII letters are upper-cased and the name is cut to ten characters, not ten bytes. Eleven
// Cyrillic letters of two bytes each are cut to ten, which is 20 bytes; a cut by bytes would keep
// only five.
TEST(VariableNames, StoredNames)
{
    struct Case {
        std::string_view given;
        std::string_view stored;
    };
    const Case cases[] = {
        { "a", "A" },
        { "x1y", "X1Y" },
        { "AbCdEfGhIjKl", "ABCDEFGHIJ" },
        { "abcdefghij", "ABCDEFGHIJ" },
        { "\xD0\xB0\xD0\xB1", "\xD0\xB0\xD0\xB1" }, // Cyrillic letters stay as typed
        { "\xD0\xB0\xD0\xB1\xD0\xB2\xD0\xB3\xD0\xB4\xD0\xB5\xD0\xB6\xD0\xB7\xD0\xB8\xD0\xB9\xD0\xBA",
            "\xD0\xB0\xD0\xB1\xD0\xB2\xD0\xB3\xD0\xB4\xD0\xB5\xD0\xB6\xD0\xB7\xD0\xB8\xD0\xB9" }, // 11 letters -> 10
        { "abcdefghi\xD0\xB6z", "ABCDEFGHI\xD0\xB6" }, // the tenth character is two bytes and stays whole
        { "a_b-1", "A_B-1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.given));
        EXPECT_EQ(storedVariableName(c.given), c.stored);
    }
}

// Spaces around a name are dropped before it is stored. Three names replace the first three
// defaults and X4 to X8 stay; a list of eight leaves no default in place.
TEST(VariableNames, ListGivesTheFirstNamesAndKeepsTheRest)
{
    const auto names = variableNamesFromList(" a , b ,c", kDefaults, 8);
    ASSERT_TRUE(names) << names.error();
    EXPECT_EQ(*names, (Names { "A", "B", "C", "X4", "X5", "X6", "X7", "X8" }));

    const auto eight = variableNamesFromList("a,b,c,d,e,f,g,h", kDefaults, 8);
    ASSERT_TRUE(eight) << eight.error();
    EXPECT_EQ(*eight, (Names { "A", "B", "C", "D", "E", "F", "G", "H" }));
}

TEST(VariableNames, RefusedLists)
{
    struct Case {
        std::string_view list;
        std::string_view error;
    };
    // Duplicates are compared as stored, after the upper-casing and the cut: "abcdefghijK" and
    // "abcdefghijL" differ only in the eleventh character, so both become "ABCDEFGHIJ". Names are
    // quoted in the message as typed, but with "?" for a control character, so that the error text
    // cannot act on the terminal.
    const Case cases[] = {
        { "a,b,c,d,e,f,g,h,i", "at most 8 variable names, not 9" },
        { "", "variable name 1 is empty" },
        { "a,,c", "variable name 2 is empty" },
        { "a, ", "variable name 2 is empty" },
        { "a,A", "variables 1 and 2 would both be called \"A\"" },
        { "x3", "variables 1 and 3 would both be called \"X3\"" },
        { "abcdefghijK,abcdefghijL", "variables 1 and 2 would both be called \"ABCDEFGHIJ\"" },
        { "a,b\x1b[2J", "variable name 2 (\"b?[2J\") holds a control character" },
        { "a\nb", "variable name 1 (\"a?b\") holds a control character" },
        { "a*b", "variable name 1 (\"a*b\") holds \"*\", which formulas use as an operator" },
        { "a,b+c", "variable name 2 (\"b+c\") holds \"+\", which formulas use as an operator" },
        { "|a", "variable name 1 (\"|a\") holds \"|\", which formulas use as an operator" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list));
        const auto names = variableNamesFromList(c.list, kDefaults, 8);
        // Must stop the test here if the list was accepted, since the next line reads the error.
        ASSERT_FALSE(names);
        EXPECT_EQ(names.error(), c.error);
    }
}

} // namespace
} // namespace tessel::testing
