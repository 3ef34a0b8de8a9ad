// The key of an exercise: what a teacher checks a student's work against. The exact minimum of the function, how
// many minimum covers it has, and its essential primes: those that are the only prime of some target cell of the
// chart, before any reduction.
#pragma once

#include "engine/common/GlueInput.h"
#include "engine/exact/ExactMinimum.h"
#include "map/Cube.h"

#include <vector>

namespace tessel {

/// Minimum covers counted, at most, for a key; the key says "more" beyond.
inline constexpr int kKeyCoverLimit = 20;

struct ExerciseKey {
    ExactResult minimum;
    int coverCount = 1; ///< the minimum covers found, at most kKeyCoverLimit
    bool moreCovers = false; ///< there are more than kKeyCoverLimit
    bool coversComplete = true; ///< false when the listing stopped at its limit: there may be more
    std::vector<Cube> essentials; ///< larger ones first
};

ExerciseKey exerciseKey(const GlueInput& map);

} // namespace tessel
