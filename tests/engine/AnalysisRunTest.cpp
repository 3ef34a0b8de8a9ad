// The analysis run on a snapshot: the minimality check beside a map-rule
// analysis, and the term texts the result lines are made of.
#include "engine/AnalysisRun.h"
#include "engine/common/TermText.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <random>

namespace tessel::testing {
namespace {

// Builds the snapshot that runAnalysis reads, without a grid. The variable count is set first
// because cellCount depends on it. The cells start as "0", then the "1" and the "*" are written,
// so a set in both lists ends as "*". The set numbers are used as indexes unchecked and must lie
// below the cell count, for example below 16 for 4 variables.
MapSnapshot mapOf(int variables, const std::vector<int>& ones, const std::vector<int>& dontCares = {})
{
    MapSnapshot map;
    map.shape.variableCount = variables;
    map.names = defaultVariableNames();
    map.cells.assign(static_cast<std::size_t>(map.shape.cellCount()), "0");
    for (int m : ones)
        map.cells[static_cast<std::size_t>(m)] = "1";
    for (int m : dontCares)
        map.cells[static_cast<std::size_t>(m)] = "*";
    return map;
}

// Asks for the map-rule analysis with the minimality check beside it. The exact flag is left
// alone, so the result itself still comes from the map rule.
AnalysisRequest checked(TGlueMethod method)
{
    AnalysisRequest request;
    request.method = method;
    request.checkMinimality = true;
    // Long enough that no map of these tests gives up, however slow the machine.
    request.minimalityAllowance = std::chrono::seconds(30);
    return request;
}

// A map and whether the map rule misses its minimum. Other tests take rows of the table by index,
// 2 for the six-variable map and 4 for the eight-variable one, so a row added before these would
// change what they test.
struct Case {
    std::string_view name;
    int variables;
    std::vector<int> ones;
    TGlueMethod method;
    bool missed;
};

// Maps on which the map rule finds a minimum, and maps of 6 to 8 variables on which it gives more terms.
const Case kCases[] = {
    { "TwoDiagonalsMinimal", 4, { 0, 2, 5, 7, 8, 10, 13, 15 }, gmDNF, false },
    { "TwoDiagonalsKnf", 4, { 0, 2, 5, 7, 8, 10, 13, 15 }, gmKNF, false },
    { "SixVariablesSevenTermsForFive", 6,
        { 0, 1, 2, 3, 8, 9, 10, 11, 12, 13, 27, 31, 44, 45, 46, 47, 48, 50, 56, 58, 62, 63 }, gmDNF, true },
    { "SevenVariablesFiveTermsForThree", 7,
        { 16, 24, 25, 28, 29, 56, 57, 60, 61, 80, 81, 84, 85, 88, 89, 92, 93, 112, 113, 116, 117, 120, 121, 124, 125 },
        gmDNF, true },
    { "EightVariablesSixTermsForThree", 8,
        { 24, 25, 28, 29, 40, 42, 56, 57, 58, 60, 61, 68, 70, 88, 89, 92, 93, 100, 102, 120, 121, 124, 125, 152, 153,
            156, 157, 184, 185, 188, 189, 216, 217, 220, 221, 248, 249, 252, 253 },
        gmDNF, true },
    { "EmptyMap", 5, {}, gmDNF, false },
};

// The same snapshot is analysed twice. The exact run supplies the minimum that the check must
// find, and also the map rule's own counts, against which the checked run's result is compared.
TEST(AnalysisRunMinimality, FindsTheMinimumOfTheExactAnalysis)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const MapSnapshot map = mapOf(c.variables, c.ones);
        const AnalysisRun run = runAnalysis(map, checked(c.method));
        AnalysisRequest exact;
        exact.method = c.method;
        exact.exact = true;
        const AnalysisSummary minimum = runAnalysis(map, exact).summary;

        const AnalysisSummary& s = run.summary;
        // The minimum counts mean something only when this is set, so the test stops here if the
        // check gave up.
        ASSERT_TRUE(s.minimumKnown);
        EXPECT_EQ(s.minimumTerms, minimum.terms);
        EXPECT_EQ(s.minimumLiterals, minimum.literals);
        EXPECT_EQ(s.missedMinimum(), c.missed);
        // The result stays the map rule's own.
        EXPECT_EQ(s.terms, minimum.mapRuleTerms);
        EXPECT_EQ(s.literals, minimum.mapRuleLiterals);
        EXPECT_FALSE(s.exact);
    }
}

// Terms are compared first and literals only at equal terms: 6 terms with 18 literals miss a
// minimum of 5 with 19, although they have fewer literals.
TEST(AnalysisRunMinimality, TheMissIsMoreTermsOrMoreLiteralsAtTheSameTerms)
{
    AnalysisSummary s;
    s.minimumKnown = true;
    s.minimumTerms = 5;
    s.minimumLiterals = 19;
    const struct {
        int terms, literals;
        bool missed;
    } rows[] = { { 5, 19, false }, { 9, 41, true }, { 5, 20, true }, { 6, 18, true } };
    for (const auto& row : rows) {
        s.terms = row.terms;
        s.literals = row.literals;
        EXPECT_EQ(s.missedMinimum(), row.missed) << row.terms << " " << row.literals;
    }
    // The counts still say 9 terms against 5, but without a known minimum no miss may be claimed.
    s.minimumKnown = false;
    s.terms = 9;
    EXPECT_FALSE(s.missedMinimum());
}

// Uses a map on which the map rule is known to miss, so a check that ran would have a minimum to
// report. When both flags are set the exact analysis takes precedence and minimumKnown stays
// false.
TEST(AnalysisRunMinimality, RunsOnlyWhenAskedAndNotBesideAnExactAnalysis)
{
    const MapSnapshot map = mapOf(6, kCases[2].ones);
    AnalysisRequest plain;
    EXPECT_FALSE(runAnalysis(map, plain).summary.minimumKnown);
    AnalysisRequest exact = checked(gmDNF);
    exact.exact = true;
    EXPECT_FALSE(runAnalysis(map, exact).summary.minimumKnown);
}

// Giving up concerns the check alone: the formula and the results must equal those of a run that
// never asked for it, and no miss is reported.
TEST(AnalysisRunMinimality, GivesUpQuietlyWhenStoppedOrOutOfTime)
{
    const MapSnapshot map = mapOf(8, kCases[4].ones);
    const AnalysisRun unchecked = runAnalysis(map, {});

    AnalysisRequest stopped = checked(gmDNF);
    // Answers "stop" from the first call on, while the second request has its full 30 seconds
    // replaced by none.
    stopped.shouldStop = [] { return true; };
    AnalysisRequest noTime = checked(gmDNF);
    noTime.minimalityAllowance = std::chrono::milliseconds(0);
    for (const AnalysisRequest& request : { stopped, noTime }) {
        const AnalysisRun run = runAnalysis(map, request);
        EXPECT_FALSE(run.summary.minimumKnown);
        EXPECT_FALSE(run.summary.missedMinimum());
        EXPECT_EQ(run.resultFormula, unchecked.resultFormula);
        EXPECT_EQ(run.state.results, unchecked.state.results);
    }
}

TEST(AnalysisRunMinimality, SeededRandomMapsAgreeWithTheExactAnalysis)
{
    // The fixed seed and the plain remainder below give the same maps on every platform; the
    // standard distributions may differ between libraries.
    std::mt19937 random(12);
    for (int trial = 0; trial < 40; ++trial) {
        // Runs through 4 to 8 variables, eight trials for each count.
        const int variables = 4 + trial % 5;
        std::vector<int> ones;
        std::vector<int> dontCares;
        for (int m = 0; m < (1 << variables); ++m) {
            // Of eight values, 0 to 2 make a "1", 3 makes a "*", and 4 to 7 leave the "0": about
            // three eighths, one eighth and one half of the cells.
            const unsigned roll = random() % 8;
            if (roll < 3)
                ones.push_back(m);
            else if (roll == 3)
                dontCares.push_back(m);
        }
        SCOPED_TRACE(trial);
        const MapSnapshot map = mapOf(variables, ones, dontCares);
        // The methods alternate while the variable count repeats every 5 trials, an odd number, so
        // each count meets both: trials 0 and 5 have 4 variables, one with gmDNF and one with
        // gmKNF.
        const TGlueMethod method = trial % 2 ? gmKNF : gmDNF;
        const AnalysisSummary s = runAnalysis(map, checked(method)).summary;
        AnalysisRequest exact;
        exact.method = method;
        exact.exact = true;
        const AnalysisSummary minimum = runAnalysis(map, exact).summary;
        ASSERT_TRUE(s.minimumKnown);
        EXPECT_EQ(s.minimumTerms, minimum.terms);
        EXPECT_EQ(s.minimumLiterals, minimum.literals);
        // The map rule may need more terms than the minimum but can never need fewer.
        EXPECT_LE(s.minimumTerms, s.terms);
    }
}

// The texts and the formula are read from the grid after analyze has filled them, once for each
// method on the same cells.
TEST(AnalysisRun, TermTextsAreTheResultLinesTextsAndMakeTheFormula)
{
    TestMap test(4);
    test.fill("0").set({ 0, 2, 5, 7, 8, 10, 13, 15 }, "1");
    for (const TGlueMethod method : { gmDNF, gmKNF }) {
        const std::vector<std::string> lines = test.analyze(method);
        const std::vector<std::string>& texts = test.grid.ResultTexts();
        // Equal sizes are required before the loop, which uses one index for both lists.
        ASSERT_EQ(texts.size(), lines.size());
        std::string formula;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            // Result lines are numbered from 1, the texts from 0.
            EXPECT_EQ(lines[k], resultLine(static_cast<int>(k) + 1, texts[k]));
            // The joining sign goes before every text but the first: "+" between products, "*"
            // between sums.
            formula += (k ? (method == gmDNF ? "+" : "*") : "") + texts[k];
        }
        EXPECT_EQ(test.grid.ResultFormula(), formula);
    }
}

} // namespace
} // namespace tessel::testing
