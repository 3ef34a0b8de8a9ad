/*
 * Turns each loop that forms a group into a term, then has checkAnswer judge those terms together
 * as one cover; a loop that forms none keeps only its verdict.
 */
#include "engine/teach/LoopCheck.h"

namespace tessel {

LoopsCheck checkLoops(const GlueInput& map, const std::vector<CellSet>& loops, const ExactResult& minimum)
{
    const int n = map.shape.variableCount;
    LoopsCheck check;
    std::vector<AnswerTerm> answer;
    for (const CellSet& cells : loops) {
        LoopVerdict verdict;
        if (cells.any()) {
            verdict.shape = loopShape(cells, n);
            if (verdict.shape.group) {
                // Read before the push, so it is the index the new term gets, the same in groups
                // and in the cover's terms.
                verdict.term = static_cast<int>(answer.size());
                answer.push_back({ *verdict.shape.group, literalCount(*verdict.shape.group, n) });
                check.groups.push_back(*verdict.shape.group);
            }
        }
        check.loops.push_back(verdict);
    }
    check.cover = checkAnswer(map, answer, minimum);
    return check;
}

} // namespace tessel
