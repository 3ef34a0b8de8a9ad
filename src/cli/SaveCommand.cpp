#include "cli/SaveCommand.h"

#include "cli/AnalyzeCommand.h"
#include "cli/MapSource.h"
#include "cli/VariableNames.h"
#include "storage/AtomicFile.h"
#include "storage/Pla.h"

namespace tessel {

namespace {

constexpr std::string_view kOutput = "-o";
constexpr std::string_view kBit = "--bit";
constexpr std::string_view kPla = "--pla";
constexpr std::string_view kExact = "--exact";

/// Analyses the map and writes its result terms as a PLA file.
int savePla(const ParsedArguments& arguments, CliSession& session, const std::string& output)
{
    if (const Status method = applyMethodOption(arguments, session.grid); !method)
        return session.usageError(method.error());
    session.grid.ExactMinimum = arguments.has(kExact);
    if (!session.grid.Test())
        return kExitRefused;
    const Status written = writeFileAtomically(output, writePla(session.grid, session.grid.GlueMethod,
                                                                session.grid.Results()));
    if (!written) {
        session.reportError(written.error());
        return kExitRefused;
    }
    return kExitSuccess;
}

int runSave(const ParsedArguments& arguments, CliSession& session)
{
    const MapSourceResult source = mapSourceFrom(arguments);
    if (!source)
        return session.usageError(source.error());
    const std::optional<std::string> output = arguments.option(kOutput);
    if (!output || output->empty())
        return session.usageError(arguments.has(kPla) ? "no PLA file to write (-o FILE.pla)"
                                                      : "no map file to write (-o FILE.tsm)");
    if (!arguments.has(kPla) && (arguments.has(kMethodOption) || arguments.has(kExact)))
        return session.usageError("--method and --exact go with --pla");
    if (arguments.has(kPla) && arguments.has(kBit))
        return session.usageError("--bit is for map files, not with --pla");
    if (const Status named = applyNamesOption(arguments, session.grid); !named)
        return session.usageError(named.error());
    if (!(*source)->load(session))
        return kExitRefused;
    if (arguments.has(kPla))
        return savePla(arguments, session, *output);
    session.grid.BitSave = arguments.has(kBit);
    // A file that cannot be written has been reported through the grid's message port.
    return session.grid.SaveToFile(*output) ? kExitSuccess : kExitRefused;
}

} // namespace

const CliCommand& saveCommand()
{
    static const CliCommand command {
        "save",
        "Writes the map as a map file, or with --pla its analysis result as a PLA file.",
        {
            {kOutput, "FILE", "the map file (or with --pla the PLA file) to write; an existing file is replaced"},
            {kPla, "", "analyse the map and write the result terms as a PLA file"},
            {kMethodOption, "dnf|knf", "with --pla: the form of the result (dnf by default)"},
            {kExact, "", "with --pla: the exact analysis instead of the map rule"},
            {kBit, "", "write the compact bit form instead of one byte per cell"},
            namesOption("names of variables 1, 2, ... for reading --dnf and --knf"),
        },
        true,
        &runSave,
    };
    return command;
}

} // namespace tessel
