/*
 * Explains a cover term by term from two sets worked out once for all of them: the target cells
 * that a single prime covers, and those that a single term of the cover covers. The first decides
 * whether a term is essential, which depends on the map alone; the second shows what the term
 * contributes to this cover and which primes could share that work.
 */
#include "engine/teach/TermExplanation.h"

#include "engine/teach/PrimeOrder.h"
#include "engine/teach/TermJudgement.h"

#include <algorithm>

namespace tessel {

namespace {

/// The target cells covered by exactly one of \a cubes.
CellSet coveredOnce(const std::vector<Cube>& cubes, const CellSet& targets, int variableCount)
{
    CellSet once;
    CellSet twice;
    for (const Cube& cube : cubes) {
        const CellSet cells = cubeCells(cube, variableCount) & targets;
        // Recorded before the cells join once. A cube listed twice therefore leaves none of its
        // cells in the result.
        twice |= once & cells;
        once |= cells;
    }
    return once & ~twice;
}

} // namespace

std::vector<TermExplanation> explainCover(const GlueInput& map, const std::vector<Cube>& cover)
{
    const int n = map.shape.variableCount;
    const std::vector<Cube> primes = primesLargerFirst(map);
    const CellSet onePrime = coveredOnce(primes, map.targets, n);
    const CellSet oneTerm = coveredOnce(cover, map.targets, n);
    std::vector<TermExplanation> explained;
    explained.reserve(cover.size());
    for (const Cube& term : cover) {
        TermExplanation e;
        e.term = term;
        e.cells = cubeCells(term, n);
        e.dontCares = e.cells & map.dontCares;
        const TermJudgement judged = judgeImplicant(map, term);
        e.prime = judged.implicant && judged.prime;
        if (!e.prime) {
            // The primes run from larger to smaller, so the first that holds the term is a largest
            // one. A term that is no implicant finds none, and primeAbove stays unset.
            const auto holding = std::find_if(
                primes.begin(), primes.end(), [&](const Cube& p) { return e.cells.isSubsetOf(cubeCells(p, n)); });
            if (holding != primes.end())
                e.primeAbove = *holding;
        }
        const CellSet targets = e.cells & map.targets;
        // A cell with one prime that this prime covers can have no other, so meeting the set is
        // proof enough.
        e.essential = e.prime && targets.intersects(onePrime);
        e.essentialCell = e.essential ? (targets & onePrime).first() : -1;
        e.coveredOnlyByIt = targets & oneTerm;
        if (!e.essential) {
            // If other terms cover all its target cells, coveredOnlyByIt is empty and no
            // alternative is listed.
            for (const Cube& p : primes) {
                if (p != term && cubeCells(p, n).intersects(e.coveredOnlyByIt))
                    e.alternatives.push_back(p);
            }
        }
        explained.push_back(std::move(e));
    }
    return explained;
}

} // namespace tessel
