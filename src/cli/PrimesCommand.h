// tessel-cli primes: every prime implicant (or implicate) of the map's target cells, and which are essential.
#pragma once

#include "cli/CliCommand.h"

namespace tessel {

const CliCommand& primesCommand();

} // namespace tessel
