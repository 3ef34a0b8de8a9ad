// The truth table and the map: what the main window does before it shows the
// table, and the writing of its first function column into the map.
#pragma once

#include "grid/TesselGrid.h"
#include "input/TruthTable.h"

namespace tessel {

/// Refuses maps of more than 5 variables with "Truth Table can't operate with more then 5 variables."
/// (through the grid's message port); otherwise rebuilds \a table for the map's variables and gives the
/// variable columns the map's names. True when the table may be shown.
bool prepareTruthTable(TTruthTable& table, TTesselGrid& grid);

/// Writes the first function column of \a table into the cells of \a grid that the rows' variable digits name.
void fillFromTruthTable(const TTruthTable& table, TTesselGrid& grid);

} // namespace tessel
