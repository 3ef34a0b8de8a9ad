/*
 * Draws the analysed map into a picture file. runPicture first checks the source, the file name
 * and the drawing options, so that a usage error in them ends the run before the map is loaded. It
 * then loads the map, puts the settings into the grid, runs the analysis and saves. The grid
 * carries the settings between these steps, which is why their order matters.
 */
#include "cli/PictureCommand.h"

#include "cli/MapSource.h"
#include "cli/SharedOptions.h"
#include "map/Utf8Text.h"
#include "picture/PictureLook.h"

namespace tessel {

namespace {

constexpr std::string_view kOutput = "-o";
constexpr std::string_view kExact = "--exact";
constexpr std::string_view kStyles = "--styles";
constexpr std::string_view kTheme = "--theme";

/// The look --styles and --theme ask for: light, in any letter case, when --theme is absent; the usage error text
/// for a theme of another name.
Result<PictureLook> lookFrom(const ParsedArguments& arguments)
{
    PictureLook look;
    look.loopStyles = arguments.has(kStyles);
    // The default stands in for an absent option only: an empty --theme value matches no name and
    // ends in the error below.
    const std::string name = arguments.option(kTheme).value_or("light");
    // Both names are upper-cased before they are compared, so "Dark" and "DARK" pick the same
    // theme. A new theme must be added to this list before --theme accepts it.
    for (const PictureTheme theme : { PictureTheme::Light, PictureTheme::Dark }) {
        if (asciiUpper(name) == asciiUpper(pictureThemeName(theme))) {
            look.theme = theme;
            return look;
        }
    }
    return Error { std::string(kTheme) + " takes light or dark, not \"" + name + "\"" };
}

int runPicture(const ParsedArguments& arguments, CliSession& session)
{
    const MapSourceResult source = mapSourceFrom(arguments);
    if (!source)
        return session.usageError(source.error());
    const std::optional<std::string> output = arguments.option(kOutput);
    if (!output || output->empty())
        return session.usageError("no picture file given (-o FILE.svg, FILE.png or FILE.tex)");
    // A name this program cannot write is refused before the map is read.
    if (const Status name = checkPictureName(*output, session.png); !name)
        return session.usageError(name.error());
    const Result<TGlueMethod> method = methodFrom(arguments);
    if (!method)
        return session.usageError(method.error());
    const Result<FormulaNotation> notation = notationFrom(arguments);
    if (!notation)
        return session.usageError(notation.error());
    const Result<PictureLook> look = lookFrom(arguments);
    if (!look)
        return session.usageError(look.error());
    if (const int loaded = (*source)->load(session); loaded != kExitSuccess)
        return loaded;
    // Test() and SavePicture() are not handed these settings as arguments; they must be in the
    // grid before the analysis starts, and after the load so that the options have the last word.
    session.grid.GlueMethod = *method;
    // Written in both cases: without --exact the grid is set to false, not left as it was.
    session.grid.ExactMinimum = arguments.has(kExact);
    session.grid.Notation = *notation;
    session.grid.Look = *look;
    // When the analysis is refused the run ends here, and SavePicture is not called.
    if (!session.grid.Test())
        return kExitRefused;
    // A picture that cannot be written has been reported through the grid's message port.
    return session.grid.SavePicture(*output, true, session.png) ? kExitSuccess : kExitRefused;
}

} // namespace

// The command is built at the first call and lives to the end of the program, so the reference
// stays valid. The option names are the constants that runPicture and lookFrom read, which keeps
// the usage text and the parsing in step.
const CliCommand& pictureCommand()
{
    static const CliCommand command {
        "picture",
        "Analyses the map and draws it with a loop around each result term and the formula beneath.",
        {
            { kOutput, "FILE",
                "the picture to write (required): FILE.svg, FILE.png or FILE.tex (a standalone\n"
                "LaTeX document with one tikzpicture); an existing file is replaced" },
            { kExact, "", "the exact analysis instead of the map rule" },
            methodOption("dnf: loops around the products (the default), knf: around the sums"),
            notationOption("the notation of the formula beneath: system (the default), overbar\n"
                           "(drawn bars), prime, logic, c, verilog, vhdl, latex"),
            { kStyles, "",
                "each loop's outline also in a line style of its own (solid, dashed, dotted,\n"
                "dash-dot, dash-dot-dot), so that the loops stay apart in grey scale" },
            { kTheme, "light|dark",
                "the colours: light (the default: a white picture) or dark (light loops and\n"
                "texts on dark cells)" },
            namesOption(),
        },
        true,
        &runPicture,
    };
    return command;
}

} // namespace tessel
