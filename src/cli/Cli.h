// tessel-cli: the command-line front end of the core. main() only hands its
// arguments to runCli, so tests run the whole program in-process.
#pragma once

#include "picture/PictureFile.h"

#include <ostream>
#include <string>
#include <vector>

namespace tessel {

/// Runs one command line; \a args are the arguments after the program name. Result lines go to \a out,
/// every message to \a err. Returns the exit status: 0 success, 1 refused, 2 usage error. \a png draws PNG
/// pictures where the program has a painter for them; without it, "picture" refuses PNG files.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const PngEncoder& png = {});

/// The text --help prints.
std::string cliUsage();

} // namespace tessel
