/*
 * Analyses a map and prints a block for each result term that says why the term is in the cover.
 * runExplain loads the map, runs the grid's analysis, turns the result terms into cubes and has
 * explainCover judge them against the analysis input. printExplanation then writes the lines below
 * each term's result line. The blocks are matched to the result lines by index, so terms, cubes,
 * explanations and report lines must keep one order.
 */
#include "cli/ExplainCommand.h"

#include "cli/MapSource.h"
#include "cli/SharedOptions.h"
#include "cli/TeachingText.h"
#include "engine/teach/TermExplanation.h"
#include "map/DisplayText.h"

#include <sstream>

namespace tessel {

namespace {

constexpr std::string_view kExact = "--exact";

std::string_view primeWord(TGlueMethod method)
{
    return method == gmKNF ? "prime implicate" : "prime implicant";
}

/// The lines of one term's block after its result line.
void printExplanation(const TTesselGrid& grid, const TermExplanation& e, std::ostream& out)
{
    out << "  cells: " << setNumbers(e.cells) << '\n';
    out << "  fixed: " << fixedVariablesText(grid, e.term) << '\n';
    out << "  don't cares taken in: " << (e.dontCares.any() ? setNumbers(e.dontCares) : "none") << '\n';
    if (!e.prime) {
        out << "  not prime";
        if (e.primeAbove)
            out << ": the " << primeWord(grid.GlueMethod) << " " << quotedTerm(grid, *e.primeAbove) << " holds it";
        out << '\n';
    }
    // The reasons are tried from strongest to weakest, and the first that holds ends the block:
    // essential, then not needed for any cell of its own, then needed for the cells named.
    if (e.essential) {
        out << "  essential: the only " << primeWord(grid.GlueMethod) << " covering set " << e.essentialCell << '\n';
        return;
    }
    if (e.coveredOnlyByIt.none()) {
        out << "  chosen: the other terms cover every cell it covers too\n";
        return;
    }
    out << "  chosen to cover set" << (e.coveredOnlyByIt.count() > 1 ? "s " : " ") << setNumbers(e.coveredOnlyByIt);
    if (!e.alternatives.empty()) {
        out << "; ";
        // Puts ", " between alternatives and " or " before the last, so three read "A, B or C" and
        // two read "A or B".
        for (std::size_t i = 0; i < e.alternatives.size(); ++i)
            out << (i ? (i + 1 == e.alternatives.size() ? " or " : ", ") : "") << quotedTerm(grid, e.alternatives[i]);
        out << " would cover " << (e.coveredOnlyByIt.count() > 1 ? "some of them" : "it") << " too";
    }
    out << '\n';
}

int runExplain(const ParsedArguments& arguments, CliSession& session)
{
    if (const int loaded = loadMapWithMethod(arguments, session); loaded != kExitSuccess)
        return loaded;
    // Has to be set before Test, which runs the analysis.
    session.grid.ExactMinimum = arguments.has(kExact);
    const std::optional<AnalysisReport> report = session.grid.Test();
    if (!report)
        return kExitRefused;
    std::vector<Cube> cover;
    for (const TTerm& term : session.grid.Results())
        cover.push_back(termCube(term, session.grid.Shape()));
    // Explains the cover against the input the analysis worked on, with the cubes in the order of
    // Results().
    const std::vector<TermExplanation> explained = explainCover(session.grid.AnalysisInput(), cover);
    for (std::size_t t = 0; t < explained.size(); ++t) {
        if (t)
            session.out << '\n';
        // Relies on the report's lines starting with one line per result term, in the order of the
        // cover.
        session.out << displayText(report->lines[t]) << '\n';
        // The block is built as text and split again because displayText shows control characters
        // as "?"; passing it whole would lose its line breaks.
        std::ostringstream block;
        printExplanation(session.grid, explained[t], block);
        std::istringstream lines(block.str());
        for (std::string line; std::getline(lines, line);)
            session.out << displayText(line) << '\n';
    }
    return kExitSuccess;
}

} // namespace

const CliCommand& explainCommand()
{
    static const CliCommand command {
        "explain",
        "Analyses the map and explains each result term: a block that starts with its result line and gives\n"
        "its cells, its fixed variables, the \"*\" cells it takes in and why it is in the cover.",
        {
            methodOption("dnf: a sum of products (the default), knf: a product of sums"),
            namesOption(),
            { kExact, "", "explain the exact analysis instead of the map rule" },
        },
        true,
        &runExplain,
    };
    return command;
}

} // namespace tessel
