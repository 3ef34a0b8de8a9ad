// tessel-cli analyze: minimizes a map and prints its result lines, or only
// the whole result formula.
#pragma once

#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "map/Result.h"
#include "map/TesselGrid.h"

#include <string_view>

namespace tessel {

const CliCommand& analyzeCommand();

/// "--method dnf|knf", read by analyze and by save --pla.
inline constexpr std::string_view kMethodOption = "--method";

/// Sets the grid's gluing method from --method: dnf or knf in either letter case, dnf when absent; the usage
/// error text for any other value.
Status applyMethodOption(const ParsedArguments& arguments, TTesselGrid& grid);

} // namespace tessel
