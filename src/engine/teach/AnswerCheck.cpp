/*
 * Adds up the cost of the answer's terms while gathering the cells they cover, compares those
 * cells with the map's targets, then judges each term against the others. Both cell sets must be
 * complete before the comparison and the judging, so the answer is walked twice.
 */
#include "engine/teach/AnswerCheck.h"

namespace tessel {

Cost costOf(const ExactResult& minimum, int variableCount)
{
    Cost cost { static_cast<int>(minimum.terms.size()), 0 };
    for (const Cube& term : minimum.terms)
        cost.literals += literalCount(term, variableCount);
    return cost;
}

AnswerCheck checkAnswer(const GlueInput& map, const std::vector<AnswerTerm>& answer, const ExactResult& minimum)
{
    const int n = map.shape.variableCount;
    AnswerCheck check;
    // The cells covered once and those covered twice or more: the other terms cover a cell of a term exactly when
    // it is covered twice.
    CellSet once;
    CellSet twice;
    for (const AnswerTerm& term : answer) {
        check.answer.terms += 1;
        check.answer.literals += term.literals;
        // A term without a region still counts in the cost, though it covers nothing.
        if (!term.region)
            continue;
        const CellSet cells = cubeCells(*term.region, n);
        // Must come before the cells join once, or every cell of the term would count as covered
        // twice.
        twice |= once & cells;
        once |= cells;
    }
    const bool sumOfProducts = map.method == gmDNF;
    const CellSet differing = (map.targets ^ once) & ~map.dontCares & CellSet::firstN(map.shape.cellCount());
    differing.forEach([&](int m) {
        const int target = map.targets.test(m) ? 1 : 0;
        const int covered = once.test(m) ? 1 : 0;
        // For a product of sums the sets hold the cells of value 0, so a target cell that no term
        // covers reads as map value 0 and answer value 1.
        check.differences.push_back({ m, sumOfProducts ? target : 1 - target, sumOfProducts ? covered : 1 - covered });
    });
    for (const AnswerTerm& term : answer) {
        AnswerJudgement judgement;
        judgement.empty = !term.region;
        if (term.region)
            judgement.judged = judgeTerm(map, *term.region, twice);
        check.terms.push_back(judgement);
    }
    check.minimum = costOf(minimum, n);
    check.minimumProven = minimum.proven;
    // At most rather than equal, since a minimum that is not proven may cost more than the answer.
    check.isMinimum = check.equivalent() && check.answer <= check.minimum;
    return check;
}

} // namespace tessel
