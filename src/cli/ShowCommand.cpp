#include "cli/ShowCommand.h"

#include "cli/MapSource.h"
#include "cli/MapTableText.h"
#include "cli/VariableNames.h"

namespace tessel {

namespace {

constexpr std::string_view kNames = "--names";

int runShow(const ParsedArguments& arguments, CliSession& session)
{
    const MapSourceResult source = mapSourceFrom(arguments);
    if (!source)
        return session.usageError(source.error());
    if (const std::optional<std::string> names = arguments.option(kNames)) {
        if (const Status named = setVariableNames(*names, session.grid); !named)
            return session.usageError("--names: " + named.error());
    }
    if (!(*source)->load(session))
        return kExitRefused;
    session.out << mapTableText(session.grid);
    return kExitSuccess;
}

} // namespace

const CliCommand& showCommand()
{
    static const CliCommand command {
        "show",
        "Prints the map as a table: variable names, Gray-code labels and cells (\".\" when empty).",
        {
            {kNames, "N1,N2,...", "names of variables 1, 2, ... (unnamed ones stay X1..X8),\n"
                                 "upper-cased and cut to 10 characters"},
        },
        true,
        &runShow,
    };
    return command;
}

} // namespace tessel
