// tessel-cli exercises: a worksheet of random exercises of the kind --random asks for, with its key, as a LaTeX
// document or a printable HTML page.
#pragma once

#include "cli/CliCommand.h"

namespace tessel {

const CliCommand& exercisesCommand();

} // namespace tessel
