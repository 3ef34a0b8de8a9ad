// tessel-cli export: analyses the map and writes its result as a Verilog
// module, a VHDL entity, a C header or a LaTeX fragment.
#pragma once

#include "cli/CliCommand.h"

namespace tessel {

const CliCommand& exportCommand();

} // namespace tessel
