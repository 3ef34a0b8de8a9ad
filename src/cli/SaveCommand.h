// tessel-cli save: writes a map, from a file or built on the command line, as
// a map file in the plain or the bit form.
#pragma once

#include "cli/CliCommand.h"

namespace tessel {

const CliCommand& saveCommand();

} // namespace tessel
