// Runs tessel-cli in-process and keeps what it wrote to each stream.
#pragma once

#include "cli/Cli.h"
#include "storage/TempFolder.h"

#include <sys/wait.h>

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

/// Runs the built program through the shell, its output into files in \a folder; returns its exit status
/// and what it wrote.
inline CliRun runProgram(
    const std::string& arguments, const TempFolder& folder, const std::string& program = TESSEL_CLI_PATH)
{
    const std::string out = folder.path("out.txt");
    const std::string err = folder.path("err.txt");
    const std::string command = "'" + program + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    CliRun run({ "--version" });
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readBytes(out);
    run.err = readBytes(err);
    return run;
}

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
