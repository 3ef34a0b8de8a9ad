/*
 * Runs one analysis on a snapshot of a map and gathers what follows from it: the terms, their
 * figures, their texts and the formula. The cells become a GlueInput, which goes through either
 * the map rule or the exact search; both end in an AnalysisState, so the steps after that are the
 * same. After a map-rule run, a second exact search with a time limit can find the true minimum to
 * compare with.
 */
#include "engine/AnalysisRun.h"

#include "engine/common/ResultCheck.h"
#include "engine/common/TermText.h"
#include "engine/exact/ExactMinimum.h"
#include "engine/maprule/Glue.h"

#include <algorithm>
#include <chrono>

namespace tessel {

namespace {

/// The exact analysis in the shape of the map rule's state: results only, no group lists.
AnalysisState exactAnalysis(const GlueInput& input, const AnalysisRequest& request, bool& proven)
{
    ExactOptions options;
    ProgressIndicator* progress = request.progress;
    if (progress) {
        progress->setMaximum(input.shape.cellCount());
        options.onProgress = [progress](long spent, long most) {
            // Scales the work spent to the indicator's range: with a maximum of 256, 50 of 200
            // gives position 64. The lower limit of 1 prevents a division by zero.
            progress->setPosition(static_cast<int>(progress->maximum() * spent / std::max(1L, most)));
        };
    }
    options.shouldStop = request.shouldStop;
    const ExactResult exact = exactMinimum(input, options);
    proven = exact.proven;
    AnalysisState state;
    state.groups.starts = { 0, 0, 0 }; // an empty size-1 list and an empty size-2 list
    state.shape = input.shape;
    state.targets = input.targets;
    state.targetKind = input.targetKind();
    state.targetCount = input.targets.count();
    for (const Cube& cube : exact.terms) {
        state.results.push_back(cubeTerm(cube, input));
        for (const TTermCell& cell : state.results.back().Cells) {
            // Don't-care cells that a term takes in are not listed as covered. A cell that lies in
            // two terms is added twice.
            if (cell.Kind != kKindDontCare)
                state.covered.push_back(cell);
        }
    }
    // The last progress call may have come short of the end, so the indicator is moved there once
    // the terms are ready.
    if (progress)
        progress->setPosition(progress->maximum());
    return state;
}

std::vector<std::string> termTextsOf(const AnalysisState& state, const MapSnapshot& map, TGlueMethod method)
{
    std::vector<std::string> texts;
    texts.reserve(state.results.size());
    for (const TTerm& term : state.results)
        texts.push_back(termText(term, map.shape, method, map.names));
    return texts;
}

// Without terms the formula is empty; a single term stands without a separator.
std::string joined(const std::vector<std::string>& texts, TGlueMethod method)
{
    const char* separator = method == gmDNF ? "+" : "*";
    std::string formula;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (k > 0)
            formula += separator;
        formula += texts[k];
    }
    return formula;
}

/// The proven minimum of \a input within the request's allowance, into \a summary; nothing when the
/// search had to stop first.
void checkMinimality(const GlueInput& input, const AnalysisRequest& request, AnalysisSummary& summary)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + request.minimalityAllowance;
    ExactOptions options;
    // The search stops at the deadline or when the request's own callback says so, whichever comes
    // first; that callback may be unset, hence the test before the call.
    options.shouldStop
        = [&request, deadline] { return Clock::now() >= deadline || (request.shouldStop && request.shouldStop()); };
    const ExactResult exact = exactMinimum(input, options);
    // A cover from a search that was cut short might still be beaten, so the summary is left as it
    // was, without a minimum.
    if (!exact.proven)
        return;
    summary.minimumKnown = true;
    summary.minimumTerms = static_cast<int>(exact.terms.size());
    summary.minimumLiterals = exact.literals;
}

} // namespace

AnalysisRun runAnalysis(const MapSnapshot& map, const AnalysisRequest& request)
{
    const GlueInput input = GlueInput::fromCells(
        map.shape, request.method, [&map](int m) -> std::string_view { return map.cellOfSet(m); });
    AnalysisRun run;
    AnalysisSummary& summary = run.summary;
    if (request.exact) {
        // The map rule runs here only for its counts, so that the summary can set them beside the
        // exact ones. It gets no indicator, which leaves the progress display to the exact search.
        const AnalysisState mapRule = glueMap(input, nullptr);
        summary.exact = true;
        summary.mapRuleTerms = static_cast<int>(mapRule.results.size());
        summary.mapRuleLiterals = resultFigures(input, mapRule.results).literals;
        run.state = exactAnalysis(input, request, summary.proven);
    } else {
        run.state = glueMap(input, request.progress);
    }
    summary.terms = static_cast<int>(run.state.results.size());
    // Counted from the finished terms, whichever analysis made them, so both kinds of run get the
    // same check against the map.
    const ResultFigures figures = resultFigures(input, run.state.results);
    summary.literals = figures.literals;
    summary.checked = figures.reproducesMap;
    // An exact run has already looked for the minimum itself, so only a map-rule run gets this
    // second search.
    if (request.checkMinimality && !request.exact)
        checkMinimality(input, request, summary);
    run.termTexts = termTextsOf(run.state, map, request.method);
    run.resultFormula = joined(run.termTexts, request.method);
    run.lines.reserve(run.termTexts.size());
    for (std::size_t k = 0; k < run.termTexts.size(); ++k)
        run.lines.push_back(resultLine(static_cast<int>(k) + 1, run.termTexts[k]));
    run.map = map;
    return run;
}

} // namespace tessel
