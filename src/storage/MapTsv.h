// The map as tab-separated text, as a spreadsheet reads it from the
// clipboard: a header row with the variable names and the column labels,
// then one row per data row with its label and the cell values.
#pragma once

#include <string>

namespace tessel {

struct MapSnapshot;

/// One line per row, each ended by "\n". Tabs and line breaks inside names or cell texts become blanks, so
/// that they cannot split a cell or a row.
std::string tabSeparatedMap(const MapSnapshot& map);

} // namespace tessel
