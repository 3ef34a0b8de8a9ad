// Runs tessel-cli in-process and keeps what it wrote to each stream.
#pragma once

#include "cli/Cli.h"

#include <sstream>
#include <string>
#include <vector>

namespace tessel::testing {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;

    explicit CliRun(const std::vector<std::string>& args)
    {
        std::ostringstream outStream;
        std::ostringstream errStream;
        status = runCli(args, outStream, errStream);
        out = outStream.str();
        err = errStream.str();
    }
};

/// The lines of a stream's text, without their line ends.
inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace tessel::testing
