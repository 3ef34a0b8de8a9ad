// The map grid and PLA files: a read function becomes the map, and the
// result terms of the last analysis become a PLA text.
#include "grid/TesselGrid.h"
#include "storage/Pla.h"

namespace tessel {

void TTesselGrid::LoadPla(const PlaFunction& function)
{
    const EditStep step(*this);
    SetVariableCount(function.inputs);
    for (std::size_t i = 0; i < function.inputLabels.size() && i < 8; ++i)
        SetVarName(static_cast<int>(i) + 1, storedVariableName(function.inputLabels[i]));
    for (int m = 0; m < (1 << function.inputs); ++m)
        SetCellOfSet(m, function.cells[static_cast<std::size_t>(m)]);
    Repaint();
}

Status TTesselGrid::CheckPlaLabels() const
{
    return checkPlaLabels(std::vector<std::string>(m_varNames.begin() + 1, m_varNames.begin() + 1 + VariableCount()));
}

Result<std::string> TTesselGrid::ResultPla() const
{
    return writePla(m_shape, m_varNames, GlueMethod, Results());
}

} // namespace tessel
