// The result formula in every notation: both forms, the parentheses and the
// signs between products and sums, juxtaposition, the constants, names that
// need escaping, the pieces a widget draws, and the system notation against
// the result formula of real analyses.
#include "engine/common/Notation.h"
#include "engine/AnalysisRun.h"

#include <gtest/gtest.h>

#include <random>

namespace tessel::testing {
namespace {

/// A cube written one character per variable, variable 1 first: "1" fixed at 1, "0" fixed at 0, "-" free.
Cube cubeOf(std::string_view pattern)
{
    const MapShape shape { static_cast<int>(pattern.size()) };
    Cube cube;
    for (int i = 1; i <= shape.variableCount; ++i) {
        const auto bit = static_cast<std::uint8_t>(shape.variableBit(i));
        const char c = pattern[static_cast<std::size_t>(i - 1)];
        if (c == '-')
            cube.freeMask |= bit;
        else if (c == '1')
            cube.fixedValue |= bit;
    }
    return cube;
}

VarNames namesOf(std::vector<std::string> names)
{
    VarNames all = defaultVariableNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        all[i + 1] = names[i];
    return all;
}

const VarNames kLetters = namesOf({ "A", "B", "C", "D" });
const VarNames kDefault = defaultVariableNames();

FormulaTerms termsOf(std::vector<std::string_view> patterns, TGlueMethod method, const VarNames& names = kLetters)
{
    FormulaTerms terms;
    terms.method = method;
    terms.variableCount = patterns.empty() ? 4 : static_cast<int>(patterns.front().size());
    terms.names = names;
    for (std::string_view pattern : patterns)
        terms.terms.push_back(cubeOf(pattern));
    return terms;
}

constexpr auto kSystem = FormulaNotation::System;
constexpr auto kOverbar = FormulaNotation::Overbar;
constexpr auto kPrime = FormulaNotation::Prime;
constexpr auto kLogic = FormulaNotation::Logic;
constexpr auto kC = FormulaNotation::C;
constexpr auto kVerilog = FormulaNotation::Verilog;
constexpr auto kVhdl = FormulaNotation::Vhdl;
constexpr auto kLatex = FormulaNotation::Latex;

struct Case {
    std::string_view name;
    FormulaTerms terms;
    FormulaNotation notation;
    std::string expected;
};

// ¬A·B + C as a sum of products, and (A + B)(¬C + D) as a product of sums, in every notation.
const FormulaTerms kSum = termsOf({ "01--", "--1-" }, gmDNF);
const FormulaTerms kProduct = termsOf({ "00--", "--10" }, gmKNF);

const Case kCases[] = {
    { "SystemSum", kSum, kSystem, "|A*B+C" },
    { "OverbarSum", kSum, kOverbar, "A\u0305B + C" },
    { "PrimeSum", kSum, kPrime, "A'B + C" },
    { "LogicSum", kSum, kLogic, "¬A ∧ B ∨ C" },
    { "CSum", kSum, kC, "!A && B || C" },
    { "VerilogSum", kSum, kVerilog, "~A & B | C" },
    { "VhdlSum", kSum, kVhdl, "(not A and B) or C" },
    { "LatexSum", kSum, kLatex, "\\overline{A}B + C" },
    { "SystemProduct", kProduct, kSystem, "A+B*|C+D" },
    { "OverbarProduct", kProduct, kOverbar, "(A + B)(C\u0305 + D)" },
    { "PrimeProduct", kProduct, kPrime, "(A + B)(C' + D)" },
    { "LogicProduct", kProduct, kLogic, "(A ∨ B) ∧ (¬C ∨ D)" },
    { "CProduct", kProduct, kC, "(A || B) && (!C || D)" },
    { "VerilogProduct", kProduct, kVerilog, "(A | B) & (~C | D)" },
    { "VhdlProduct", kProduct, kVhdl, "(A or B) and (not C or D)" },
    { "LatexProduct", kProduct, kLatex, "(A + B)(\\overline{C} + D)" },

    // Names of several characters: a sign between the literals of a product, and a bar over every character.
    { "OverbarLongNames", termsOf({ "01--", "--1-" }, gmDNF, kDefault), kOverbar, "X\u03051\u0305·X2 + X3" },
    { "PrimeLongNames", termsOf({ "01--", "--1-" }, gmDNF, kDefault), kPrime, "X1'·X2 + X3" },
    { "LatexLongNames", termsOf({ "01--", "--1-" }, gmDNF, kDefault), kLatex,
        "\\overline{\\mathit{X1}} \\cdot \\mathit{X2} + \\mathit{X3}" },
    { "OverbarProductLongNames", termsOf({ "00--", "--10" }, gmKNF, kDefault), kOverbar,
        "(X1 + X2)(X\u03053\u0305 + X4)" },
    // Sums of one literal stand without parentheses; two of them side by side need the sign between.
    { "PrimeLoneLiteralSums", termsOf({ "1---", "-0--", "--11" }, gmKNF), kPrime, "A'B(C' + D')" },
    { "PrimeLoneLiteralSumsLongNames", termsOf({ "1---", "-0--", "--11" }, gmKNF, kDefault), kPrime,
        "X1'·X2(X3' + X4')" },
    { "LogicLoneLiteralSums", termsOf({ "1---", "-0--" }, gmKNF), kLogic, "¬A ∧ B" },
    { "OneSumInParentheses", termsOf({ "00--" }, gmKNF), kVhdl, "(A or B)" },
    { "OneVhdlProductNeedsNone", termsOf({ "01--" }, gmDNF), kVhdl, "not A and B" },
    { "VhdlLoneLiteralProducts", termsOf({ "1---", "-1--", "--01" }, gmDNF), kVhdl, "A or B or (not C and D)" },
    { "SingleDigitNamesAreNotJuxtaposed", termsOf({ "11" }, gmDNF, namesOf({ "1", "2" })), kPrime, "1·2" },
    { "CyrillicLettersAreJuxtaposed", termsOf({ "01" }, gmDNF, namesOf({ "Ж", "Щ" })), kOverbar, "Ж\u0305Щ" },

    // The constants: no term, and the one term of no literal.
    { "SystemEmptySum", termsOf({}, gmDNF), kSystem, "" },
    { "SystemWholeMap", termsOf({ "----" }, gmDNF), kSystem, "" },
    { "SystemEmptyProduct", termsOf({}, gmKNF), kSystem, "" },
    { "OverbarEmptySum", termsOf({}, gmDNF), kOverbar, "0" },
    { "OverbarEmptyProduct", termsOf({}, gmKNF), kOverbar, "1" },
    { "PrimeProductOfNoLiteral", termsOf({ "----" }, gmDNF), kPrime, "1" },
    { "LogicSumOfNoLiteral", termsOf({ "----" }, gmKNF), kLogic, "0" },
    { "CEmptySum", termsOf({}, gmDNF), kC, "false" },
    { "CProductOfNoLiteral", termsOf({ "----" }, gmDNF), kC, "true" },
    { "VerilogEmptySum", termsOf({}, gmDNF), kVerilog, "1'b0" },
    { "VerilogEmptyProduct", termsOf({}, gmKNF), kVerilog, "1'b1" },
    { "VhdlSumOfNoLiteral", termsOf({ "----" }, gmKNF), kVhdl, "'0'" },
    { "VhdlProductOfNoLiteral", termsOf({ "----" }, gmDNF), kVhdl, "'1'" },
    { "LatexEmptyProduct", termsOf({}, gmKNF), kLatex, "1" },

    // Names that LaTeX's math mode cannot take as they are.
    { "LatexEscapedNames", termsOf({ "0111" }, gmDNF, namesOf({ "X_1", "#", "Ж", "a~b" })), kLatex,
        "\\overline{\\mathit{X\\_1}} \\cdot \\# \\cdot \\text{Ж} \\cdot \\text{a\\textasciitilde{}b}" },
    { "LatexBracesAndBackslash", termsOf({ "10" }, gmKNF, namesOf({ "{x}", "\\" })), kLatex,
        "(\\overline{\\mathit{\\{x\\}}} + \\text{\\textbackslash{}})" },
};

TEST(Notation, WritesEveryNotationInBothForms)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formulaText(c.terms, c.notation), c.expected);
    }
}

TEST(Notation, EveryNotationHasAName)
{
    for (const auto& [notation, name] : kFormulaNotations) {
        EXPECT_EQ(notationName(notation), name);
        EXPECT_EQ(notationNamed(name), notation);
    }
    EXPECT_EQ(notationNamed("System"), std::nullopt);
    EXPECT_EQ(notationNamed(""), std::nullopt);
    EXPECT_EQ(notationNames(", "), "system, overbar, prime, logic, c, verilog, vhdl, latex");
}

TEST(Notation, PiecesNameTheLiteralsTheirTermsAndTheSignsBetween)
{
    const std::vector<FormulaPiece> pieces = formulaPieces(termsOf({ "00--", "--10" }, gmKNF, kDefault), kOverbar);
    using Kind = FormulaPiece::Kind;
    const std::vector<FormulaPiece> expected = {
        { Kind::Operator, "(", 0, 0, false, "" },
        { Kind::Literal, "X1", 0, 1, false, "X1" },
        { Kind::Operator, " + ", 0, 0, false, "" },
        { Kind::Literal, "X2", 0, 2, false, "X2" },
        { Kind::Operator, ")", 0, 0, false, "" },
        { Kind::Operator, "", -1, 0, false, "" }, // juxtaposition after a parenthesis
        { Kind::Operator, "(", 1, 0, false, "" },
        { Kind::Literal, "X\u03053\u0305", 1, 3, true, "X3" },
        { Kind::Operator, " + ", 1, 0, false, "" },
        { Kind::Literal, "X4", 1, 4, false, "X4" },
        { Kind::Operator, ")", 1, 0, false, "" },
    };
    EXPECT_EQ(pieces, expected);

    // The lone constant of a formula of no term belongs to no term; that of a term of no literal to its term.
    EXPECT_EQ(formulaPieces(termsOf({}, gmDNF), kVerilog),
        (std::vector<FormulaPiece> { { Kind::Constant, "1'b0", -1, 0, false, "" } }));
    EXPECT_EQ(formulaPieces(termsOf({ "----" }, gmKNF), kVerilog),
        (std::vector<FormulaPiece> { { Kind::Constant, "1'b0", 0, 0, false, "" } }));
    // LaTeX's pieces name the variable as math mode writes it.
    EXPECT_EQ(formulaPieces(termsOf({ "0-" }, gmDNF, kDefault), kLatex).at(0).name, "\\mathit{X1}");
}

TEST(Notation, TheSystemNotationIsTheResultFormulaOfAnAnalysis)
{
    std::mt19937 random(20240611);
    for (int variables = 2; variables <= 8; ++variables) {
        for (const TGlueMethod method : { gmDNF, gmKNF }) {
            SCOPED_TRACE(std::to_string(variables) + (method == gmDNF ? " DNF" : " KNF"));
            MapSnapshot map;
            map.shape.variableCount = variables;
            map.names = namesOf({ "A", "Bc", "Ж", "D_1", "E", "F", "G", "H" });
            for (int m = 0; m < map.shape.cellCount(); ++m)
                map.cells.push_back(std::string(1, "10*"[random() % 3]));
            AnalysisRequest request;
            request.method = method;
            const AnalysisRun run = runAnalysis(map, request);
            FormulaTerms terms { {}, method, variables, map.names };
            for (const TTerm& term : run.state.results)
                terms.terms.push_back(termCube(term, map.shape));
            EXPECT_EQ(formulaText(terms, kSystem), run.resultFormula);
        }
    }
}

} // namespace
} // namespace tessel::testing
