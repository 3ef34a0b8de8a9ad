// tessel-cli check: an answer for a map judged against the definitions and the proven minimum.
#pragma once

#include "cli/CliCommand.h"

namespace tessel {

/// The exit statuses of check beside 0 (an equivalent minimum answer), 1 and 2.
enum CheckExit : int {
    kExitNotEquivalent = 3,
    kExitNotMinimum = 4, ///< equivalent, but dearer than the minimum
};

const CliCommand& checkCommand();

} // namespace tessel
