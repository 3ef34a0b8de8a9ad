// A deliberately plain, step-by-step port of the list algorithm of the
// gluing and the cover selection: linked lists as vectors, membership by
// walking cell lists, every group list compared pairwise. It is slow on
// purpose; the fast engine must agree with it on every list and every order.
#pragma once

#include "map/GlueMethod.h"
#include "map/TermLists.h"

#include <functional>
#include <string>
#include <vector>

namespace tessel::reference {

struct Outcome {
    std::vector<TGroupList> groups;
    std::vector<TTermCell> covered;
    std::vector<TTerm> results;
    int targetCount = 0;
};

/// \a cell(col, row) gives the text of a data cell of a W x H map.
Outcome glue(int width, int height, TGlueMethod method, const std::function<std::string(int, int)>& cell);

} // namespace tessel::reference
