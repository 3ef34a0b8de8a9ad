/*
 * Judges a term by set operations on its cells: it is an implicant if it meets no off cell, and
 * prime if freeing any one fixed variable would make it meet one. Redundancy is judged separately,
 * even for a term that is no implicant.
 */
#include "engine/teach/TermJudgement.h"

namespace tessel {

TermJudgement judgeImplicant(const GlueInput& map, const Cube& term)
{
    const int n = map.shape.variableCount;
    const CellSet off = offCells(map);
    TermJudgement judged;
    judged.offCell = (cubeCells(term, n) & off).first();
    judged.implicant = judged.offCell < 0;
    if (!judged.implicant)
        return judged;
    judged.prime = true;
    // One variable at a time is enough: if freeing several kept clear of the off cells, freeing
    // just one of them would too.
    for (int variable = 1; variable <= n; ++variable) {
        const auto bit = static_cast<std::uint8_t>(variableBit(variable, n));
        if (term.freeMask & bit)
            continue;
        // The freed bit must also leave fixedValue. With 3 variables, freeing variable 1 (bit 4)
        // turns free mask 1 and value 4, cells 4 and 5, into mask 5 and value 0, cells 0, 1, 4 and
        // 5.
        const Cube wider { static_cast<std::uint8_t>(term.freeMask | bit),
            static_cast<std::uint8_t>(term.fixedValue & ~bit) };
        if (!cubeCells(wider, n).intersects(off)) {
            judged.prime = false;
            judged.droppableVariable = variable;
            judged.widened = wider;
            break;
        }
    }
    return judged;
}

TermJudgement judgeTerm(const GlueInput& map, const Cube& term, const CellSet& coveredByOthers)
{
    TermJudgement judged = judgeImplicant(map, term);
    judged.redundant = (cubeCells(term, map.shape.variableCount) & map.targets).isSubsetOf(coveredByOthers);
    return judged;
}

} // namespace tessel
