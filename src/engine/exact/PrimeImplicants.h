// The prime implicants of a map's target cells, with "*" as don't care, by true cube adjacency: the
// columns of the exact analysis.
#pragma once

#include "engine/common/GlueInput.h"
#include "map/Cube.h"

#include <cstdint>
#include <vector>

namespace tessel {

/// Every prime implicant that holds at least one target cell, in ascending (free bits, fixed bits) order.
std::vector<Cube> primeImplicants(const GlueInput& input);

} // namespace tessel
