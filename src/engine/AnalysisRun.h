// One analysis of a map, from a snapshot of its cells to the result terms,
// their counts and the result formula: what the map object takes in after an
// analysis, computed apart from it so that it can run on another thread.
#pragma once

#include "map/GlueMethod.h"
#include "map/MapSnapshot.h"
#include "map/TermLists.h"
#include "map/UserPort.h"

#include <functional>
#include <string>

namespace tessel {

struct AnalysisRequest {
    TGlueMethod method = gmDNF;
    bool exact = false; ///< a proven minimum instead of the map rule
    ProgressIndicator* progress = nullptr; ///< told how far the analysis is; may be null
    /// Asked now and then whether to stop: an exact search then ends with a correct cover, not proven minimum.
    std::function<bool()> shouldStop;
};

/// Everything one analysis leaves behind.
struct AnalysisRun {
    AnalysisState state;
    AnalysisSummary summary;
    std::string resultFormula; ///< the term texts joined by "+" (DNF) or "*" (KNF)
};

/// Analyses the cells of \a map, which must have passed the cell check.
AnalysisRun runAnalysis(const MapSnapshot& map, const AnalysisRequest& request);

} // namespace tessel
