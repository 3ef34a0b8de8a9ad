// The command table of tessel-cli. A new command is one file pair that
// returns its CliCommand, and one line here.
#include "cli/AnalyzeCommand.h"
#include "cli/CheckCommand.h"
#include "cli/CliCommand.h"
#include "cli/ExercisesCommand.h"
#include "cli/ExplainCommand.h"
#include "cli/ExportCommand.h"
#include "cli/HtmlCommand.h"
#include "cli/PictureCommand.h"
#include "cli/PrimesCommand.h"
#include "cli/SaveCommand.h"
#include "cli/ShowCommand.h"

namespace tessel {

const std::vector<CliCommand>& cliCommands()
{
    static const std::vector<CliCommand> commands = {
        analyzeCommand(),
        showCommand(),
        saveCommand(),
        htmlCommand(),
        pictureCommand(),
        exportCommand(),
        checkCommand(),
        explainCommand(),
        primesCommand(),
        exercisesCommand(),
    };
    return commands;
}

const CliCommand* findCliCommand(std::string_view name)
{
    for (const CliCommand& command : cliCommands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

} // namespace tessel
