// Worked examples of the analysis run: result lines and formulas for both methods.
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

using Lines = std::vector<std::string>;

// One row of the table: the map to build and the exact lines expected from each method. Line order
// and term numbering count, because the lists are compared whole.
struct Example {
    std::string_view name;
    int variables;
    std::vector<int> ones;
    std::vector<int> dontCares;
    // When false, cells not listed keep whatever a new TestMap holds.
    bool zerosElsewhere;
    Lines dnf;
    Lines knf;
};

// The zeros must go in first, since the fill covers the whole map and would wipe ones or
// don't-cares set before it.
void fillExample(TestMap& map, const Example& e)
{
    if (e.zerosElsewhere)
        map.fill("0");
    for (int m : e.ones)
        map.grid.SetCellOfSet(m, "1");
    for (int m : e.dontCares)
        map.grid.SetCellOfSet(m, "*");
}

// X1 is the highest bit of a cell number: cell 5 is 0101, so X2 and X4 are 1 and it falls under
// X2*X4. KNF terms cover the zeros with each literal inverted, so FirstRow's zeros with X1 at 1
// give |X1. Later tests pick rows 0 and 1 by index, so add new rows after them.
const std::vector<Example> kExamples = {
    { "TwoDiagonals", 4, { 0, 2, 5, 7, 8, 10, 13, 15 }, {}, true, { R"(Term (1)="X2*X4")", R"(Term (2)="|X2*|X4")" },
        { R"(Term (1)="X2+|X4")", R"(Term (2)="|X2+X4")" } },
    { "WithDontCares", 4, { 1, 3, 7, 11, 15 }, { 0, 2, 5 }, true, { R"(Term (1)="X3*X4")", R"(Term (2)="|X1*X4")" },
        { R"(Term (1)="X4")", R"(Term (2)="|X1+X3")" } },
    { "FirstRow", 4, { 0, 1, 2, 3 }, {}, true, { R"(Term (1)="|X1*|X2")" },
        { R"(Term (1)="|X1")", R"(Term (2)="|X2")" } },
    { "AllOnes", 4, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 }, {}, false, { R"(Term (1)="")" }, {} },
    { "TwoVariablesXor", 2, { 1, 2 }, {}, true, { R"(Term (1)="X1*|X2")", R"(Term (2)="|X1*X2")" },
        { R"(Term (1)="X1+X2")", R"(Term (2)="|X1+|X2")" } },
    { "EmptyMap", 4, {}, {}, false, {}, {} },
};

class WorkedExample : public ::testing::TestWithParam<Example> { };

TEST_P(WorkedExample, GivesTheResultLinesOfBothMethods)
{
    const Example& e = GetParam();
    TestMap map(e.variables);
    fillExample(map, e);
    EXPECT_EQ(map.analyze(gmDNF), e.dnf);
    EXPECT_EQ(map.analyze(gmKNF), e.knf);
    // Both runs share one map, so this sees only the last message, the one left by the KNF run.
    EXPECT_EQ(map.messages.texts().back(), "Analyze Complete.");
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores, which
// limits what an example may be called.
INSTANTIATE_TEST_SUITE_P(Analysis, WorkedExample, ::testing::ValuesIn(kExamples),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Analysis, ResultFormulaJoinsTermsWithTheMethodsSeparator)
{
    TestMap map(4);
    fillExample(map, kExamples[0]);
    map.analyze(gmDNF);
    // Terms are joined without parentheses, so the KNF text below stands for (X2+|X4)*(|X2+X4).
    EXPECT_EQ(map.grid.ResultFormula(), "X2*X4+|X2*|X4");
    map.analyze(gmKNF);
    EXPECT_EQ(map.grid.ResultFormula(), "X2+|X4*|X2+X4");
}

// Each two-literal term covers 64 of the 256 cells, and the four together tile the map, unlike the
// single empty term AllOnes expects on four variables.
TEST(Analysis, EightVariablesAllOnesGiveFourTerms)
{
    TestMap map(8);
    map.fill("1");
    EXPECT_EQ(map.analyze(gmDNF),
        (Lines { R"(Term (1)="X2*X6")", R"(Term (2)="|X2*X6")", R"(Term (3)="X2*|X6")", R"(Term (4)="|X2*|X6")" }));
}

TEST(Analysis, BadCellStopsTheRunWithOneMessage)
{
    TestMap map(4);
    map.set({ 5 }, "2");
    // A line planted beforehand shows whether the failed run touches the list.
    map.results.lines = { "kept" };
    map.grid.GlueMethod = gmDNF;
    EXPECT_FALSE(map.grid.Test());
    EXPECT_EQ(map.messages.shown,
        (std::vector<RecordedMessage> { { MessageKind::Error, "Invalid data in cell.", MessageButtons::Ok } }));
    EXPECT_EQ(map.results.lines, Lines { "kept" });
}

TEST(Analysis, RenamingAfterAnalysisKeepsTheFormulaUntilTheNextRun)
{
    TestMap map(4);
    fillExample(map, kExamples[0]);
    map.analyze(gmDNF);
    map.grid.SetVarName(2, "B");
    EXPECT_EQ(map.grid.ResultFormula(), "X2*X4+|X2*|X4");
    map.analyze(gmDNF);
    EXPECT_EQ(map.grid.ResultFormula(), "B*X4+|B*|X4");
}

TEST(Analysis, TestHandsBackWhatTheListReceives)
{
    TestMap map(4);
    fillExample(map, kExamples[1]);
    map.grid.GlueMethod = gmDNF;
    const std::optional<AnalysisReport> report = map.grid.Test();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->lines, map.results.lines);
    EXPECT_EQ(report->lines, kExamples[1].dnf);
    // The same terms as in the lines, without the numbering and quotes.
    EXPECT_EQ(report->termTexts, (Lines { "X3*X4", "|X1*X4" }));
    EXPECT_EQ(report->formula, map.grid.ResultFormula());
    EXPECT_EQ(report->summary.terms, 2);
    // Two terms of two literals each.
    EXPECT_EQ(report->summary.literals, 4);
}

TEST(Analysis, TheLinesNameTheVariablesOfTheMapTheAnalysisRanOn)
{
    // Taken in, then reported after a rename: the lines, made once by the analysis, keep the names it read.
    TestMap map(4);
    fillExample(map, kExamples[0]);
    // Glue and ReportAnalysis are called separately here so that the rename can fall between them.
    map.grid.Glue();
    map.grid.SetVarName(2, "B");
    const std::optional<AnalysisReport> report = map.grid.ReportAnalysis(false);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->lines, kExamples[0].dnf);
    EXPECT_EQ(map.results.lines, kExamples[0].dnf);
    EXPECT_TRUE(map.messages.shown.empty()); // not announced
}

TEST(Analysis, ProgressEndsAtItsMaximum)
{
    TestMap map(4);
    map.fill("1");
    map.analyze(gmDNF);
    // For four variables this is 16 + 256 = 272.
    EXPECT_EQ(map.progress.max, 16 + 16 * 16);
    EXPECT_EQ(map.progress.pos, map.progress.max);
}

} // namespace
} // namespace tessel::testing
