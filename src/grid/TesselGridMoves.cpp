// Moving whole data columns and rows of the map, as the view does when the
// user drags a label cell. Only cell texts move: the labels, the names and
// the results of the last analysis stay as they are.
#include "grid/TesselGrid.h"

#include <utility>

namespace tessel {

namespace {

/// Moves line \a from to position \a to among \a lines lines (numbered from 1) of \a length cells
/// each, shifting the lines between by one; cell(line, i) reaches the texts. Each line moves by
/// adjacent swaps, so no text is copied. False, and nothing moves, for an empty or impossible move.
template <typename Cell> bool moveLine(int from, int to, int lines, int length, Cell cell)
{
    const auto isLine = [lines](int k) { return k >= 1 && k <= lines; };
    if (from == to || !isLine(from) || !isLine(to))
        return false;
    for (int i = 1; i <= length; ++i) {
        for (int k = from; k < to; ++k)
            std::swap(cell(k, i), cell(k + 1, i));
        for (int k = from; k > to; --k)
            std::swap(cell(k, i), cell(k - 1, i));
    }
    return true;
}

} // namespace

bool TTesselGrid::MoveColumn(int from, int to)
{
    const EditStep step(*this);
    const auto cell = [this](int col, int row) -> std::string& { return m_cells[storeIndex(col, row)]; };
    const bool moved = moveLine(from, to, DataColumns(), DataRows(), cell);
    if (moved)
        Repaint();
    return moved;
}

bool TTesselGrid::MoveRow(int from, int to)
{
    const EditStep step(*this);
    const auto cell = [this](int row, int col) -> std::string& { return m_cells[storeIndex(col, row)]; };
    const bool moved = moveLine(from, to, DataRows(), DataColumns(), cell);
    if (moved)
        Repaint();
    return moved;
}

} // namespace tessel
