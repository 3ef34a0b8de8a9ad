#include "cli/SaveCommand.h"

#include "cli/MapSource.h"
#include "cli/VariableNames.h"

namespace tessel {

namespace {

constexpr std::string_view kOutput = "-o";
constexpr std::string_view kBit = "--bit";
constexpr std::string_view kNames = "--names";

int runSave(const ParsedArguments& arguments, CliSession& session)
{
    const MapSourceResult source = mapSourceFrom(arguments);
    if (!source)
        return session.usageError(source.error());
    const std::optional<std::string> output = arguments.option(kOutput);
    if (!output || output->empty())
        return session.usageError("no map file to write (-o FILE.tsm)");
    if (const std::optional<std::string> names = arguments.option(kNames)) {
        if (const Status named = setVariableNames(*names, session.grid); !named)
            return session.usageError("--names: " + named.error());
    }
    if (!(*source)->load(session))
        return kExitRefused;
    session.grid.BitSave = arguments.has(kBit);
    // A file that cannot be written has been reported through the grid's message port.
    return session.grid.SaveToFile(*output) ? kExitSuccess : kExitRefused;
}

} // namespace

const CliCommand& saveCommand()
{
    static const CliCommand command {
        "save",
        "Writes the map as a map file.",
        {
            {kOutput, "FILE.tsm", "the map file to write; an existing file is replaced"},
            {kBit, "", "write the compact bit form instead of one byte per cell"},
            {kNames, "N1,N2,...", "names of variables 1, 2, ... for reading --dnf and --knf"},
        },
        true,
        &runSave,
    };
    return command;
}

} // namespace tessel
