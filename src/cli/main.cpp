// tessel-cli: analyses Karnaugh maps from the command line. It links no toolkit: PNG pictures come from the
// PNG part, loaded only when one is asked for.
#include "cli/Cli.h"
#include "cli/PngLoader.h"
#include "storage/AtomicFile.h"

#include <filesystem>
#include <iostream>

int main(int argc, char* argv[])
{
    tessel::ignoreFileSizeLimitSignal();
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code ignored;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", ignored).string();
    const tessel::PngEncoder png = tessel::pngEncoderFromPart(tessel::pngPartPlaces(program, TESSEL_PNG_PART_FOLDER));
    return tessel::runCli(args, std::cout, std::cerr, png);
}
