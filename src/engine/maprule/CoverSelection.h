// The second half of the gluing: takes groups from the largest size down
// until every target cell is covered, adds the cells without a partner, and
// prunes contained and redundant terms.
#pragma once

#include "engine/maprule/Glue.h"
#include "map/TermLists.h"

#include <vector>

namespace tessel {

struct CoverSelection {
    std::vector<TTermCell> covered;
    std::vector<TTerm> results;
};

/// Marks the Used flags of the groups of \a search as the selection leaves them.
CoverSelection selectCover(const GlueInput& input, GroupSearch& search);

} // namespace tessel
