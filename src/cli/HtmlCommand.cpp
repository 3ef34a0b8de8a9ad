#include "cli/HtmlCommand.h"

#include "cli/MapSource.h"
#include "cli/SharedOptions.h"

namespace tessel {

namespace {

constexpr std::string_view kOutput = "-o";

/// The page's file name from -o; the usage error when it is missing or empty.
Result<std::string> outputFileOf(const ParsedArguments& arguments)
{
    const std::optional<std::string> output = arguments.option(kOutput);
    if (!output || output->empty())
        return Error { "no page file given (-o FILE.html)" };
    return *output;
}

int runHtml(const ParsedArguments& arguments, CliSession& session)
{
    const MapSourceResult source = mapSourceFrom(arguments);
    if (!source)
        return session.usageError(source.error());
    const Result<std::string> output = outputFileOf(arguments);
    if (!output)
        return session.usageError(output.error());
    if (const int loaded = (*source)->load(session); loaded != kExitSuccess)
        return loaded;
    // A page that cannot be written has been reported through the grid's message port.
    return session.grid.SaveToHTMLFile(*output) ? kExitSuccess : kExitRefused;
}

} // namespace

const CliCommand& htmlCommand()
{
    static const CliCommand command {
        "html",
        "Writes the map as an HTML page (UTF-8) that shows it as one table.",
        {
            { kOutput, "FILE.html", "the page to write (required); an existing file is replaced" },
            namesOption(),
        },
        true,
        &runHtml,
    };
    return command;
}

} // namespace tessel
