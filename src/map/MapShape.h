// The shape of a map of n variables: how the variables split onto the axes,
// and where each set number lies.
#pragma once

#include "map/GrayCode.h"

#include <cassert>

namespace tessel {

/// Variables 1 to RowVars run along the rows, the others along the columns.
/// Data columns and rows are numbered from 1; column 0 and row 0 hold labels.
struct MapShape {
    int variableCount = 4;

    static constexpr int kMinVariables = 2;
    static constexpr int kMaxVariables = 8;
    static constexpr bool isValidCount(int n) { return n >= kMinVariables && n <= kMaxVariables; }

    constexpr int rowVars() const { return variableCount / 2; }
    constexpr int colVars() const { return variableCount - variableCount / 2; }
    /// Number of data columns (W).
    constexpr int width() const { return 1 << colVars(); }
    /// Number of data rows (H).
    constexpr int height() const { return 1 << rowVars(); }
    constexpr int cellCount() const { return 1 << variableCount; }

    /// The set number held by data cell (col, row).
    constexpr int setNumber(int col, int row) const
    {
        assert(col >= 1 && col <= width() && row >= 1 && row <= height());
        return static_cast<int>((gray(row - 1) << colVars()) | gray(col - 1));
    }
    /// The data column of set number \a m.
    constexpr int columnOf(int m) const { return static_cast<int>(grayInverse(m & (width() - 1))) + 1; }
    /// The data row of set number \a m.
    constexpr int rowOf(int m) const { return static_cast<int>(grayInverse(m >> colVars())) + 1; }

    /// The bit of set number m that holds variable \a i (1 = most significant).
    constexpr unsigned variableBit(int i) const { return 1U << (variableCount - i); }

    friend constexpr bool operator==(const MapShape&, const MapShape&) = default;
};

} // namespace tessel
