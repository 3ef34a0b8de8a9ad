// Runs tessel-cli in-process and keeps what it wrote to each stream.
#pragma once

#include "cli/Cli.h"
#include "storage/TempFolder.h"

#include <gtest/gtest.h>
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

/// A command line that must be refused as a usage error, with the error it must name.
struct UsageErrorCase {
    std::string_view name;
    std::vector<std::string> args;
    std::string error;
};

/// Runs each case: status 2, nothing on standard output, and on standard error the case's error followed by
/// the pointer to --help.
inline void expectUsageErrors(const std::vector<UsageErrorCase>& cases)
{
    for (const UsageErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "error: " + c.error + "\nRun \"tessel-cli --help\" for the commands and options.\n");
    }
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
