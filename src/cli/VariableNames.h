// Variable names given on the command line, stored the way the desktop
// application's options dialog stores them: ASCII letters upper-cased, cut to
// the ten characters a name holds.
#pragma once

#include "grid/TesselGrid.h"
#include "map/Result.h"
#include "map/VarNames.h"

#include <array>
#include <string>
#include <string_view>

namespace tessel {

/// Names 1 to 8 from a comma-separated list (blanks around each name are dropped): the first names come from
/// the list, the rest keep \a defaults. Refuses more than 8 names, an empty name, a name that variableNameFault
/// refuses (a control character, "*", "+" or "|"), and two equal names among
/// the first \a variableCount, the variables of the map the names are for.
Result<std::array<std::string, 8>> variableNamesFromList(
    std::string_view list, const std::array<std::string, 8>& defaults, int variableCount);

/// Gives the grid the names of variableNamesFromList over its current names and for its variables; the
/// reason when the list is refused.
Status setVariableNames(std::string_view list, TTesselGrid& grid);

} // namespace tessel
