/*
 * Loads the map that the arguments name into the session's grid and prints that grid as a table; a
 * usage error or a failed load ends the command before the table is printed.
 */
#include "cli/ShowCommand.h"

#include "cli/MapSource.h"
#include "cli/MapTableText.h"
#include "cli/SharedOptions.h"

namespace tessel {

namespace {

int runShow(const ParsedArguments& arguments, CliSession& session)
{
    const MapSourceResult source = mapSourceFrom(arguments);
    if (!source)
        return session.usageError(source.error());
    if (const int loaded = (*source)->load(session); loaded != kExitSuccess)
        return loaded;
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
            namesOption(),
        },
        true,
        &runShow,
    };
    return command;
}

} // namespace tessel
