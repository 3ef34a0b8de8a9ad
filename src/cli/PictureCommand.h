// tessel-cli picture: analyses the map and writes it as a picture with the
// loops of the result terms and the formula beneath, as the desktop
// application's "save picture" command does.
#pragma once

#include "cli/CliCommand.h"

namespace tessel {

const CliCommand& pictureCommand();

} // namespace tessel
