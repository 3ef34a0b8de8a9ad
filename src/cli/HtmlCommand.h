// tessel-cli html: writes the map as an HTML page, as the desktop
// application's Save as command does for the type "Internet Document".
#pragma once

#include "cli/CliCommand.h"

namespace tessel {

const CliCommand& htmlCommand();

} // namespace tessel
