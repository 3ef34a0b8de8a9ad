// Every notation the result formula is written in reads back into the map's function: the expression reader
// takes each text notation of real analyses (of random maps of 2 to 8 variables, both forms, the constant maps
// too) and gives "1" on every cell the map holds 1 and "0" on every cell it holds 0. The system's own product of
// sums is read by the formula parser, whose operators it uses. LaTeX is markup, not an expression, and is left out.
#include "engine/AnalysisRun.h"
#include "engine/common/Notation.h"
#include "input/Expression.h"
#include "input/FormulaParser.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tessel::testing {
namespace {

constexpr FormulaNotation kReadBack[] = {
    FormulaNotation::System,
    FormulaNotation::Overbar,
    FormulaNotation::Prime,
    FormulaNotation::Logic,
    FormulaNotation::C,
    FormulaNotation::Verilog,
    FormulaNotation::Vhdl,
};

/// Single letters (written side by side) and longer names (written with "·") make different texts.
const std::vector<std::string> kNameSets[] = {
    { "A", "B", "C", "D", "E", "F", "G", "H" },
    { "X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8" },
};

struct Analysed {
    MapSnapshot map;
    FormulaTerms terms;
    std::string resultFormula;
};

Analysed analyse(int variables, const std::vector<std::string>& names, TGlueMethod method, const std::string& cells)
{
    Analysed a;
    a.map.shape.variableCount = variables;
    for (int i = 1; i <= variables; ++i)
        a.map.names[i] = names[static_cast<std::size_t>(i - 1)];
    for (const char c : cells)
        a.map.cells.emplace_back(1, c);
    AnalysisRequest request;
    request.method = method;
    const AnalysisRun run = runAnalysis(a.map, request);
    a.terms = { {}, method, variables, a.map.names };
    for (const TTerm& term : run.state.results)
        a.terms.terms.push_back(termCube(term, a.map.shape));
    a.resultFormula = run.resultFormula;
    return a;
}

/// The cells where the system's product of sums holds: outside every sum's region (where that sum is false).
CellSet productOfSumsCells(const std::string& formula, const FormulaNames& names, int cellCount)
{
    const Result<std::vector<TermRequirement>> sums = parseFormula(formula, FormulaForm::Knf, names);
    EXPECT_TRUE(sums.ok()) << formula;
    CellSet cells;
    for (int m = 0; m < cellCount; ++m) {
        bool holds = true;
        for (const TermRequirement& sum : sums.ok() ? *sums : std::vector<TermRequirement> {})
            holds = holds && !sum.covers(static_cast<unsigned>(m));
        if (holds)
            cells.set(m);
    }
    return cells;
}

/// Checks that every text notation of \a a reads back into its map's 1s and 0s.
void expectReadBack(const Analysed& a)
{
    const int cellCount = a.map.shape.cellCount();
    const FormulaNames names(a.map.names.begin() + 1, a.map.names.begin() + 1 + a.map.shape.variableCount);
    for (const FormulaNotation notation : kReadBack) {
        const std::string text = formulaText(a.terms, notation);
        SCOPED_TRACE("\"" + text + "\"");
        // The system's text writes a constant result as nothing, as the result formula does.
        if (notation == FormulaNotation::System && text.empty())
            continue;
        CellSet cells;
        if (notation == FormulaNotation::System && a.terms.method == gmKNF) {
            cells = productOfSumsCells(text, names, cellCount);
        } else {
            const ExpressionReading reading = readExpression(text, names);
            ASSERT_TRUE(reading.ok()) << "position " << reading.error->position;
            cells = reading.cells;
        }
        for (int m = 0; m < cellCount; ++m) {
            const std::string& cell = a.map.cells[static_cast<std::size_t>(m)];
            if (cell == "1")
                ASSERT_TRUE(cells.test(m)) << "cell " << m << " holds 1";
            else if (cell == "0")
                ASSERT_FALSE(cells.test(m)) << "cell " << m << " holds 0";
        }
    }
}

TEST(NotationRoundTrip, EveryTextNotationReadsBackIntoTheMapsFunction)
{
    std::mt19937 random(20270103);
    for (int variables = 2; variables <= 8; ++variables) {
        for (const auto& names : kNameSets) {
            for (const TGlueMethod method : { gmDNF, gmKNF }) {
                for (int round = 0; round < 3; ++round) {
                    std::string cells;
                    for (int m = 0; m < (1 << variables); ++m)
                        cells += "10*"[random() % 3];
                    SCOPED_TRACE(std::to_string(variables) + (method == gmDNF ? " DNF " : " KNF ") + cells);
                    expectReadBack(analyse(variables, names, method, cells));
                }
            }
        }
    }
}

TEST(NotationRoundTrip, ConstantResultsReadBackToo)
{
    for (const TGlueMethod method : { gmDNF, gmKNF }) {
        for (const char value : { '0', '1' }) {
            SCOPED_TRACE(std::string(1, value) + (method == gmDNF ? " DNF" : " KNF"));
            expectReadBack(analyse(3, kNameSets[0], method, std::string(8, value)));
        }
    }
}

} // namespace
} // namespace tessel::testing
