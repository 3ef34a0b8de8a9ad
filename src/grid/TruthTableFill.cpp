#include "grid/TruthTableFill.h"

namespace tessel {

namespace {

/// The largest number of map variables the truth table dialog serves.
constexpr int kDialogMaxVariables = 5;

} // namespace

bool prepareTruthTable(TTruthTable& table, TTesselGrid& grid)
{
    const int n = grid.VariableCount();
    if (n > kDialogMaxVariables) {
        grid.ShowMessage(MessageKind::Information, "Truth Table can't operate with more then 5 variables.");
        return false;
    }
    if (!table.SetVariableCount(n))
        return false;
    for (int i = 1; i <= n; ++i)
        table.SetColumnName(i - 1, grid.VarName(i));
    return true;
}

void fillFromTruthTable(const TTruthTable& table, TTesselGrid& grid)
{
    grid.WriteCells(table.FillTesselCard(grid.Shape()));
}

} // namespace tessel
