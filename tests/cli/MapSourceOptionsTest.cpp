// tessel-cli maps built on the command line: --vars, set lists and formulas,
// alone and on top of a map file, with the errors each can give.
#include "cli/CliRun.h"
#include "storage/TempFolder.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

using Args = std::vector<std::string>;
using Lines = std::vector<std::string>;

// Ends the message of each usage error, status 2. Errors in the input itself, status 1, come
// without it, as kErrorCases shows.
const std::string kHint = "Run \"tessel-cli --help\" for the commands and options.\n";

TEST(CliMapSources, SetListsGiveTheWorkedExample)
{
    // X1 is the highest bit of a set's number and X4 the lowest. Sets 5, 7, 13 and 15 have X2 and
    // X4 at 1 and give the first term; 0, 2, 8 and 10 have both at 0 and give the second.
    const CliRun run({ "analyze", "--vars", "4", "--ones", "0,2,5,7,8,10,13,15", "--zeros", "1,3,4,6,9,11,12,14" });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(linesOf(run.out), (Lines { R"(Term (1)="X2*X4")", R"(Term (2)="|X2*|X4")" }));
    EXPECT_EQ(run.err, "information: Analyze Complete.\n");
}

// One command line and the formula it should print. The name becomes part of the test's name, so
// it must be unique and hold only letters, digits and underscores.
struct SourceCase {
    std::string_view name;
    Args args; ///< after "analyze --formula"
    std::string formula;
};

// Edits apply in a fixed order, each overwriting the cells it names: ones, zeros, don't-cares,
// formula, expression. ZeroListOverridesOnes sets 0 to 3 to "1" and then 1 to 3 to "0", so only
// set 0 is left: |X1*|X2. LaterListWins ends with "1" on 0 to 2 and "*" on 3; one group covers the
// whole map, its term has no variable, and the line is empty. In DontCaresJoinGroups set 0 grows
// over 1 to 3 into |X1.
const std::vector<SourceCase> kSourceCases = {
    { "EmptyMapHasNoTerm", { "--vars", "3" }, "" },
    { "OnesOnly", { "--vars", "3", "--ones", "4-7" }, "X1" },
    { "LaterListWins", { "--vars", "2", "--ones", "0-3", "--zeros", "3", "--dc", "3" }, "" },
    { "ZeroListOverridesOnes", { "--vars", "2", "--ones", "0-3", "--zeros", "1-3" }, "|X1*|X2" },
    { "DontCaresJoinGroups", { "--vars", "3", "--ones", "0", "--dc", "1-3" }, "|X1" },
    { "DnfFormula", { "--vars", "4", "--dnf", "x1*|x3" }, "X1*|X3" },
    { "KnfFormulaWritesZeros", { "--vars", "4", "--method", "knf", "--knf", "X1+|X2" }, "X1+|X2" },
    { "FormulaAfterLists", { "--vars", "3", "--zeros", "0-7", "--dnf", "X1*X2*X3" }, "X1*X2*X3" },
    { "NamesBeforeFormula", { "--vars", "2", "--names", "a,b", "--dnf", "A*|b" }, "A*|B" },
    // Variable 4 keeps its default name X4, but a map of 3 variables has no variable 4 to clash with.
    { "NamesOfAbsentVariables_BUG", { "--vars", "3", "--names", "X2,X1,X4", "--dnf", "X4*|X1" }, "|X1*X4" },
    { "OptionsInAnyOrder", { "--ones", "1", "--vars", "2", "--zeros", "0,2,3" }, "|X1*X2" },
    { "Expression", { "--vars", "3", "--names", "A,B,C", "--expr", "A(B+C)'" }, "A*|B*|C" },
    // The expression comes last and writes every cell, whatever the lists and the formula wrote.
    { "ExpressionAfterListsAndFormula", { "--expr", "X1 & X3", "--vars", "3", "--dc", "0-7", "--dnf", "X2" }, "X1*X3" },
    { "ExpressionForAProductOfSums", { "--vars", "3", "--method", "knf", "--expr", "¬(¬X1 ∧ X2) ⊕ 0" }, "X1+|X2" },
};

class CliMapSource : public ::testing::TestWithParam<SourceCase> { };

TEST_P(CliMapSource, BuildsTheMapThatTheOptionsDescribe)
{
    Args args = { "analyze", "--formula" };
    // --formula makes the command print the bare formula in place of the "Term" lines, so one
    // string is enough to compare. Even an empty formula prints its line end.
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const CliRun run(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().formula + "\n");
}

// Names each instance after its case, so a failure shows the case and not an index. The
// string_view is copied because the generator has to return a std::string.
INSTANTIATE_TEST_SUITE_P(Options, CliMapSource, ::testing::ValuesIn(kSourceCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliMapSources, FileIsLoadedFirstThenListsThenFormula)
{
    TempFolder folder;
    TestMap map(3);
    map.fill("0").set({ 7 }, "1");
    ASSERT_TRUE(map.grid.SaveToFile(folder.path("m.tsm")));
    // The file holds "1" in 7 only; the list adds 6 and the formula 5.
    const CliRun run({ "analyze", "--formula", folder.path("m.tsm"), "--ones", "6", "--dnf", "X1*|X2*X3" });
    // Sets 5, 6 and 7 end as "1", one from each source: 6 and 7 join into X1*X2, 5 and 7 into
    // X1*X3. Had the file been loaded after the edits, it would have put "0" back on 5 and 6.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "X1*X2+X1*X3\n");
}

// A command line that must fail, with its exit status and the whole of its standard error.
struct ErrorCase {
    std::string_view name;
    Args args;
    int status;
    std::string err;
};

// Status 2 is for options that do not fit together or have a bad value, status 1 for lists,
// formulas and expressions that cannot be read. Positions count from 1, but a formula skips blanks
// and an expression does not: Q in "X1 + Q" is at 4, Y in "X1 + Y" at 6. An unclosed "(X1 + X2" of
// 8 characters is reported at 9, just past its end. Faulty lists are all reported in one run, and
// a faulty expression after them, as the rows with two messages show.
const std::vector<ErrorCase> kErrorCases = {
    { "ListWithoutMap", { "analyze", "--ones", "1" }, 2,
        "error: no map given (FILE.tsm or --vars N or --pla FILE.pla or --random SPEC)\n" + kHint },
    { "FileAndVars", { "analyze", "m.tsm", "--vars", "4" }, 2, "error: give one map only\n" + kHint },
    { "VarsTooSmall", { "analyze", "--vars", "1" }, 2, "error: --vars takes 2 to 8 variables, not \"1\"\n" + kHint },
    { "VarsTooLarge", { "analyze", "--vars", "9" }, 2, "error: --vars takes 2 to 8 variables, not \"9\"\n" + kHint },
    { "VarsNotANumber", { "analyze", "--vars", "4x" }, 2,
        "error: --vars takes 2 to 8 variables, not \"4x\"\n" + kHint },
    { "VarsHuge", { "analyze", "--vars", "99999999999999999999" }, 2,
        "error: --vars takes 2 to 8 variables, not \"99999999999999999999\"\n" + kHint },
    { "VarsMissingValue", { "analyze", "--vars" }, 2, "error: analyze: option --vars needs a value (N)\n" + kHint },
    { "DnfAndKnf", { "analyze", "--vars", "2", "--dnf", "X1", "--knf", "X2" }, 2,
        "error: give --dnf or --knf, not both\n" + kHint },
    { "BadSetList", { "analyze", "--vars", "4", "--ones", "1;2" }, 1, "error: Invalid symbol in string.\n" },
    { "TwoBadSetLists", { "analyze", "--vars", "4", "--ones", "a", "--zeros", "1", "--dc", "b" }, 1,
        "error: Invalid symbol in string.\nerror: Invalid symbol in string.\n" },
    { "UnknownVariable", { "analyze", "--vars", "4", "--dnf", "X1 + Q" }, 1,
        "error: Unknown variable in line. Position: 4.\n" },
    { "VariableAboveCount", { "analyze", "--vars", "2", "--knf", "X3" }, 1,
        "error: Unknown variable in line. Position: 1.\n" },
    { "BlankFormula", { "analyze", "--vars", "2", "--dnf", "  " }, 1,
        "error: Unknown variable in line. Position: 1.\n" },
    { "UnclosedExpression", { "analyze", "--vars", "3", "--expr", "(X1 + X2" }, 1,
        "error: --expr: expected ')' at position 9\n" },
    { "UnknownVariableInExpression", { "analyze", "--vars", "4", "--expr", "X1 + Y" }, 1,
        "error: --expr: unknown variable \"Y\" at position 6\n" },
    { "EmptyExpression", { "show", "--vars", "2", "--expr", "" }, 1,
        "error: --expr: expected a variable, a constant or '(' at position 1\n" },
    { "BadListAndBadExpression", { "analyze", "--vars", "2", "--ones", "a", "--expr", "X1 X2" }, 1,
        "error: Invalid symbol in string.\nerror: --expr: expected an operator or the end at position 4\n" },
    { "BadFormulaBeforeExpression", { "analyze", "--vars", "2", "--dnf", "Q", "--expr", "X1" }, 1,
        "error: Unknown variable in line. Position: 1.\n" },
};

TEST(CliMapSources, RefusedOptionsAndInputsStopBeforeTheCommand)
{
    for (const ErrorCase& c : kErrorCases) {
        SCOPED_TRACE(c.name);
        const CliRun run(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        // No output shows that the command itself never ran, even where part of the input could be
        // read.
        EXPECT_EQ(run.out, "");
    }
}

TEST(CliMapSources, EmptyFormulaIsValidAndWritesNothing)
{
    // An empty formula leaves set 3 as the list wrote it, which gives X1*X2. A formula of blanks
    // only is an error instead, as the BlankFormula case has it.
    const CliRun run({ "analyze", "--formula", "--vars", "2", "--ones", "3", "--dnf", "" });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "X1*X2\n");
}

// An item naming sets the map lacks is left out, as the dialog leaves it out, but the terminal says so: "0-16" on a
// map of 4 variables used to write nothing and analyse an empty map without a word.
TEST(CliMapSources, ItemsOutsideTheMapAreLeftOutWithAWarning)
{
    // An item is taken whole or not at all. "0-4" is dropped although 0 to 3 exist; cut to fit, it
    // would have covered the map and left no variable in the formula. Only 3 and 2 remain, blanks
    // around an item do not count, and the warnings follow the order of the lists, before the
    // analysis.
    const CliRun run({ "analyze", "--formula", "--vars", "2", "--ones", "0-4,3, 7 ,1--2", "--dc", "2,-9" });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "X1\n"); // set 3 is "1" and set 2 "*"
    EXPECT_EQ(run.err,
        "warning: --ones: \"0-4\" names sets outside 0 to 3 and is left out\n"
        "warning: --ones: \"7\" names sets outside 0 to 3 and is left out\n"
        "warning: --ones: \"1--2\" names sets outside 0 to 3 and is left out\n"
        "warning: --dc: \"-9\" names sets outside 0 to 3 and is left out\n"
        "information: Analyze Complete.\n");

    // With 8 variables the last set is 255, so the full range fits. Items that are empty or lack
    // an end name no set outside the map, so they bring no warning.
    const CliRun inside({ "show", "--vars", "8", "--zeros", "0-255,-,5-", "--dc", ",," });
    EXPECT_EQ(inside.status, 0);
    EXPECT_EQ(inside.err, "");
}

TEST(CliMapSources, UsageListsTheEditsInTheOrderTheyApply)
{
    const std::string usage = cliUsage();
    const std::size_t ones = usage.find("--ones LIST");
    const std::size_t zeros = usage.find("--zeros LIST");
    const std::size_t dc = usage.find("--dc LIST");
    const std::size_t dnf = usage.find("--dnf FORMULA");
    const std::size_t knf = usage.find("--knf FORMULA");
    const std::size_t expr = usage.find("--expr EXPRESSION");
    // Only the last option needs this check. find() returns npos, the largest value, for a missing
    // text, so if any earlier option were missing, its "less than" in the chain below would be
    // false.
    ASSERT_NE(expr, std::string::npos) << usage;
    EXPECT_TRUE(ones < zeros && zeros < dc && dc < dnf && dnf < knf && knf < expr) << usage;
    EXPECT_NE(usage.find("--vars N "), std::string::npos);
}

} // namespace
} // namespace tessel::testing
