// A map as the pure layers read it: its shape, the texts of its data cells
// and the names of its variables, copied out of the map object at one moment.
#pragma once

#include "map/MapShape.h"
#include "map/VarNames.h"

#include <string>
#include <vector>

namespace tessel {

struct MapSnapshot {
    MapShape shape;
    std::vector<std::string> cells; ///< the text of every data cell, by set number
    VarNames names; ///< entry i names variable i

    const std::string& cellOfSet(int m) const { return cells.at(static_cast<std::size_t>(m)); }
    /// The text of data cell (col, row), both from 1.
    const std::string& cell(int col, int row) const { return cellOfSet(shape.setNumber(col, row)); }
    /// Label of data column \a col: its Gray code with ColVars digits.
    std::string columnLabel(int col) const { return axisLabel(col - 1, shape.colVars()); }
    /// Label of data row \a row: its Gray code with RowVars digits.
    std::string rowLabel(int row) const { return axisLabel(row - 1, shape.rowVars()); }
    /// The variable names in axis order, as the map hint shows them.
    std::string variablesText() const { return tessel::variablesText(names, shape.variableCount); }

    /// The same shape and the same text in every data cell: the same function as far as the map shows it.
    bool sameCellsAs(const MapSnapshot& other) const { return shape == other.shape && cells == other.cells; }
    /// sameCellsAs, and the map's own variables named alike; names past the variable count do not count.
    bool sameMapAs(const MapSnapshot& other) const
    {
        if (!sameCellsAs(other))
            return false;
        for (int i = 1; i <= shape.variableCount; ++i) {
            if (names[static_cast<std::size_t>(i)] != other.names[static_cast<std::size_t>(i)])
                return false;
        }
        return true;
    }
};

} // namespace tessel
