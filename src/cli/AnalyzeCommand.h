// tessel-cli analyze: minimizes a map and prints its result lines, or only
// the whole result formula.
#pragma once

#include "cli/CliCommand.h"

namespace tessel {

const CliCommand& analyzeCommand();

} // namespace tessel
