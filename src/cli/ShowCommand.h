// tessel-cli show: prints the map as a table with its axis labels.
#pragma once

#include "cli/CliCommand.h"

namespace tessel {

const CliCommand& showCommand();

} // namespace tessel
