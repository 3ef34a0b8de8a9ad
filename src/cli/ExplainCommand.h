// tessel-cli explain: each result term with its cells, its fixed variables and why it is in the cover.
#pragma once

#include "cli/CliCommand.h"

namespace tessel {

const CliCommand& explainCommand();

} // namespace tessel
