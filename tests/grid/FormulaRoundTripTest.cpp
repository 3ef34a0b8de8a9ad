// Property: the formula an analysis gives, filled into an empty map, marks every
// target cell and nothing outside the target and don't-care cells.
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tessel::testing {
namespace {

// Pairs a glue method with its cell value; the two must match, or the check would look for the
// wrong cells.
struct RoundTrip {
    TGlueMethod method;
    std::string target; ///< the value the method collects and the formula filling writes
};

// Draws each cell evenly from the four values. The generator comes by reference, so every call
// moves it on and the next map differs.
void fillRandomly(TestMap& map, std::mt19937& random)
{
    static const std::array<std::string, 4> kValues = { "1", "0", "*", "" };
    std::uniform_int_distribution<int> pick(0, 3);
    for (int m = 0; m < map.grid.Shape().cellCount(); ++m)
        map.grid.SetCellOfSet(m, kValues[pick(random)]);
}

// Target cells must be marked and don't-care cells may be. All others, empty ones included, must
// not be, since a formula covering them would be wrong.
void checkRoundTrip(const TTesselGrid& source, const TTesselGrid& filled, const std::string& target)
{
    for (int m = 0; m < source.Shape().cellCount(); ++m) {
        const std::string& original = source.CellOfSet(m);
        const bool marked = filled.CellOfSet(m) == target;
        if (original == target) {
            EXPECT_TRUE(marked) << "target cell " << m << " not marked";
        } else if (original != "*") {
            EXPECT_FALSE(marked) << "cell " << m << " holding '" << original << "' marked";
        }
        // The filled map may hold only the target value or nothing, whatever the source cell was.
        EXPECT_TRUE(filled.CellOfSet(m).empty() || marked) << "cell " << m << " got another value";
    }
}

TEST(FormulaRoundTrip, ResultFormulaRefillsTheTargetCellsOfRandomMaps)
{
    const std::array<RoundTrip, 2> forms = { RoundTrip { gmDNF, "1" }, RoundTrip { gmKNF, "0" } };
    // The fixed seed repeats the same sequence of maps on each run with the same standard library,
    // so a failure can be reproduced.
    std::mt19937 random(20240517);
    for (int n = 2; n <= 8; ++n) {
        for (int trial = 0; trial < 12; ++trial) {
            for (const RoundTrip& form : forms) {
                TestMap map(n);
                fillRandomly(map, random);
                const std::vector<std::string> lines = map.analyze(form.method);
                const std::string formula = map.grid.ResultFormula();
                SCOPED_TRACE(std::to_string(n) + " variables, trial " + std::to_string(trial) + ", formula " + formula);

                TestMap refilled(n);
                // The formula must be read in the form it was made in; a KNF text read as a DNF
                // would mark other cells.
                refilled.grid.FormulaType = form.method == gmDNF ? 0 : 1;
                ASSERT_EQ(refilled.grid.ValidateFormulaString(formula), 0);
                // An empty formula has two meanings, told apart by the result lines. Without lines
                // there was nothing to cover, and filling from the empty text rightly marks
                // nothing.
                if (formula.empty() && !lines.empty()) {
                    // The one result term covers the whole map and has no literal to write.
                    ASSERT_EQ(lines.size(), 1U);
                    refilled.fill(form.target);
                } else {
                    refilled.grid.AnalyzeFormulaString(formula);
                }
                checkRoundTrip(map.grid, refilled.grid, form.target);
                // The EXPECTs in the helper do not stop the test, so it ends here after the first
                // bad map instead of reporting many more.
                if (::testing::Test::HasFailure())
                    return;
            }
        }
    }
}

// Pins the case the random test treats apart: the analysis does give a term, but the term has no
// literals.
TEST(FormulaRoundTrip, WholeMapTermGivesAnEmptyFormula)
{
    TestMap map(4);
    map.fill("1");
    EXPECT_EQ(map.analyze(gmDNF), (std::vector<std::string> { R"(Term (1)="")" }));
    EXPECT_EQ(map.grid.ResultFormula(), "");
}

} // namespace
} // namespace tessel::testing
