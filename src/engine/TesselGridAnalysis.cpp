// The analysis operations of the map grid: each assigns the grid's analysis
// state from the pure engine functions.
#include "engine/Glue.h"
#include "engine/TermText.h"
#include "map/TesselGrid.h"

namespace tessel {

void TTesselGrid::Glue()
{
    m_analysis = {};
    m_blockSize = 4;
    const GlueInput input = GlueInput::fromCells(m_shape, GlueMethod, [this](int m) -> std::string_view {
        return CellOfSet(m);
    });
    m_analysis = glueMap(input, Progress);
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
