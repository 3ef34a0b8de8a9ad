// One text for one data cell: what an input turns into before the map takes it.
#pragma once

#include <string>
#include <vector>

namespace tessel {

struct CellWrite {
    int col = 0; ///< data column, from 1
    int row = 0; ///< data row, from 1
    std::string text;

    friend bool operator==(const CellWrite&, const CellWrite&) = default;
};

/// Writes in the order they are made: a later write to the same cell wins.
using CellWrites = std::vector<CellWrite>;

} // namespace tessel
