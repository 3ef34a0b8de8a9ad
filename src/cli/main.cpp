// tessel-cli: analyses Karnaugh maps from the command line.
#include "cli/Cli.h"
#include "storage/AtomicFile.h"

#include <iostream>

int main(int argc, char* argv[])
{
    tessel::ignoreFileSizeLimitSignal();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tessel::runCli(args, std::cout, std::cerr);
}
