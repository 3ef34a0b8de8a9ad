/*
 * Analyses a map and writes the result as source text in a chosen language. runExport settles the
 * map source, the output file, the export options and the method before it loads anything, so a
 * wrong command line gives the usage status even when the map file is bad as well. After loading,
 * the analysis runs on the session's grid, and SaveExport writes from that same grid.
 * exportOptionsFrom gathers what concerns the written text; the method and --exact concern the
 * analysis and are set on the grid instead.
 */
#include "cli/ExportCommand.h"

#include "cli/MapSource.h"
#include "cli/SharedOptions.h"
#include "map/DisplayText.h"

namespace tessel {

namespace {

constexpr std::string_view kOutput = "-o";
constexpr std::string_view kFormat = "--format";
constexpr std::string_view kExact = "--exact";
constexpr std::string_view kName = "--name";

/// The export the options ask for; the usage error text when they cannot be written.
Result<ExportOptions> exportOptionsFrom(const ParsedArguments& arguments)
{
    // The format has no default and is settled first, because the check of the unit name below
    // depends on the language.
    const std::optional<std::string> format = arguments.option(kFormat);
    if (!format)
        return Error { "no format given (--format verilog, vhdl, c or latex)" };
    ExportOptions options;
    if (const std::optional<ExportFormat> named = exportFormatNamed(*format))
        options.format = *named;
    else
        return Error { std::string(kFormat) + " takes verilog, vhdl, c or latex, not " + quotedForDisplay(*format) };
    // A name the language cannot take is refused, not changed: the user chose it, and would not find it changed.
    options.unitName = arguments.option(kName).value_or("f");
    // The default name "f" goes through this check as well. The fault text continues the sentence
    // after "it", so unitNameFault has to return a phrase that starts with a verb.
    if (const std::optional<std::string> fault = unitNameFault(options.unitName, options.format))
        return Error { std::string(kName) + " " + quotedForDisplay(options.unitName) + " cannot name "
            + std::string(exportUnitKind(options.format)) + ": it " + *fault };
    // This notation is for the formula in the comment of the written file; the code itself follows
    // the format.
    const Result<FormulaNotation> notation = notationFrom(arguments);
    if (!notation)
        return notation.failure();
    options.commentNotation = *notation;
    return options;
}

int runExport(const ParsedArguments& arguments, CliSession& session)
{
    // Picks the map source from the arguments; its map is read later, by load.
    const MapSourceResult source = mapSourceFrom(arguments);
    if (!source)
        return session.usageError(source.error());
    const std::optional<std::string> output = arguments.option(kOutput);
    if (!output || output->empty())
        return session.usageError("no file given (-o FILE)");
    const Result<ExportOptions> options = exportOptionsFrom(arguments);
    if (!options)
        return session.usageError(options.error());
    const Result<TGlueMethod> method = methodFrom(arguments);
    if (!method)
        return session.usageError(method.error());
    // The load's own status is handed on unchanged, so a source can end the run with a status
    // other than kExitRefused.
    if (const int loaded = (*source)->load(session); loaded != kExitSuccess)
        return loaded;
    // Method and exactness steer the analysis, so both must be in place before Test.
    session.grid.GlueMethod = *method;
    session.grid.ExactMinimum = arguments.has(kExact);
    // Just the success of Test matters here: its report is dropped, and SaveExport is called on
    // the grid that was analysed. Without a finished analysis no file is written.
    if (!session.grid.Test())
        return kExitRefused;
    // A file that cannot be written, and each renamed variable, have been reported through the grid's port.
    return session.grid.SaveExport(*output, *options) ? kExitSuccess : kExitRefused;
}

} // namespace

const CliCommand& exportCommand()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // takesMap is true, so optionsOf adds the map options whose names are not already in this
    // list.
    static const CliCommand command {
        "export",
        "Analyses the map and writes its result as source text: a Verilog module, a VHDL entity,\n"
        "a C header or a LaTeX fragment.",
        {
            { kFormat, "verilog|vhdl|c|latex",
                "the language (required): a module with one input per variable and the output y,\n"
                "an entity of std_logic ports (the inputs, then y), a header with a static inline\n"
                "bool function, or an align* with the function of the map and its minimal form" },
            { kOutput, "FILE", "the file to write (required); an existing file is replaced" },
            { kExact, "", "the exact analysis instead of the map rule" },
            methodOption("dnf: a sum of products (the default), knf: a product of sums"),
            { kName, "F",
                "the name of the module, entity or function (default f); one the language cannot take\n"
                "is refused" },
            notationOption("the notation of the formula in the file's opening comment: system (the\n"
                           "default), overbar, prime, logic, c, verilog, vhdl, latex"),
            namesOption("names of variables 1, 2, ...; a name the language cannot take is written\n"
                        "otherwise, with a warning"),
        },
        true,
        &runExport,
    };
    return command;
}

} // namespace tessel
