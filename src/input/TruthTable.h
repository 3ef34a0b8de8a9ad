// TTruthTable: the truth table from which the map can be filled. One data row
// per combination of 2 to 6 input variables, then 1 to 4 function columns whose
// first one is written into the map. This is the table's model; a dialog shows it.
#pragma once

#include "map/CellWrite.h"
#include "map/MapShape.h"
#include "map/UserPort.h"
#include "map/VarNames.h"

#include <array>
#include <string>
#include <string_view>

namespace tessel {

class TTruthTable {
public:
    static constexpr int kMinVariables = 2;
    static constexpr int kMaxVariables = 6;
    static constexpr int kMinFunctions = 1;
    static constexpr int kMaxFunctions = 4;
    static constexpr int kMaxColumns = kMaxVariables + kMaxFunctions;
    static constexpr int kMaxRows = (1 << kMaxVariables) + 1;
    static constexpr int kNameCapacity = tessel::kNameCapacity;

    /// A table of 4 variables and 1 function, filled.
    TTruthTable();

    // --- ports (not owned) -------------------------------------------------
    MessagePort* Messages = nullptr;
    /// Told whenever the table was rebuilt or refilled and must be drawn again.
    MapObserver* Observer = nullptr;

    // --- shape ---------------------------------------------------------------
    int VariableCount() const { return m_variables; }
    /// Rebuilds the table for \a n variables and the current functions; false after "Invalid number of variables".
    bool SetVariableCount(int n);
    int FunctionCount() const { return m_functions; }
    /// Rebuilds the table for the current variables and \a f functions; false after "Invalid number of variables".
    bool SetFunctionCount(int f);
    /// Columns 0 to N - 1 are the variables, N to N + F - 1 the functions.
    int ColCount() const { return m_variables + m_functions; }
    /// Row 0 is the header, rows 1 to 2^N the data rows.
    int RowCount() const { return (1 << m_variables) + 1; }

    // --- column names --------------------------------------------------------
    const std::string& ColumnName(int col) const { return m_names.at(col); }
    /// Stores the first 10 characters of \a name; ignored outside the columns that can exist.
    void SetColumnName(int col, std::string_view name);

    // --- cells -----------------------------------------------------------------
    /// The text of cell (col, row); empty outside the store. Texts outside the current shape are kept.
    const std::string& Cells(int col, int row) const;
    void SetCell(int col, int row, std::string_view text);

    // --- operations ------------------------------------------------------------
    /// Writes the combinations into the variable columns and empties the first function column.
    void Fill();
    /// The writes that put the first function column into a map of \a shape, row by row: each row's
    /// variable digits name the cell by its Gray-code labels; a row whose digits name no cell writes nothing.
    CellWrites FillTesselCard(const MapShape& shape) const;

private:
    bool SetupTable(int n, int f);
    void Repaint();

    int m_variables = 4;
    int m_functions = 1;
    std::array<std::string, kMaxColumns> m_names;
    std::array<std::array<std::string, kMaxRows>, kMaxColumns> m_cells;
};

} // namespace tessel
