// The command table of tessel-cli: each command names its own options, says
// whether it reads a map, and runs in a session.
#pragma once

#include "cli/CliArguments.h"
#include "cli/CliSession.h"

#include <string_view>
#include <vector>

namespace tessel {

struct CliCommand {
    std::string_view name;
    std::string_view summary; ///< one line for the usage text
    std::vector<CliOption> options; ///< the command's own options; the map sources add theirs
    bool takesMap; ///< reads a map from one of the map sources
    /// Runs the command and returns its exit code; usage errors are found before anything is loaded.
    int (*run)(const ParsedArguments& arguments, CliSession& session);
};

/// Every command, in the order the usage text lists them.
const std::vector<CliCommand>& cliCommands();

/// The command called \a name, or nullptr.
const CliCommand* findCliCommand(std::string_view name);

} // namespace tessel
