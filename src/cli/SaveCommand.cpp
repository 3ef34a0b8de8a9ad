/*
 * Checks the arguments of the save command, loads the map into the session's grid and writes it in
 * one of two ways. The usage errors raised here are settled before the map is loaded, so a wrong
 * combination of options costs no work. Without --pla the grid saves itself; with it the grid is
 * analysed first and its result terms go out as PLA text. A failed load passes on its own exit
 * code, while later failures end as kExitRefused.
 */
#include "cli/SaveCommand.h"

#include "cli/MapSource.h"
#include "cli/SharedOptions.h"
#include "map/DisplayText.h"
#include "storage/AtomicFile.h"

namespace tessel {

namespace {

constexpr std::string_view kOutput = "-o";
constexpr std::string_view kBit = "--bit";
constexpr std::string_view kPla = "--pla";
constexpr std::string_view kExact = "--exact";

/// Analyses the map and writes its result terms as a PLA file.
int savePla(const ParsedArguments& arguments, CliSession& session, TGlueMethod method, const std::string& output)
{
    // Names that a ".ilb" line cannot carry are refused before the analysis: the file would not read back.
    if (const Status labels = session.grid.CheckPlaLabels(); !labels) {
        session.reportError(quotedForDisplay(output) + " is not written: " + labels.error());
        return kExitRefused;
    }
    // Test() takes no arguments: the form and the choice of analysis are handed over in these grid
    // fields, so they are set before it runs.
    session.grid.GlueMethod = method;
    session.grid.ExactMinimum = arguments.has(kExact);
    if (!session.grid.Test())
        return kExitRefused;
    const Result<std::string> text = session.grid.ResultPla();
    // A failure to make the text and a failure to write the file end up in the same Status, so one
    // report below serves both; without a text no write is attempted.
    const Status written = text ? writeFileAtomically(output, *text) : Status(text.failure());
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
    // An empty file name is refused like a missing one; the message depends on which kind of file
    // --pla asks for.
    if (!output || output->empty())
        return session.usageError(
            arguments.has(kPla) ? "no PLA file to write (-o FILE.pla)" : "no map file to write (-o FILE.tsm)");
    // The plain save reads neither option, so they are refused here instead of being silently
    // ignored.
    if (!arguments.has(kPla) && (arguments.has(kMethodOption) || arguments.has(kExact)))
        return session.usageError("--method and --exact go with --pla");
    if (arguments.has(kPla) && arguments.has(kBit))
        return session.usageError("--bit is for map files, not with --pla");
    // After the checks above, a run without --pla can only get the default dnf here, and it goes
    // unused.
    const Result<TGlueMethod> method = methodFrom(arguments);
    if (!method)
        return session.usageError(method.error());
    if (const int loaded = (*source)->load(session); loaded != kExitSuccess)
        return loaded;
    if (arguments.has(kPla))
        return savePla(arguments, session, *method, *output);
    session.grid.BitSave = arguments.has(kBit);
    // A file that cannot be written has been reported through the grid's message port.
    return session.grid.SaveToFile(*output) ? kExitSuccess : kExitRefused;
}

} // namespace

const CliCommand& saveCommand()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const CliCommand command {
        "save",
        "Writes the map as a map file, or with --pla its analysis result as a PLA file.",
        {
            { kOutput, "FILE", "the map file (or with --pla the PLA file) to write; an existing file is replaced" },
            { kPla, "", "analyse the map and write the result terms as a PLA file" },
            methodOption("with --pla: the form of the result (dnf by default)"),
            { kExact, "", "with --pla: the exact analysis instead of the map rule" },
            { kBit, "", "write the compact bit form instead of one byte per cell" },
            namesOption("names of variables 1, 2, ... for reading --dnf and --knf"),
        },
        true,
        &runSave,
    };
    return command;
}

} // namespace tessel
