// The gluing: pairs neighbouring cells, then doubles groups while CanMerge
// allows. Pure functions over a snapshot of the map.
#pragma once

#include "engine/common/GlueInput.h"
#include "map/TermLists.h"
#include "map/UserPort.h"

#include <string_view>
#include <vector>

namespace tessel {

/// Marks of a group for the cover selection, besides its cube.
constexpr std::uint8_t kHasTarget = 1; ///< the group holds a target cell
constexpr std::uint8_t kGrown = 2; ///< the group was glued into a group of the next list, so it lies inside one

/// The groups that the first half of the gluing finds.
struct GroupSearch {
    GroupChain chain;
    /// The marks of every group, by position in chain.terms.
    std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>> marks;
    int targetCount = 0;
};

/// Pair scan and growth. Advances \a progress (may be null) as the map grid's progress bar.
GroupSearch findGroups(const GlueInput& input, ProgressIndicator* progress);

/// May the groups with the cells \a a and \a b, of one list, be glued into one? Exposed for tests.
bool CanMerge(const GlueInput& input, const CellSet& a, const CellSet& b);

/// The cells of group \a term of list \a list, as set numbers in the order they were put together.
std::vector<int> orderedCells(const GroupChain& chain, int list, int term);

/// Appends the cells of the group to \a out, in the group's cell order.
void appendOrderedCells(const GroupChain& chain, int list, int term, std::vector<int>& out);

/// Appends the cells \a within, all of them cells of the group, to \a out in the group's cell order.
void appendOrderedCells(const GroupChain& chain, int list, int term, const CellSet& within, std::vector<int>& out);

/// The complete analysis: groups, cover selection and pruning.
AnalysisState glueMap(const GlueInput& input, ProgressIndicator* progress);

} // namespace tessel
