/*
 * Keeps a truth table as text cells and turns it into writes for the map. The constructor and both
 * count setters go through SetupTable, which checks the shape, resets the column names and calls
 * Fill to write the input combinations and notify the observer. FillTesselCard leaves the table
 * unchanged: it matches each row's digits to the map's axis labels and returns the resulting
 * writes.
 */
#include "input/TruthTable.h"

#include "map/Utf8Text.h"

#include <algorithm>
#include <string>

namespace tessel {

namespace {

// Cells returns a reference, so its answer for a position outside the store must outlive the call.
const std::string kEmptyText;

} // namespace

TTruthTable::TTruthTable()
{
    // Both ports are still null here, so the first build notifies nobody.
    SetupTable(4, 1);
}

bool TTruthTable::SetVariableCount(int n)
{
    return SetupTable(n, m_functions);
}

bool TTruthTable::SetFunctionCount(int f)
{
    return SetupTable(m_variables, f);
}

bool TTruthTable::SetupTable(int n, int f)
{
    // Checked before anything is stored, so a refused shape leaves the counts, names and cells as
    // they were.
    if (n < kMinVariables || n > kMaxVariables || f < kMinFunctions || f > kMaxFunctions) {
        if (Messages)
            Messages->showMessage(MessageKind::Information, "Invalid number of variables", MessageButtons::Ok);
        return false;
    }
    m_variables = n;
    m_functions = f;
    // Every rebuild overwrites names given through SetColumnName, even when the counts stay the
    // same.
    for (int i = 1; i <= n; ++i)
        m_names[i - 1] = defaultVariableName(i);
    for (int j = 1; j <= f; ++j)
        m_names[n + j - 1] = "Y" + std::to_string(j);
    Fill();
    return true;
}

void TTruthTable::SetColumnName(int col, std::string_view name)
{
    if (col < 0 || col >= kMaxColumns)
        return;
    m_names[col] = std::string(utf8Prefix(name, kNameCapacity));
}

const std::string& TTruthTable::Cells(int col, int row) const
{
    if (col < 0 || row < 0 || col >= kMaxColumns || row >= kMaxRows)
        return kEmptyText;
    return m_cells[col][row];
}

void TTruthTable::SetCell(int col, int row, std::string_view text)
{
    if (col < 0 || row < 0 || col >= kMaxColumns || row >= kMaxRows)
        return;
    m_cells[col][row] = std::string(text);
}

void TTruthTable::Fill()
{
    const int rows = 1 << m_variables;
    for (int c = 0; c < m_variables; ++c) {
        // Column 0 is the most significant digit: row k reads k - 1 in base 2.
        const int weight = 1 << (m_variables - 1 - c);
        // With 4 variables the weights are 8, 4, 2 and 1, so row 6 stands for 5 and reads 0101.
        for (int k = 1; k <= rows; ++k)
            m_cells[c][k] = ((k - 1) & weight) ? "1" : "0";
    }
    for (int k = 1; k <= rows; ++k)
        m_cells[m_variables][k].clear();
    Repaint();
}

CellWrites TTruthTable::FillTesselCard(const MapShape& shape) const
{
    const std::size_t rowDigits = static_cast<std::size_t>(shape.rowVars());
    const std::size_t colDigits = static_cast<std::size_t>(shape.colVars());
    CellWrites writes;
    for (int k = 1; k < RowCount(); ++k) {
        std::string code;
        for (int c = 0; c < m_variables; ++c)
            code += m_cells[c][k];
        // The first variables run along the map's rows, the others along its columns.
        const std::string rowPart = code.substr(0, rowDigits);
        // The min keeps the start from wrapping below zero when the row has fewer digits than the
        // column label. With two digits per axis, "0111" splits into row "01" and column "11".
        const std::string colPart = code.substr(code.size() - std::min(code.size(), colDigits));
        // Map columns and rows count from 1, so 0 can mean "not found", both to keep the searches
        // going and to skip the row below.
        int mapColumn = 0;
        for (int c = 1; c <= shape.width() && mapColumn == 0; ++c) {
            if (axisLabel(c - 1, shape.colVars()) == colPart)
                mapColumn = c;
        }
        int mapRow = 0;
        for (int r = 1; r <= shape.height() && mapRow == 0; ++r) {
            if (axisLabel(r - 1, shape.rowVars()) == rowPart)
                mapRow = r;
        }
        if (mapColumn != 0 && mapRow != 0)
            writes.push_back({ mapColumn, mapRow, m_cells[m_variables][k] });
    }
    return writes;
}

void TTruthTable::Repaint()
{
    if (Observer)
        Observer->mapRepaint();
}

} // namespace tessel
