// tessel-cli: analyses Karnaugh maps from the command line.
#include "cli/Cli.h"
#include "storage/AtomicFile.h"

#ifdef TESSEL_CLI_DRAWS_PNG
#include "painter/PngPicture.h"
#endif

#include <iostream>

int main(int argc, char* argv[])
{
    tessel::ignoreFileSizeLimitSignal();
    const std::vector<std::string> args(argv + 1, argv + argc);
    tessel::PngEncoder png;
#ifdef TESSEL_CLI_DRAWS_PNG
    // Twice the screen's scale, so that the picture stays sharp on a slide.
    png = [](const tessel::MapPicture& picture) { return tessel::pngPicture(picture, 2.0); };
#endif
    return tessel::runCli(args, std::cout, std::cerr, png);
}
