// The formula check: which operand is reported, at which position, and how
// names are matched; and the reading of terms into requirements.
#include "input/FormulaParser.h"
#include "input/FormulaTokenizer.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace tessel::testing {
namespace {

// Checks formulas in two ways: through the grid of a TestMap, whose ValidateFormulaString gives 0
// or the position of the first bad operand, and through the tokenizer and parser called directly
// with a list of names. Through the grid, the names and the variable count come from the map, so
// tests set these before they validate. The later tables compare the terms read with their
// requirements, texts and literal counts.
struct PositionCase {
    std::string_view name;
    std::string_view formula;
    int expected;
};

// Default names X1 to X8, 4 variables.
const std::vector<PositionCase> kPositionCases = {
    { "Valid", "X1*X2+|X3", 0 },
    { "LowerCaseNames", "x1*x2", 0 },
    { "LowerCaseInverted", "|x4+X1", 0 },
    { "SingleInvertedLiteral", "|X1", 0 },
    { "Empty", "", 0 },
    { "UnknownAfterPlus", "X1+Y", 4 },
    { "BlanksDoNotCount", "X1 + Y", 4 },
    { "VariableAboveCount", "X5*X1", 1 },
    { "OperatorAtEndPointsPastIt", "X1+", 4 },
    { "TwoOperatorsInARow", "X1+*X2", 4 },
    { "OperatorAtStart", "+X1", 1 },
    { "DoubleBar", "||X1", 1 },
    { "BarAfterName", "X1|", 1 },
    { "Brackets", "(X1+X2)", 1 },
    { "ThreeBlanks", "   ", 1 },
    { "BlanksInsideName", "X 1*X 2", 0 },
    { "DigitsNotAName", "X1*1", 4 },
    { "Punctuation", "X1*X2.", 4 },
    { "SecondTermBad", "X1*X2+X3*X9", 10 },
    { "LongerThanAnyName", "X1+X1234567890", 4 },
    { "Tab", "X1\t", 1 },
};

class FormulaCheck : public ::testing::TestWithParam<PositionCase> { };

// Positions count from 1 and leave blanks out: "X1 + Y" gives 4, as "X1+Y" does. A tab is not
// dropped and spoils the operand it touches. A missing operand is reported where it would start,
// so "X1+" gives 4, and a bad inverted one at its first bar, so "||X1" gives 1.
TEST_P(FormulaCheck, ReportsThePositionOfTheFirstBadOperand)
{
    TestMap map(4);
    EXPECT_EQ(map.grid.ValidateFormulaString(GetParam().formula), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaCheck, ::testing::ValuesIn(kPositionCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormulaCheck, OnlyTheFirstNVariablesTakePart)
{
    TestMap map(2);
    EXPECT_EQ(map.grid.ValidateFormulaString("X3"), 1);
    EXPECT_EQ(map.grid.ValidateFormulaString("X1*|X2"), 0);
    // Raising the count is enough to make X3 known; it has its default name already.
    map.grid.SetVariableCount(3);
    EXPECT_EQ(map.grid.ValidateFormulaString("X3"), 0);
}

TEST(FormulaCheck, NamesAreComparedWhole)
{
    TestMap map(2);
    map.grid.SetVarName(1, "A");
    map.grid.SetVarName(2, "AB");
    EXPECT_EQ(map.grid.ValidateFormulaString("AB*A"), 0);
    EXPECT_EQ(map.grid.ValidateFormulaString("A*ABC"), 3);
    // Names side by side are no product in this syntax: "AA" is one operand, and no variable is
    // called that.
    EXPECT_EQ(map.grid.ValidateFormulaString("AA"), 1);
}

TEST(FormulaCheck, UpperCasingTouchesOnlyLettersAToZ)
{
    TestMap map(2);
    map.grid.SetVarName(1, "ÄB");
    map.grid.SetVarName(2, "Q_1");
    // Only the "b" and the "q" are raised to upper case; the "Ä" matches because it is typed just
    // as it is stored.
    EXPECT_EQ(map.grid.ValidateFormulaString("Äb+q_1"), 0);
    // "ä" is no letter a to z: it must be typed as stored.
    EXPECT_EQ(map.grid.ValidateFormulaString("äB"), 1);
}

TEST(FormulaCheck, NamesWithBlanksOrOperatorsCanNeverBeMatched)
{
    TestMap map(2);
    map.grid.SetVarName(1, "A B");
    map.grid.SetVarName(2, "C+D");
    // The blank is dropped from the formula but not from the stored name, so "AB" is compared with
    // "A B". In the next line the "+" splits the text, and the operand "C" is unknown.
    EXPECT_EQ(map.grid.ValidateFormulaString("A B"), 1);
    EXPECT_EQ(map.grid.ValidateFormulaString("C+D"), 1);
}

TEST(FormulaCheck, PositionsCountCharactersOfUtf8Names)
{
    TestMap map(2);
    map.grid.SetVarName(1, "ЖА");
    map.grid.SetVarName(2, "Ω");
    // Each of these names is two or four bytes but one or two characters.
    EXPECT_EQ(map.grid.ValidateFormulaString("ЖА*|Ω"), 0);
    EXPECT_EQ(map.grid.ValidateFormulaString("ЖА*Ω+Q"), 6);
    // Without blanks the text is Ω+ЖА+ЖБ, in which the second "+" is character 5 and the unknown
    // name starts at 6.
    EXPECT_EQ(map.grid.ValidateFormulaString("Ω + ЖА + ЖБ"), 6);
}

TEST(FormulaCheck, TenCharacterNamesMatchAndLongerOperandsNever)
{
    TestMap map(2);
    map.grid.SetVarName(1, "ДДДДДДДДДД"); // 10 characters, 20 bytes
    map.grid.SetVarName(2, "ABCDEFGHIJK"); // stored longer than a name may be
    EXPECT_EQ(map.grid.ValidateFormulaString("|ДДДДДДДДДД"), 0);
    // The operand equals the stored name letter for letter and is still refused, because it has 11
    // characters.
    EXPECT_EQ(map.grid.ValidateFormulaString("ABCDEFGHIJK"), 1);
}

TEST(FormulaCheck, PositionsBeyond255AreCountedWhole)
{
    TestMap map(4);
    std::string formula;
    for (int i = 0; i < 100; ++i)
        formula += "X1+";
    // The loop writes 100 pieces of 3 characters, 300 in all. A position kept in a single byte
    // would come out as 45 instead of 301.
    formula += "X9"; // starts at character 301
    EXPECT_EQ(map.grid.ValidateFormulaString(formula), 301);
    formula.replace(formula.size() - 2, 2, "X4");
    EXPECT_EQ(map.grid.ValidateFormulaString(formula), 0);
}

TEST(FormulaCheck, ChangesNothingAndShowsNothing)
{
    TestMap map(4);
    map.grid.ValidateFormulaString("X1+Q");
    EXPECT_TRUE(map.messages.shown.empty());
    for (int m = 0; m < 16; ++m)
        EXPECT_EQ(map.grid.CellOfSet(m), "");
}

TEST(FormulaTokenizer, KeepsEmptyOperandsAroundOperators)
{
    using K = FormulaTokenKind;
    // Every operator separates two operands, so two operators always give three, empty ones
    // included. An empty operand takes the position where its text would start, which is why the
    // first one shares position 1 with the "+".
    const std::vector<FormulaToken> expected = { { K::Operand, "", 1 }, { K::Plus, "", 1 }, { K::Operand, "a", 2 },
        { K::Star, "", 3 }, { K::Operand, "", 4 } };
    EXPECT_EQ(tokenizeFormula(" + a * "), expected);
}

TEST(FormulaErrorText, NamesThePositionOnItsOwnLine)
{
    EXPECT_EQ(formulaErrorText(4), "Unknown variable in line.\r\nPosition: 4.");
}

// --- reading terms ----------------------------------------------------------------

struct ParseCase {
    std::string_view name;
    FormulaForm form;
    std::string_view formula;
    // Each entry is the mask of ones, then the mask of zeros. A product is described where it is
    // 1, a sum where it is 0, so "X1+|X2" gives ones 4 and zeros 8.
    std::vector<TermRequirement> expected;
};

// Four variables: X1 is bit 8, X2 bit 4, X3 bit 2, X4 bit 1 of a set number.
const std::vector<ParseCase> kParseCases = {
    { "DnfProducts", FormulaForm::Dnf, "X1*|X3+X4", { { 8, 2 }, { 1, 0 } } },
    { "KnfSums", FormulaForm::Knf, "X1+|X2*X3", { { 4, 8 }, { 0, 2 } } },
    { "DnfLastOccurrenceWins", FormulaForm::Dnf, "X1*|X1", { { 0, 8 } } },
    { "KnfLastOccurrenceWins", FormulaForm::Knf, "X1+|X1", { { 8, 0 } } },
    { "Empty", FormulaForm::Dnf, "", {} },
    { "LowerCase", FormulaForm::Dnf, "x2*|x4", { { 4, 1 } } },
};

// A variable named twice in a term keeps only its last sign here: "X1*|X1" becomes { 0, 8 }. The
// requirement alone therefore does not show the contradiction; readFormulaTerms reports that
// separately.
TEST(FormulaParsing, GivesOneRequirementPerTerm)
{
    const FormulaNames names = { "X1", "X2", "X3", "X4" };
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.name);
        const auto terms = parseFormula(c.formula, c.form, names);
        ASSERT_TRUE(terms.ok()) << terms.error();
        EXPECT_EQ(terms.value(), c.expected);
    }
}

TEST(FormulaParsing, RefusesWhatTheCheckRefuses)
{
    // The "+" at the end leaves an empty operand at position 4, and the parser fails with the same
    // message as formulaErrorText gives for 4.
    const auto terms = parseFormula("X1+", FormulaForm::Dnf, { "X1", "X2" });
    ASSERT_FALSE(terms.ok());
    EXPECT_EQ(terms.error(), "Unknown variable in line.\r\nPosition: 4.");
}

// The three lists run in parallel with one entry per term. The test loops over texts and indexes
// the other two with it, so all three must have the same length.
struct TermsCase {
    std::string_view name;
    FormulaForm form;
    std::string_view formula;
    std::vector<std::string> texts;
    std::vector<bool> contradictory;
    std::vector<int> literals;
};

// Texts lose their blanks but keep their case: "x1 * |X3" comes back as "x1*|X3". Literals count a
// variable once for each sign, so "X2+X2" has 1 and "X1*|X1*X2" has 3.
const TermsCase kTermsCases[] = {
    { "DnfAsWritten", FormulaForm::Dnf, "x1 * |X3+X4", { "x1*|X3", "X4" }, { false, false }, { 2, 1 } },
    { "KnfAsWritten", FormulaForm::Knf, "X1+|X2*X3", { "X1+|X2", "X3" }, { false, false }, { 2, 1 } },
    { "AVariableBothWaysNeverHolds", FormulaForm::Dnf, "X1*|X1*X2", { "X1*|X1*X2" }, { true }, { 3 } },
    { "ALiteralTwiceCountsOnce", FormulaForm::Knf, "X2+X2", { "X2+X2" }, { false }, { 1 } },
};

TEST(FormulaParsing, ReadsEachTermAsWrittenAndTellsATermNamingAVariableBothWays)
{
    const FormulaNames names = { "X1", "X2", "X3", "X4" };
    for (const TermsCase& c : kTermsCases) {
        SCOPED_TRACE(c.name);
        const auto terms = readFormulaTerms(c.formula, c.form, names);
        ASSERT_TRUE(terms.ok()) << terms.error();
        const auto requirements = parseFormula(c.formula, c.form, names);
        ASSERT_EQ(terms.value().size(), c.texts.size());
        for (std::size_t t = 0; t < c.texts.size(); ++t) {
            EXPECT_EQ(terms.value()[t].text, c.texts[t]);
            EXPECT_EQ(terms.value()[t].contradictory, c.contradictory[t]);
            EXPECT_EQ(terms.value()[t].literals, c.literals[t]);
            // Both readers must agree on the region, even for a contradictory term.
            EXPECT_EQ(terms.value()[t].requirement, requirements.value()[t]);
        }
    }
}

} // namespace
} // namespace tessel::testing
