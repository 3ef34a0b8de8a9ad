// Why each term of a cover is what it is and why it is there: its cells, the "*" cells it takes in, whether it is
// a prime implicant (and which prime holds it when not), and whether it is essential (the one prime of some target
// cell) or was chosen among primes that cover the same cells.
#pragma once

#include "engine/common/GlueInput.h"
#include "map/Cube.h"

#include <optional>
#include <vector>

namespace tessel {

struct TermExplanation {
    Cube term;
    CellSet cells; ///< every cell of the term
    CellSet dontCares; ///< the "*" cells among them
    bool prime = true;
    std::optional<Cube> primeAbove; ///< when it is not prime: the largest prime implicant holding it
    /// A prime that is the only prime implicant of some target cell: every cover needs it.
    bool essential = false;
    int essentialCell = -1; ///< the first target cell that only it covers
    CellSet coveredOnlyByIt; ///< the target cells no other term of the cover covers
    /// Of a term that is not essential: the other primes that cover some of the cells only it covers in the cover,
    /// largest first, so that another choice would have done as well.
    std::vector<Cube> alternatives;
};

/// The explanation of each term of \a cover, a cover of the target cells of \a map by implicants, in its order.
std::vector<TermExplanation> explainCover(const GlueInput& map, const std::vector<Cube>& cover);

} // namespace tessel
