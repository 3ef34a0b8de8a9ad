// A term judged against the definitions of two-level minimization, for a map whose target cells it is to cover
// with the "*" cells free: an implicant (its cells hold no cell of the other value), prime (no literal of it can
// go), redundant (the other terms cover its target cells).
#pragma once

#include "engine/common/GlueInput.h"
#include "map/Cube.h"

namespace tessel {

/// The cells where the map's function differs from its target value and is not free: those holding the other
/// value, and empty cells, which the analysis reads as the other value too.
inline CellSet offCells(const GlueInput& map)
{
    return CellSet::firstN(map.shape.cellCount()) & ~(map.targets | map.dontCares);
}

/// The bit of variable \a variable (1 to n) in a set number of \a variableCount variables: variable 1 is the most
/// significant.
constexpr unsigned variableBit(int variable, int variableCount)
{
    return 1U << (variableCount - variable);
}

struct TermJudgement {
    /// Its cells hold only target and "*" cells: an implicant of a sum of products, an implicate of a product of
    /// sums.
    bool implicant = false;
    int offCell = -1; ///< when it is not: the first cell it covers that holds the other value (or nothing)
    bool prime = false; ///< an implicant none of whose literals can go
    int droppableVariable = 0; ///< an implicant that is not prime: the first variable (1 to n) whose literal can go
    Cube widened; ///< ... and the term without that literal
    bool redundant = false; ///< every target cell it covers is covered by other terms too, or it covers none
};

/// \a term judged on \a map, where \a coveredByOthers are the cells that the other terms of its cover cover.
TermJudgement judgeTerm(const GlueInput& map, const Cube& term, const CellSet& coveredByOthers);

/// Whether \a term holds only target and "*" cells, and if so the first of its literals that can go.
TermJudgement judgeImplicant(const GlueInput& map, const Cube& term);

} // namespace tessel
