/*
 * Sets up the grid of one run, with its messages going to the error stream and its eight variables
 * named, and writes error lines whose text has passed through displayText.
 */
#include "cli/CliSession.h"

#include "map/DisplayText.h"

namespace tessel {

int reportUsageError(std::ostream& err, std::string_view text)
{
    err << "error: " << displayText(text) << "\nRun \"tessel-cli --help\" for the commands and options.\n";
    return kExitUsage;
}

CliSession::CliSession(std::ostream& out, std::ostream& err)
    : out(out)
    , err(err)
    , messages(err)
{
    // The grid keeps a pointer to a member of this session; messages is declared before grid, so
    // it is destroyed after it.
    grid.Messages = &messages;
    for (int i = 1; i <= 8; ++i)
        grid.SetVarName(i, defaultVariableName(i));
}

void CliSession::reportError(std::string_view text) const
{
    err << "error: " << displayText(text) << '\n';
}

} // namespace tessel
