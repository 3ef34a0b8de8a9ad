// The small rules of the main window that need no widget: the map hint, the
// variable-count field and the name proposed by Save as.
#pragma once

#include "grid/TesselGrid.h"

#include <QString>

#include <cstdint>
#include <string>

namespace tessel::ui {

/// "Variables: " and the names in axis order, "\ " before the first column variable.
QString mapHint(const TTesselGrid& grid);

/// The variable count a spinner text stands for, or 0 when the whole text is no number from 2 to 8.
int parseVariableCount(const QString& text);

/// The file name Save as proposes for a counter value: "Card" and the counter.
QString proposedSaveName(std::uint8_t counter);

/// What Save as writes for the file type chosen in the dialog (types counted from 1).
enum class SaveKind { MapFile, HtmlPage, Nothing };
SaveKind saveKindForType(int type);

} // namespace tessel::ui
