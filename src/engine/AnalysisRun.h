// One analysis of a map, from a snapshot of its cells to the result terms,
// their counts and the result formula: what the map object takes in after an
// analysis, computed apart from it so that it can run on another thread.
#pragma once

#include "map/GlueMethod.h"
#include "map/MapSnapshot.h"
#include "map/TermLists.h"
#include "map/UserPort.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tessel {

struct AnalysisRequest {
    TGlueMethod method = gmDNF;
    bool exact = false; ///< a proven minimum instead of the map rule
    ProgressIndicator* progress = nullptr; ///< told how far the analysis is; may be null
    /// Asked now and then whether to stop: an exact search then ends with a correct cover, not proven minimum.
    std::function<bool()> shouldStop;
    /// After a map-rule analysis, also look for the exact minimum, so that the user can be told when the map
    /// rule missed it (AnalysisSummary::minimumKnown and the counts beside it).
    bool checkMinimality = false;
    /// How long that look may take; past it the check gives up without a word. Almost every map takes
    /// milliseconds.
    std::chrono::milliseconds minimalityAllowance { 300 };
};

/// Everything one analysis leaves behind.
struct AnalysisRun {
    MapSnapshot map; ///< the map the analysis ran on
    AnalysisState state;
    AnalysisSummary summary;
    std::string resultFormula; ///< the term texts joined by "+" (DNF) or "*" (KNF)
    std::vector<std::string> termTexts; ///< the text of each result term, as its result line shows it
    std::vector<std::string> lines; ///< the result lines, "Term (k)=" and the term's text in quotes
};

/// Analyses the cells of \a map, which must have passed the cell check.
AnalysisRun runAnalysis(const MapSnapshot& map, const AnalysisRequest& request);

} // namespace tessel
