// Variable names given on the command line, stored the way the desktop
// application's options dialog stores them: ASCII letters upper-cased, cut to
// the ten characters a name holds.
#pragma once

#include "cli/CliArguments.h"
#include "map/Result.h"
#include "map/TesselGrid.h"
#include "map/Utf8Text.h"

#include <array>
#include <string>
#include <string_view>

namespace tessel {

/// Names 1 to 8 from a comma-separated list (blanks around each name are dropped): the first names come from
/// the list, the rest keep \a defaults. Refuses more than 8 names, an empty name and two equal names.
Result<std::array<std::string, 8>> variableNamesFromList(std::string_view list,
                                                         const std::array<std::string, 8>& defaults);

/// Gives the grid the names of variableNamesFromList over its current names; the reason when the list is refused.
Status setVariableNames(std::string_view list, TTesselGrid& grid);

/// "--names N1,N2,...", read by every command that reads a map.
inline constexpr std::string_view kNamesOption = "--names";

/// The usage line of --names, told what the names are for.
CliOption namesOption(std::string_view help = "names of variables 1, 2, ... (unnamed ones stay X1..X8),\n"
                                              "upper-cased and cut to 10 characters");

/// Gives the grid the names of a --names option, when given; the usage error text when the list is refused.
Status applyNamesOption(const ParsedArguments& arguments, TTesselGrid& grid);

/// The names the grid holds now, 1 to 8.
std::array<std::string, 8> variableNamesOf(const TTesselGrid& grid);

} // namespace tessel
