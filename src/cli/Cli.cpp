/*
 * Turns an argument list into one command run and an exit status, and builds the usage text from
 * the same option tables. runCli answers help and --version first, then looks up the command,
 * parses what follows its name against the list from optionsOf, and creates the session once that
 * parse has succeeded. cliUsage walks the commands, the map kinds and the map edits, with
 * writeHelpLine keeping the help texts in one column. optionsOf and mapSynopsis follow the same
 * precedence, so what a command's help line offers agrees with what the parser lets through to the
 * map source.
 */
#include "cli/Cli.h"

#include "cli/CliCommand.h"
#include "cli/MapEdits.h"
#include "cli/MapSource.h"
#include "map/DisplayText.h"

#include <algorithm>
#include <sstream>

namespace tessel {

namespace {

constexpr std::string_view kProgram = "tessel-cli";
// Counted from the left edge with the indent included, so entries at different indents still line
// up their help.
constexpr std::size_t kHelpColumn = 26;

bool isHelp(std::string_view argument)
{
    return argument == "--help" || argument == "-h";
}

// Builds the list the parser checks arguments against: the command's own options first, then the
// map options whose names are still free. A command with takesMap false gets none of the latter,
// so the parser refuses them as unknown unless the command lists them itself.
std::vector<CliOption> optionsOf(const CliCommand& command)
{
    std::vector<CliOption> options = command.options;
    if (command.takesMap) {
        // A command's own option wins over a map option of the same name ("save --pla" writes a PLA).
        for (const CliOption& option : mapSourceOptions()) {
            const bool own = std::any_of(command.options.begin(), command.options.end(),
                [&](const CliOption& o) { return o.name == option.name; });
            if (!own)
                options.push_back(option);
        }
    }
    return options;
}

/// True when one of the command's own options has the name of one of the kind's options.
bool shadowedByCommand(const MapSourceKind& kind, const CliCommand& command)
{
    return std::any_of(kind.options.begin(), kind.options.end(), [&](const CliOption& option) {
        return std::any_of(command.options.begin(), command.options.end(),
            [&](const CliOption& own) { return own.name == option.name; });
    });
}

// Joins the synopses of the kinds left to the command. Two or more are put in parentheses to read
// as one choice, "(A | B)"; a single one stands bare, and none gives an empty text.
std::string mapSynopsis(const CliCommand& command)
{
    std::string synopsis;
    int kinds = 0;
    for (const MapSourceKind& kind : mapSourceKinds()) {
        if (shadowedByCommand(kind, command))
            continue;
        synopsis += (synopsis.empty() ? "" : " | ") + std::string(kind.synopsis);
        ++kinds;
    }
    return kinds > 1 ? "(" + synopsis + ")" : synopsis;
}

std::string optionSynopsis(const CliOption& option)
{
    std::string text(option.name);
    if (option.takesValue())
        text += " " + std::string(option.valueName);
    return text;
}

// Writes one entry, its help starting at kHelpColumn. An indent of 6 and the head "--count K" use
// 15 columns, so 11 spaces follow.
void writeHelpLine(std::ostream& out, std::string_view indent, const std::string& head, std::string_view help)
{
    out << indent << head;
    const std::size_t used = indent.size() + head.size();
    // Head and help stay at least two spaces apart: 24 used columns still fit, 25 or more move the
    // help to the next line. That also keeps the unsigned kHelpColumn - used from wrapping.
    if (used + 1 < kHelpColumn)
        out << std::string(kHelpColumn - used, ' ');
    else
        out << "\n" << std::string(kHelpColumn, ' ');
    // A help text of several lines keeps them all in the help column.
    for (std::size_t start = 0;;) {
        const std::size_t end = help.find('\n', start);
        // On the last line end is npos, and npos - start is still no less than the length left, so
        // substr takes the rest.
        out << help.substr(start, end - start) << '\n';
        if (end == std::string_view::npos)
            break;
        out << std::string(kHelpColumn, ' ');
        start = end + 1;
    }
}

void writeCommandHelp(std::ostream& out, const CliCommand& command)
{
    out << "  " << kProgram << ' ' << command.name;
    for (const CliOption& option : command.options)
        out << " [" << optionSynopsis(option) << ']';
    if (command.takesMap)
        out << ' ' << mapSynopsis(command);
    // A summary of several lines keeps them all under the command.
    std::string summary(command.summary);
    // The search goes on just past the newline, inside the inserted spaces, so the same newline is
    // not found twice.
    for (std::size_t at = summary.find('\n'); at != std::string::npos; at = summary.find('\n', at + 1))
        summary.insert(at + 1, "      ");
    out << "\n      " << summary << '\n';
    for (const CliOption& option : command.options)
        writeHelpLine(out, "      ", optionSynopsis(option), option.help);
}

} // namespace

std::string cliUsage()
{
    std::ostringstream out;
    out << "Usage: " << kProgram << " COMMAND [OPTION...] MAP\n"
        << "       " << kProgram << " --help | --version\n\n"
        << "Minimizes a Boolean function of 2 to 8 variables held in a Karnaugh map.\n\n"
        << "Commands:\n";
    for (const CliCommand& command : cliCommands())
        writeCommandHelp(out, command);
    out << "\nMaps:\n";
    for (const MapSourceKind& kind : mapSourceKinds()) {
        writeHelpLine(out, "  ", std::string(kind.synopsis), kind.help);
        for (const CliOption& option : kind.options) {
            // A kind that is one option ("--vars N") has already been explained.
            if (optionSynopsis(option) != kind.synopsis)
                writeHelpLine(out, "    ", optionSynopsis(option), option.help);
        }
    }
    out << "  then, with any kind, in this order:\n";
    for (const CliOption& option : mapEditOptions())
        writeHelpLine(out, "    ", optionSynopsis(option), option.help);
    out << "\nResult lines go to standard output. Messages go to standard error as \"information: ...\",\n"
        << "\"warning: ...\" or \"error: ...\"; questions are answered so that the command goes on.\n"
        << "Exit status: 0 done, 1 the map or its file was refused, 2 the command line is wrong;\n"
        << "check adds 3 for an answer that is not equivalent and 4 for one that is not minimum.\n";
    return out.str();
}

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const PngEncoder& png)
{
    if (args.empty())
        return reportUsageError(err, "no command given");
    // The scan covers all arguments and runs before parsing, so "save -o -h" prints the usage too.
    // After a misspelt command the help request does not count, and the unknown command is
    // reported below.
    if (std::any_of(args.begin(), args.end(), isHelp) && (isHelp(args.front()) || findCliCommand(args.front()))) {
        out << cliUsage();
        return kExitSuccess;
    }
    if (args.front() == "--version") {
        out << TESSEL_PRODUCT_LABEL << '\n';
        return kExitSuccess;
    }
    const CliCommand* command = findCliCommand(args.front());
    if (!command)
        return reportUsageError(err, "unknown command " + quotedForDisplay(args.front()));

    const std::vector<std::string> rest(args.begin() + 1, args.end());
    const Result<ParsedArguments> parsed = parseArguments(rest, optionsOf(*command));
    if (!parsed)
        return reportUsageError(err, std::string(command->name) + ": " + parsed.error());
    CliSession session(out, err);
    session.png = png;
    const int status = command->run(*parsed, session);
    // Pushes buffered result lines out before the caller gets the status.
    out.flush();
    return status;
}

} // namespace tessel
