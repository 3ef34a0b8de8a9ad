/*
 * Runs the analyze subcommand: it checks how the options combine, loads the map into the session's
 * grid, minimizes it and prints result lines, one whole formula or a list of minimum covers. The
 * option check is handed to the loader as a callback, which also fills in the cover limit and the
 * notation used afterwards. Results go to session.out and notes to session.err, which keeps them
 * apart for a caller that redirects output. The --all path asks the grid for covers directly,
 * while the others go through Test().
 */
#include "cli/AnalyzeCommand.h"

#include "cli/MapSource.h"
#include "cli/SharedOptions.h"
#include "engine/common/TermText.h"
#include "engine/exact/ExactMinimum.h"
#include "map/DisplayText.h"

#include <optional>

namespace tessel {

namespace {

constexpr std::string_view kFormula = "--formula";
constexpr std::string_view kExact = "--exact";
constexpr std::string_view kAll = "--all";
constexpr std::string_view kLimit = "--limit";
// The help text of --limit spells this number out, so the two have to change together.
constexpr int kDefaultLimit = 20;

/// Says on standard error how the exact result compares with the map rule, and whether it is proven.
void reportExactSummary(const AnalysisSummary& s, std::ostream& err)
{
    err << "information: exact analysis: " << s.terms << " terms, " << s.literals << " literals; the map rule gives "
        << s.mapRuleTerms << " terms, " << s.mapRuleLiterals << " literals\n";
    if (!s.proven)
        err << "warning: the search stopped at its limit: the result is a correct cover, but not proven minimum\n";
}

/// --limit N: how many covers --all prints at most.
std::optional<int> coverLimit(const ParsedArguments& arguments)
{
    // An empty return means a bad number, not a missing option: without --limit the default comes
    // back.
    const std::optional<std::string> text = arguments.option(kLimit);
    if (!text)
        return kDefaultLimit;
    // Six digits at most keep std::stoi within int (999999 at the largest), and the digits-only
    // test refuses signs and blanks, so the conversion below cannot throw.
    if (text->empty() || text->size() > 6 || text->find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int limit = std::stoi(*text);
    // "0" and "000" pass the digit test and are refused here.
    return limit >= 1 ? std::optional<int>(limit) : std::nullopt;
}

/// Prints every minimum cover as a block of result lines headed "Cover (k)", blocks apart by a blank line.
int printAllCovers(CliSession& session, int limit)
{
    // This path does not go through Test(), whose empty result is the refusal in runAnalyze, so it
    // validates the map itself.
    if (!session.grid.ValidateCard())
        return kExitRefused;
    const TTesselGrid& grid = session.grid;
    const AllCovers all = grid.AllMinimumCovers(limit);
    for (std::size_t k = 0; k < all.covers.size(); ++k) {
        if (k > 0)
            session.out << '\n';
        session.out << "Cover (" << k + 1 << ")\n";
        // Numbering restarts in every block, so the first line of each cover is number 1.
        int number = 0;
        for (const Cube& cube : all.covers[k])
            session.out << displayText(resultLine(++number, grid.TermText(cube))) << '\n';
    }
    if (all.more)
        session.err << "information: there are more minimum covers than the " << limit << " shown\n";
    // At most one of these warnings appears. An unproven minimum is the stronger reservation and
    // is tested first; an incomplete list matters by itself only once the covers are known to be
    // minimum.
    if (!all.proven)
        session.err << "warning: the search stopped at its limit: the cover shown is correct, "
                       "but not proven minimum, and others may exist\n";
    else if (!all.complete)
        session.err << "warning: the search stopped at its limit: the covers shown are minimum, "
                       "but others may exist\n";
    return kExitSuccess;
}

int runAnalyze(const ParsedArguments& arguments, CliSession& session)
{
    const bool exact = arguments.has(kExact);
    std::optional<int> limit;
    FormulaNotation notation = FormulaNotation::System;
    // Returns the first complaint, or nothing when the options fit together. It also sets limit
    // and notation by reference, so both are ready only after it has run through.
    const auto wrongOptions = [&]() -> std::optional<std::string> {
        limit = coverLimit(arguments);
        if ((arguments.has(kAll) || arguments.has(kLimit)) && !exact)
            return "--all and --limit go with --exact";
        if (arguments.has(kLimit) && !arguments.has(kAll))
            return "--limit goes with --all";
        // Dereferencing the option is sound: coverLimit returns empty only when --limit was given.
        if (!limit)
            return "--limit takes a number of covers from 1 on, not " + quotedForDisplay(*arguments.option(kLimit));
        if (arguments.has(kAll) && arguments.has(kFormula))
            return "--all prints result lines, not a formula";
        // Result lines stay as they are: a notation writes only the whole formula.
        if (arguments.has(kNotationOption) && !arguments.has(kFormula))
            return "--notation goes with --formula";
        const Result<FormulaNotation> named = notationFrom(arguments);
        if (!named)
            return named.error();
        notation = *named;
        return std::nullopt;
    };
    if (const int loaded = loadMapWithMethod(arguments, session, wrongOptions); loaded != kExitSuccess)
        return loaded;

    // Test() takes no arguments, so the choice of algorithm has to be on the grid before the call.
    session.grid.ExactMinimum = exact;
    if (arguments.has(kAll))
        return printAllCovers(session, *limit);
    const std::optional<AnalysisReport> report = session.grid.Test();
    if (!report)
        return kExitRefused;
    if (exact)
        reportExactSummary(report->summary, session.err);
    // --notation is accepted only along with --formula, so both are present here. Testing for
    // --formula first would leave the notation without effect.
    if (arguments.has(kNotationOption)) {
        session.out << displayText(session.grid.ResultFormulaText(notation)) << '\n';
    } else if (arguments.has(kFormula)) {
        session.out << displayText(report->formula) << '\n';
    } else {
        for (const std::string& line : report->lines)
            session.out << displayText(line) << '\n';
    }
    return kExitSuccess;
}

} // namespace

const CliCommand& analyzeCommand()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const CliCommand command {
        "analyze",
        "Minimizes the map and prints its result lines, one per line.",
        {
            methodOption("dnf: a sum of products (the default), knf: a product of sums"),
            namesOption(),
            { kFormula, "", "print only the whole result formula, on one line" },
            notationOption("with --formula: the notation of the formula, one of system (the\n"
                           "default: the result lines' own text), overbar, prime, logic, c,\n"
                           "verilog, vhdl, latex"),
            { kExact, "",
                "find a formula with the fewest terms, then the fewest literals, instead of\n"
                "gluing by the map rule" },
            { kAll, "", "with --exact: print every minimum cover, a block \"Cover (k)\" each" },
            { kLimit, "N", "with --all: print at most N covers (default 20)" },
        },
        true,
        &runAnalyze,
    };
    return command;
}

} // namespace tessel
