// The analysis operations of the map grid: each takes a snapshot of the map,
// runs the pure engine functions on it and assigns what they return.
#include "engine/AnalysisRun.h"
#include "engine/common/TermText.h"
#include "engine/exact/ExactMinimum.h"
#include "engine/maprule/Glue.h"
#include "grid/TesselGrid.h"

namespace tessel {

AnalysisRequest TTesselGrid::Request() const
{
    AnalysisRequest request;
    request.method = GlueMethod;
    request.exact = ExactMinimum;
    request.progress = Progress;
    request.checkMinimality = CheckMinimality;
    return request;
}

void TTesselGrid::Glue()
{
    TakeAnalysis(runAnalysis(Snapshot(), Request()));
}

void TTesselGrid::TakeAnalysis(AnalysisRun run)
{
    m_blockSize = 4;
    m_analysis = std::move(run.state);
    m_summary = run.summary;
    m_resultFormula = std::move(run.resultFormula);
    m_resultTexts = std::move(run.termTexts);
    m_resultLines = std::move(run.lines);
    m_analysedMap = std::move(run.map);
}

bool TTesselGrid::ResultsOutOfDate() const
{
    return m_analysedMap && !m_analysedMap->sameMapAs(Snapshot());
}

std::optional<AnalysisReport> TTesselGrid::Test()
{
    if (!ValidateCard())
        return std::nullopt;
    Glue();
    return ReportAnalysis();
}

std::optional<AnalysisReport> TTesselGrid::ReportAnalysis(bool announce)
{
    if (!m_summary.checked) {
        // Never show a formula that does not give the map back.
        ShowMessage(MessageKind::Error, "Result check failed: the formula does not reproduce the map.");
        return std::nullopt;
    }
    // The lines and texts the analysis made, with the names of the map it ran on: made once, shown as they are.
    if (ListBox) {
        for (const std::string& line : m_resultLines)
            ListBox->addLine(line);
    }
    if (announce)
        ShowMessage(MessageKind::Information, "Analyze Complete.");
    return AnalysisReport { m_resultLines, m_resultTexts, m_resultFormula, m_summary };
}

std::string TTesselGrid::TermText(const TTerm& term) const
{
    // A term belongs to the analysis that found it, and is read on the shape that analysis ran on.
    return termText(term, m_analysis.shape, GlueMethod, m_varNames);
}

std::string TTesselGrid::TermText(const Cube& cube) const
{
    return termText(cube, VariableCount(), GlueMethod, m_varNames);
}

FormulaTerms TTesselGrid::ResultTerms() const
{
    FormulaTerms terms;
    terms.method = m_analysis.targetKind == kKindZero ? gmKNF : gmDNF;
    terms.variableCount = m_analysis.shape.variableCount;
    terms.names = m_analysedMap ? m_analysedMap->names : m_varNames;
    for (const TTerm& term : m_analysis.results)
        terms.terms.push_back(termCube(term, m_analysis.shape));
    return terms;
}

std::string TTesselGrid::ResultFormulaText(FormulaNotation notation) const
{
    return formulaText(ResultTerms(), notation);
}

std::vector<FormulaPiece> TTesselGrid::ResultFormulaPieces(FormulaNotation notation) const
{
    return formulaPieces(ResultTerms(), notation);
}

AllCovers TTesselGrid::AllMinimumCovers(int limit) const
{
    return allMinimumCovers(AnalysisInput(), limit);
}

std::vector<TGroupList> TTesselGrid::Groups() const
{
    const GroupChain& groups = m_analysis.groups;
    std::vector<TGroupList> chain(static_cast<std::size_t>(groups.listCount()));
    std::vector<int> order;
    for (int li = 0; li < groups.listCount(); ++li) {
        TGroupList& list = chain[static_cast<std::size_t>(li)];
        list.Size = GroupChain::sizeOf(li);
        list.Terms.resize(static_cast<std::size_t>(groups.count(li)));
        for (int ti = 0; ti < groups.count(li); ++ti) {
            TTerm& term = list.Terms[static_cast<std::size_t>(ti)];
            term.Used = groups.term(li, ti).used;
            order.clear();
            appendOrderedCells(groups, li, ti, order);
            term.Cells.reserve(order.size());
            for (int m : order)
                term.Cells.push_back(m_analysis.cellOf(m));
        }
    }
    return chain;
}

} // namespace tessel
