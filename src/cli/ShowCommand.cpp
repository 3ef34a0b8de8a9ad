#include "cli/ShowCommand.h"

#include "cli/MapSource.h"
#include "cli/MapTableText.h"
#include "cli/VariableNames.h"

namespace tessel {

namespace {


int runShow(const ParsedArguments& arguments, CliSession& session)
{
    const MapSourceResult source = mapSourceFrom(arguments);
    if (!source)
        return session.usageError(source.error());
    if (const Status named = applyNamesOption(arguments, session.grid); !named)
        return session.usageError(named.error());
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
            namesOption(),
        },
        true,
        &runShow,
    };
    return command;
}

} // namespace tessel
