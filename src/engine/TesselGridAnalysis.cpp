// The analysis operations of the map grid: each assigns the grid's analysis
// state from the pure engine functions.
#include "engine/ExactMinimum.h"
#include "engine/Glue.h"
#include "engine/ResultCheck.h"
#include "engine/TermText.h"
#include "map/TesselGrid.h"

#include <algorithm>

namespace tessel {

namespace {

/// The exact analysis in the shape of the map rule's state: results only, no group lists.
AnalysisState exactAnalysis(const GlueInput& input, ProgressIndicator* progress, bool& proven)
{
    // The callback captures the progress pointer by value, and the options live until the search
    // returns, so the indicator has to outlive that call.
    ExactOptions options;
    if (progress) {
        progress->setMaximum(input.shape.cellCount());
        // The maximum is multiplied by the spent work before the division, as spent / most alone
        // would stay 0 until the end. With a maximum of 16, 50 spent of 200 gives position 4. A
        // most of 0 is raised to 1 to avoid dividing by zero.
        options.onProgress = [progress](long spent, long most) {
            progress->setPosition(static_cast<int>(progress->maximum() * spent / std::max(1L, most)));
        };
    }
    const ExactResult exact = exactMinimum(input, options);
    proven = exact.proven;
    AnalysisState state;
    state.groups = {{1, {}}, {2, {}}};
    state.shape = input.shape;
    state.targets = input.targets;
    state.targetKind = input.targetKind();
    state.targetCount = input.targets.count();
    for (const Cube& cube : exact.terms) {
        state.results.push_back(cubeTerm(cube, input));
        // A cell that lies in several terms is added once for each of them, so covered can hold
        // duplicates.
        for (const TTermCell& cell : state.results.back().Cells) {
            if (cell.Kind != kKindDontCare)
                state.covered.push_back(cell);
        }
    }
    // Fills the bar even when the search ended before it had spent all the work it reported
    // against.
    if (progress)
        progress->setPosition(progress->maximum());
    return state;
}

} // namespace

// Rebuilds the analysis, the summary and the formula from the current cells. It does not validate
// the map itself; Test() does so before calling it.
void TTesselGrid::Glue()
{
    m_analysis = {};
    m_blockSize = 4;
    const GlueInput input = GlueInput::fromCells(m_shape, GlueMethod, [this](int m) -> std::string_view {
        return CellOfSet(m);
    });
    m_summary = {};
    if (ExactMinimum) {
        // The map rule runs here only for its term and literal counts, kept beside those of the
        // exact result. It gets no progress indicator, so the bar follows the exact search alone.
        const AnalysisState mapRule = glueMap(input, nullptr);
        m_summary.exact = true;
        m_summary.mapRuleTerms = static_cast<int>(mapRule.results.size());
        m_summary.mapRuleLiterals = resultFigures(input, mapRule.results).literals;
        m_analysis = exactAnalysis(input, Progress, m_summary.proven);
    } else {
        m_analysis = glueMap(input, Progress);
    }
    m_summary.terms = static_cast<int>(m_analysis.results.size());
    // Literals and check come from the terms' cells, not from the formula text built below, and
    // apply to either kind of analysis.
    const ResultFigures figures = resultFigures(input, m_analysis.results);
    m_summary.literals = figures.literals;
    m_summary.checked = figures.reproducesMap;
    // Terms are joined by the operator that is not used inside them: under gmDNF two products A*B
    // and C become A*B+C.
    const char* separator = GlueMethod == gmDNF ? "+" : "*";
    m_resultFormula.clear();
    for (std::size_t k = 0; k < m_analysis.results.size(); ++k) {
        if (k > 0)
            m_resultFormula += separator;
        m_resultFormula += TermText(m_analysis.results[k]);
    }
}

bool TTesselGrid::Test()
{
    if (!ValidateCard())
        return false;
    Glue();
    // Returning here keeps the terms out of the list box, so lines are added only for a result
    // that passed the check.
    if (!m_summary.checked) {
        // Never show a formula that does not give the map back.
        ShowMessage(MessageKind::Error, "Result check failed: the formula does not reproduce the map.");
        return false;
    }
    if (ListBox) {
        int number = 0;
        for (const TTerm& term : m_analysis.results)
            ListBox->addLine(resultLine(++number, TermText(term)));
    }
    ShowMessage(MessageKind::Information, "Analyze Complete.");
    return true;
}

std::string TTesselGrid::TermText(const TTerm& term) const
{
    return termText(term, VariableCount(), GlueMethod, m_rowCodes, m_colCodes, m_varNames);
}

// Builds a new chain on each call, in the order of the stored groups. The stored terms are
// addressed by list and term index; orderedCells gives their cell numbers in order, and cellOf
// turns each number into a cell.
std::vector<TGroupList> TTesselGrid::Groups() const
{
    std::vector<TGroupList> chain;
    const auto& groups = m_analysis.groups;
    for (std::size_t li = 0; li < groups.size(); ++li) {
        TGroupList list {groups[li].size, {}};
        for (std::size_t ti = 0; ti < groups[li].terms.size(); ++ti) {
            TTerm term;
            term.Used = groups[li].terms[ti].used;
            for (int m : orderedCells(groups, static_cast<int>(li), static_cast<int>(ti)))
                term.Cells.push_back(m_analysis.cellOf(m));
            list.Terms.push_back(std::move(term));
        }
        chain.push_back(std::move(list));
    }
    return chain;
}

} // namespace tessel
