// The map grid and the recovery copy of an unsaved map: the whole cell store,
// the variable count and the names go into the copy, and come back from it
// as one change of the map.
#include "grid/TesselGrid.h"
#include "storage/RecoveryFile.h"

#include <cassert>

namespace tessel {

static_assert(TTesselGrid::kStoreSize == kRecoveryStoreSize, "the copy holds the whole cell store");

RecoveredMap TTesselGrid::RecoveryCopy(const std::string& mapFile) const
{
    RecoveredMap copy;
    copy.variableCount = VariableCount();
    copy.names = m_varNames;
    copy.names[0].clear();
    copy.mapFile = mapFile;
    for (int row = 0; row < kStoreSize; ++row) {
        for (int col = 0; col < kStoreSize; ++col) {
            if (const std::string& text = Cells(col, row); !text.empty())
                copy.cells.push_back({ col, row, text });
        }
    }
    return copy;
}

void TTesselGrid::Restore(const RecoveredMap& copy)
{
    assert(MapShape::isValidCount(copy.variableCount));
    const EditStep step(*this);
    AskToDropResults(MessageKind::Information);
    m_cells.fill({});
    for (const RecoveredCell& cell : copy.cells)
        SetCell(cell.col, cell.row, cell.text);
    for (int i = 1; i <= MapShape::kMaxVariables; ++i)
        m_varNames[static_cast<std::size_t>(i)] = copy.names[static_cast<std::size_t>(i)];
    FileLoaded = 0;
    reshape(copy.variableCount);
    ForgetFileState();
    Repaint();
}

} // namespace tessel
