/*
 * Makes a worksheet of random functions without reading a map. runExercises first checks the
 * options one by one, and a fault there ends the run with the usage status before any function is
 * made. It then draws the functions, hands them to the session's grid to be saved as a sheet, and
 * reports the result as an information message. The request, the seed and the method used to draw
 * the functions are the ones passed on to the sheet, so these must stay the same values between
 * the two calls.
 */
#include "cli/ExercisesCommand.h"

#include "cli/RandomMapSource.h"
#include "cli/RandomOption.h"
#include "cli/SharedOptions.h"
#include "cli/VariableNames.h"
#include "engine/exercise/RandomFunction.h"
#include "map/DisplayText.h"
#include "sheet/SheetFile.h"

namespace tessel {

namespace {

constexpr std::string_view kOutput = "-o";
constexpr std::string_view kCount = "--count";
constexpr std::string_view kStyles = "--styles";
// The help text of --count repeats this limit in words and has to change with it. A limit above
// 999 would also need a longer length check in countFrom.
constexpr int kMaxExercises = 100;

/// The number of exercises --count asks for; the usage error text for a missing or wrong one.
Result<int> countFrom(const ParsedArguments& arguments)
{
    const std::optional<std::string> count = arguments.option(kCount);
    if (!count)
        return Error { "exercises needs the number of exercises: --count K" };
    // Checking for digits and a length of at most three keeps std::stoi from throwing on bad or
    // huge text. "007" passes as 7, while "+5" and "1000" do not.
    const bool digits
        = !count->empty() && count->size() <= 3 && count->find_first_not_of("0123456789") == std::string::npos;
    // Text that is not a number becomes 0, which is below the range, so one message serves both
    // kinds of mistake.
    const int k = digits ? std::stoi(*count) : 0;
    if (k < 1 || k > kMaxExercises)
        return Error { std::string(kCount) + " takes 1 to " + std::to_string(kMaxExercises) + " exercises, not \""
            + *count + "\"" };
    return k;
}

int runExercises(const ParsedArguments& arguments, CliSession& session)
{
    if (!arguments.plain().empty())
        return session.usageError("exercises reads no map: the functions are random (--random SPEC)");
    const Result<int> count = countFrom(arguments);
    if (!count)
        return session.usageError(count.error());
    const std::optional<std::string> output = arguments.option(kOutput);
    if (!output || output->empty())
        return session.usageError("no sheet file given (-o FILE.tex or FILE.html)");
    // The file name is checked here, so a name the sheet writer does not take is a usage error and
    // not a failure after the work is done.
    if (const Status name = checkSheetName(*output); !name)
        return session.usageError(name.error());
    const Result<std::optional<RandomRequest>> requested = randomRequestFrom(arguments);
    if (!requested)
        return session.usageError(requested.error());
    const Result<TGlueMethod> method = methodFrom(arguments);
    if (!method)
        return session.usageError(method.error());
    const Result<FormulaNotation> notation = notationFrom(arguments);
    if (!notation)
        return session.usageError(notation.error());
    // Without --random the functions are drawn from a default request.
    const RandomRequest request = requested->value_or(RandomRequest {});
    // The variable count is set before the names, so that setVariableNames gets a grid that
    // already has the request's size.
    session.grid.SetVariableCount(request.variables);
    if (const std::optional<std::string> names = arguments.option(kNamesOption)) {
        if (const Status named = setVariableNames(*names, session.grid); !named)
            return session.usageError(std::string(kNamesOption) + ": " + named.error());
    }

    // Taken once and kept: the functions, the sheet and the closing message all use this value,
    // and a second call to seedOf would not be sure to give it again.
    const std::uint64_t seed = seedOf(request);
    const Result<std::vector<RandomFunction>> functions = randomFunctions(request, *method, *count, seed);
    if (!functions) {
        session.reportError(functions.error());
        return kExitRefused;
    }
    // Notation and loop styles are settings of the grid, not arguments of SaveExerciseSheet, so
    // they have to be set before that call.
    session.grid.Notation = *notation;
    session.grid.Look.loopStyles = arguments.has(kStyles);
    // A sheet that cannot be written has been reported through the grid's message port.
    if (!session.grid.SaveExerciseSheet(*output, request, seed, *functions, *method))
        return kExitRefused;
    // The copy carries the seed really used, so the message text is built from the seed of the
    // functions on the sheet.
    RandomRequest made = request;
    made.seed = seed;
    session.messages.showMessage(MessageKind::Information,
        std::to_string(*count) + (*count == 1 ? " exercise" : " exercises") + " of " + randomRequestText(made)
            + " written to " + quotedForDisplay(*output),
        MessageButtons::Ok);
    return kExitSuccess;
}

} // namespace

const CliCommand& exercisesCommand()
{
    // takesMap is false, so optionsOf adds no map options; --random and the names option are
    // accepted because they are listed here.
    static const CliCommand command {
        "exercises",
        "Writes a worksheet of K different random functions and its key: for each, its set numbers,\n"
        "its formula and the empty map; in the key, the map with the loops of a minimum cover, the\n"
        "minimum, the number of minimum covers and the essential primes. Each exercise names its seed.",
        {
            { kCount, "K", "the number of exercises (required), 1 to 100" },
            randomOption(randomRequestHelp()),
            methodOption("dnf: the exercises ask for a sum of products (the default), knf: a product of sums"),
            notationOption("the notation of every formula on the sheet: system (the default), overbar\n"
                           "(drawn bars), prime, logic, c, verilog, vhdl, latex"),
            namesOption(),
            { kStyles, "",
                "each loop of the key also in a line style of its own (solid, dashed, dotted,\n"
                "dash-dot, dash-dot-dot), so that a grey-scale print keeps them apart" },
            { kOutput, "SHEET",
                "the sheet to write (required): SHEET.tex (a LaTeX document for pdflatex) or\n"
                "SHEET.html (a printable page); an existing file is replaced" },
        },
        false,
        &runExercises,
    };
    return command;
}

} // namespace tessel
