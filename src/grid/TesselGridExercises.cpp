// The map grid and random exercises: a random function written into the map as one change (its variable count
// with it), and a worksheet of random functions with its key written with the map's names and notation.
#include "grid/TesselGrid.h"
#include "sheet/ExerciseSheet.h"
#include "sheet/SheetFile.h"

namespace tessel {

void TTesselGrid::WriteRandomFunction(const RandomFunction& function)
{
    assert(MapShape::isValidCount(function.variableCount));
    const EditStep step(*this);
    reshape(function.variableCount);
    for (int m = 0; m < m_shape.cellCount(); ++m)
        SetCellOfSet(m, function.cellText(m));
    Repaint();
}

Status TTesselGrid::SaveExerciseSheet(const std::string& fileName, const RandomRequest& request, std::uint64_t seed,
    const std::vector<RandomFunction>& functions, TGlueMethod method)
{
    const SheetOptions options { method, Notation, m_varNames, Look.loopStyles };
    const Status written = writeSheetFile(fileName, exerciseSheet(request, seed, functions, options));
    if (!written)
        ShowMessage(MessageKind::Error, written.error());
    return written;
}

} // namespace tessel
