// The map as a small table for a terminal: the variable names in the corner,
// the Gray-code labels of both axes, and the cell values in aligned columns.
#pragma once

#include "grid/TesselGrid.h"

#include <string>

namespace tessel {

/// One line per data row under a header and a rule, each line ended by "\n". Empty cells show
/// as "."; control characters of cell texts and names show as "?", so that no text a map file
/// carries can steer the terminal.
std::string mapTableText(const TTesselGrid& grid);

} // namespace tessel
