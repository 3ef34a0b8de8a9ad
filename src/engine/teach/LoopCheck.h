// Loops drawn on the map judged as an answer: each loop as a group (its cells one sub-cube, or why not), each group
// as a term (implicant, prime, redundant), and the groups together as a cover of the map.
#pragma once

#include "engine/teach/AnswerCheck.h"
#include "engine/teach/LoopShape.h"

#include <vector>

namespace tessel {

struct LoopVerdict {
    LoopShape shape;
    int term = -1; ///< a group: its term among the cover's terms; -1 for a loop that is no group or has no cell
};

struct LoopsCheck {
    std::vector<LoopVerdict> loops; ///< in the order drawn
    /// The groups as an answer, in the order drawn; loops that are no group are left out of it.
    AnswerCheck cover;
    std::vector<Cube> groups; ///< the cover's terms
};

/// \a loops, each a set of cells, judged on \a map, whose exact minimum is \a minimum.
LoopsCheck checkLoops(const GlueInput& map, const std::vector<CellSet>& loops, const ExactResult& minimum);

} // namespace tessel
