// The gluing: pairs neighbouring cells, then doubles groups while CanMerge
// allows. Pure functions over a snapshot of the map.
#pragma once

#include "map/TermLists.h"
#include "map/CellSet.h"
#include "map/GlueMethod.h"
#include "map/MapShape.h"
#include "map/UserPort.h"

#include <string_view>
#include <vector>

namespace tessel {

/// What the analysis reads of the map.
struct GlueInput {
    MapShape shape;
    TGlueMethod method = gmDNF;
    CellSet targets; ///< cells holding the target value ("1" for gmDNF, "0" for gmKNF)
    CellSet dontCares; ///< cells holding "*"
    CellSet opposites; ///< cells holding the other value ("0" for gmDNF, "1" for gmKNF)

    /// Reads a snapshot from cell texts: \a cellText(m) is the text of the cell of set number m.
    template <typename CellText> static GlueInput fromCells(const MapShape& shape, TGlueMethod method, CellText cellText)
    {
        GlueInput in {shape, method, {}, {}, {}};
        const std::string_view target = method == gmDNF ? "1" : "0";
        const std::string_view opposite = method == gmDNF ? "0" : "1";
        for (int m = 0; m < shape.cellCount(); ++m) {
            const std::string_view text = cellText(m);
            if (text == target)
                in.targets.set(m);
            else if (text == "*")
                in.dontCares.set(m);
            else if (text == opposite)
                in.opposites.set(m);
        }
        return in;
    }
    std::uint8_t targetKind() const { return method == gmDNF ? kKindOne : kKindZero; }
    /// The record of the cell of set number \a m as the analysis takes it: a target cell or a "*" cell.
    TTermCell cellOf(int m) const { return cellRecord(shape, m, targets.test(m) ? targetKind() : kKindDontCare); }
};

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
