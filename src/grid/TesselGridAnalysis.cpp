// The analysis operations of the map grid: each takes a snapshot of the map,
// runs the pure engine functions on it and assigns what they return.
#include "engine/AnalysisRun.h"
#include "engine/ExactMinimum.h"
#include "engine/Glue.h"
#include "engine/TermText.h"
#include "grid/TesselGrid.h"

namespace tessel {

namespace {

GlueInput glueInputOf(const TTesselGrid& grid)
{
    return GlueInput::fromCells(grid.Shape(), grid.GlueMethod,
                                [&grid](int m) -> std::string_view { return grid.CellOfSet(m); });
}

} // namespace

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
}

bool TTesselGrid::Test()
{
    if (!ValidateCard())
        return false;
    Glue();
    return ReportAnalysis();
}

bool TTesselGrid::ReportAnalysis()
{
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
    // A term belongs to the analysis that found it, and is read on the shape that analysis ran on.
    return termText(term, m_analysis.shape, GlueMethod, m_varNames);
}

std::string TTesselGrid::TermText(const Cube& cube) const
{
    return termText(cube, VariableCount(), GlueMethod, m_varNames);
}

AllCovers TTesselGrid::AllMinimumCovers(int limit) const
{
    return allMinimumCovers(glueInputOf(*this), limit);
}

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
