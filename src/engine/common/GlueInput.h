// What the analysis reads of a map: its shape, the method, and the target,
// don't-care and opposite cells as sets. The map rule and the exact search
// both start from it.
#pragma once

#include "map/CellSet.h"
#include "map/GlueMethod.h"
#include "map/MapShape.h"
#include "map/TermLists.h"

#include <cstdint>
#include <string_view>

namespace tessel {

/// What the analysis reads of the map.
struct GlueInput {
    MapShape shape;
    TGlueMethod method = gmDNF;
    CellSet targets; ///< cells holding the target value ("1" for gmDNF, "0" for gmKNF)
    CellSet dontCares; ///< cells holding "*"
    CellSet opposites; ///< cells holding the other value ("0" for gmDNF, "1" for gmKNF)

    /// Reads a snapshot from cell texts: \a cellText(m) is the text of the cell of set number m.
    template <typename CellText>
    static GlueInput fromCells(const MapShape& shape, TGlueMethod method, CellText cellText)
    {
        GlueInput in { shape, method, {}, {}, {} };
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

} // namespace tessel
