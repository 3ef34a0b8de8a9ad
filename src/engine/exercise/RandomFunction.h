// Random functions of a chosen kind, found by a bounded search. A seed makes one candidate: the cells of the map in
// a random order, the first ones holding "1", the next "*" and the rest "0", in the numbers the request asks for.
// The search looks at the candidates of seeds s, s + 1, s + 2, ... and keeps those whose minimum is as asked, so
// the seed of a function found makes that same function first: a request with it gives the function again. The
// search ends after the tries the request allows, with a message that says what could not be found.
#pragma once

#include "engine/common/GlueInput.h"
#include "engine/exercise/RandomRequest.h"
#include "map/CellSet.h"
#include "map/GlueMethod.h"
#include "map/Result.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tessel {

/// A function of the map: its "1" and "*" cells; every other cell holds "0".
struct RandomFunction {
    int variableCount = 4;
    CellSet ones;
    CellSet dontCares;
    std::uint64_t seed = 0; ///< the seed whose candidate it is

    /// The text of the cell of set number \a m: "1", "*" or "0".
    const char* cellText(int m) const { return ones.test(m) ? "1" : dontCares.test(m) ? "*" : "0"; }
    /// The function as the analysis reads it with \a method.
    GlueInput input(TGlueMethod method) const;
    /// The same cells: the same function, whatever seed made it.
    bool sameCellsAs(const RandomFunction& other) const
    {
        return variableCount == other.variableCount && ones == other.ones && dontCares == other.dontCares;
    }
};

/// The candidate of \a seed for \a request, before any wish about its minimum.
RandomFunction candidateFunction(const RandomRequest& request, std::uint64_t seed);

struct RandomSearchOptions {
    /// Asked now and then whether to stop: the search then ends with the message "the search was stopped".
    std::function<bool()> shouldStop;
    /// Told after each candidate: the functions found so far and the tries spent on the one sought now.
    std::function<void(int found, int tries)> onProgress;
};

/// \a count different functions that meet \a request with the minimum of \a method, searched from \a seed; each
/// search for the next function starts at the seed after that of the one before and spends at most request.tries.
/// Refused, with a message for the user, when the request cannot be met on its face (more terms than the cells
/// allow, a wrap-around on a map too small for one, don't cares that matter without any) or a search ends
/// without a function.
Result<std::vector<RandomFunction>> randomFunctions(const RandomRequest& request, TGlueMethod method, int count,
    std::uint64_t seed, const RandomSearchOptions& options = {});

} // namespace tessel
