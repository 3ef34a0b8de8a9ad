/*
 * Sets the starting cover first, then searches from a fresh root under each pass's floor.
 */
#include "engine/exact/SerialSearch.h"

namespace tessel::detail {

CheapestCover SerialSearch::find(std::vector<int> from)
{
    start(std::move(from));
    passesUntilProven([this](int floor) { solve(root(), floor); });
    return cheapestFound(m_spent);
}

} // namespace tessel::detail
