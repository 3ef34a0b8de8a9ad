// Answers read term by term: the formula syntax first, then an expression of two levels in the usual notations,
// each term with its text as written, its region, and whether it holds no cell; and where a text that is no sum of
// products (or product of sums) leaves the two levels.
#include "input/AnswerReader.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace tessel {
namespace {

// Table-driven checks of readAnswer, split into texts that must be read and texts that must be
// refused. Each row of kAnswers goes in with its form and names, and the terms that come back are
// compared one by one with the expected text, literal count and region. Each row of kRefusals must
// fail instead, with a given kind and a position counted in characters from 1.
const FormulaNames kLetters = { "A", "B", "C", "D" };
const FormulaNames kNames = { "X1", "X2", "X3", "X4" };

/// A term as the table expects it: text, the region's ones and zeros (A, X1 is bit 8), no cell, literals.
struct Expected {
    std::string text;
    unsigned ones;
    unsigned zeros;
    // When true, the reading test skips ones and zeros, so the values given for them in such a row
    // are not checked.
    bool noCell;
    // Constants do not count: "1*X1" has one literal. A variable named both ways counts twice, as
    // in "X1 & !X1".
    int literals;
};

struct AnswerCase {
    std::string_view name;
    FormulaForm form;
    const FormulaNames* names;
    std::string_view text;
    std::vector<Expected> terms;
};

// The region of a Dnf term is where its product is 1, that of a Knf term where its sum is 0, so
// the two masks swap. "X1+|X2" as a sum is 0 only for X1 = 0 and X2 = 1, which gives ones 4 and
// zeros 8.
const AnswerCase kAnswers[] = {
    { "TheFormulaSyntaxFirst", FormulaForm::Knf, &kNames, "X1+|X2*X3",
        { { "X1+|X2", 4, 8, false, 2 }, { "X3", 0, 2, false, 1 } } },
    { "ProductsOfTheUsualSigns", FormulaForm::Dnf, &kNames, "X1 & !X2 | ~X3 && X4",
        { { "X1 & !X2", 8, 4, false, 2 }, { "~X3 && X4", 1, 2, false, 2 } } },
    { "PrimesAndSideBySide", FormulaForm::Dnf, &kLetters, "A'B + C",
        { { "A'B", 4, 8, false, 2 }, { "C", 2, 0, false, 1 } } },
    { "AProductInParentheses", FormulaForm::Dnf, &kLetters, "(A B) + (C)D",
        { { "(A B)", 12, 0, false, 2 }, { "(C)D", 3, 0, false, 2 } } },
    { "OverlinedNames", FormulaForm::Dnf, &kNames, "X\u03051\u0305 \u00b7 X2",
        { { "X\u03051\u0305 \u00b7 X2", 4, 8, false, 2 } } },
    { "SumsInParentheses", FormulaForm::Knf, &kLetters, "(A + B')(C' + D)",
        { { "(A + B')", 4, 8, false, 2 }, { "(C' + D)", 2, 1, false, 2 } } },
    { "OneSumWithoutParentheses", FormulaForm::Knf, &kNames, "X1 or not X2", { { "X1 or not X2", 4, 8, false, 2 } } },
    { "WordsAndLogicSigns", FormulaForm::Knf, &kNames, "(X1 \u2228 X2) \u2227 \u00acX3",
        { { "(X1 \u2228 X2)", 0, 12, false, 2 }, { "\u00acX3", 2, 0, false, 1 } } },
    { "ConstantsThatDropOut", FormulaForm::Dnf, &kNames, "1*X1 + X2*0",
        { { "1*X1", 8, 0, false, 1 }, { "X2*0", 4, 0, true, 1 } } },
    { "AVariableBothWays", FormulaForm::Dnf, &kNames, "X1 & !X1", { { "X1 & !X1", 0, 8, true, 2 } } },
    { "Nothing", FormulaForm::Dnf, &kNames, "", {} },
};

TEST(AnswerReader, ReadsEachTermAsWrittenWithItsRegion)
{
    for (const AnswerCase& c : kAnswers) {
        SCOPED_TRACE(c.name);
        const AnswerReading reading = readAnswer(c.text, c.form, *c.names);
        ASSERT_TRUE(reading.ok()) << expressionErrorText(*reading.error);
        // Stops the test on a wrong count, since the loop below indexes both lists with the same
        // t.
        ASSERT_EQ(reading.terms.size(), c.terms.size());
        for (std::size_t t = 0; t < c.terms.size(); ++t) {
            const FormulaTerm& term = reading.terms[t];
            EXPECT_EQ(term.text, c.terms[t].text);
            EXPECT_EQ(term.contradictory, c.terms[t].noCell);
            EXPECT_EQ(term.literals, c.terms[t].literals);
            if (!term.contradictory) {
                EXPECT_EQ(term.requirement.ones, c.terms[t].ones);
                EXPECT_EQ(term.requirement.zeros, c.terms[t].zeros);
            }
        }
    }
}

struct RefusalCase {
    std::string_view name;
    FormulaForm form;
    std::string_view text;
    ExpressionErrorKind kind;
    int position;
};

// The position names the sign or group that breaks the form: in "X1 & (X2 | X3)" the "|" is
// character 10. A bare sum beside a product, "X1 + X2 & X3", is reported where the sum starts, at
// 1.
const RefusalCase kRefusals[] = {
    { "AnXor", FormulaForm::Dnf, "X1 ^ X2", ExpressionErrorKind::NotSumOfProducts, 4 },
    { "ASumInsideAProduct", FormulaForm::Dnf, "X1 & (X2 | X3)", ExpressionErrorKind::NotSumOfProducts, 10 },
    { "ANotOverAGroup", FormulaForm::Dnf, "!(X1 & X2)", ExpressionErrorKind::NotSumOfProducts, 2 },
    { "AProductInsideASum", FormulaForm::Knf, "(X1 + X2 & X3)", ExpressionErrorKind::NotProductOfSums, 10 },
    { "ASumBesideSumsWithoutParentheses", FormulaForm::Knf, "X1 + X2 & X3", ExpressionErrorKind::NotProductOfSums, 1 },
    { "NoExpressionAtAll", FormulaForm::Dnf, "X1 + Y", ExpressionErrorKind::UnknownVariable, 6 },
};

TEST(AnswerReader, NamesWhereATextLeavesTheTwoLevels)
{
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.name);
        const AnswerReading reading = readAnswer(c.text, c.form, kNames);
        // The error is dereferenced below, so a text that was read after all has to end the test
        // here.
        ASSERT_FALSE(reading.ok());
        EXPECT_EQ(reading.error->kind, c.kind);
        EXPECT_EQ(reading.error->position, c.position);
    }
    EXPECT_EQ(
        expressionErrorText({ 4, ExpressionErrorKind::NotSumOfProducts, {} }), "not a sum of products at position 4");
}

} // namespace
} // namespace tessel
