/*
 * Turns column widths, row heights and a whole-cell scroll position into pixel coordinates, and
 * pixel coordinates back into cells. Positions are not stored: each query adds up sizes from the
 * first scrolled entry, so a size change takes effect at the next call. Every entry takes its size
 * plus one grid line. The setters keep the scroll position clamped to the counts, and the column
 * and row methods mirror each other.
 */
#include "ui/GridGeometry.h"

#include <algorithm>
#include <cassert>

namespace tessel::ui {

namespace {

/// Moves entry \a from of \a values to position \a to, shifting the entries between.
void moveEntry(std::vector<int>& values, int from, int to)
{
    // Each rotation covers just the span between the two positions. With {a, b, c, d}, moving 0 to
    // 2 gives {b, c, a, d}, and moving 2 to 0 gives {c, a, b, d}.
    if (from == to)
        return;
    const auto first = values.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}

/// Index of the first scrolled entry that still shows the last one whole in \a room.
int lastPageStart(const std::vector<int>& sizes, int fixed, int room)
{
    // Walks back from the last entry while the one before it still fits. With five sizes of 25,
    // one of them fixed, and room 74, the sums are 26, 52 and 78, so the start is 3. A last entry
    // larger than the room is still returned, and an empty list gives the fixed count.
    int start = static_cast<int>(sizes.size()) - 1;
    int used = sizes.empty() ? 0 : sizes.back() + GridGeometry::kLineWidth;
    while (start > fixed) {
        const int next = sizes[start - 1] + GridGeometry::kLineWidth;
        if (used + next > room)
            break;
        used += next;
        --start;
    }
    return std::max(start, fixed);
}

/// Entries that fit whole from \a first on, at least one.
int fittingFrom(const std::vector<int>& sizes, int first, int room)
{
    int count = 0;
    int used = 0;
    for (int i = first; i < static_cast<int>(sizes.size()); ++i) {
        // The trailing grid line counts too, so an entry of 25 needs 26 pixels of room.
        used += sizes[i] + GridGeometry::kLineWidth;
        if (used > room)
            break;
        ++count;
    }
    return std::max(count, 1);
}

} // namespace

void GridGeometry::reset(int colCount, int rowCount)
{
    assert(colCount >= 1 && rowCount >= 1);
    m_colWidths.assign(colCount, m_defaultColWidth);
    m_rowHeights.assign(rowCount, m_defaultRowHeight);
    // The scroll position survives a reset, but has to be clamped again after the vectors have
    // their new lengths.
    setLeftCol(m_leftCol);
    setTopRow(m_topRow);
}

void GridGeometry::setDefaultColWidth(int width)
{
    // A default is at least 1, while a single column may be set to 0 and then takes up just its
    // grid line. Widths set one by one are overwritten here.
    m_defaultColWidth = std::max(width, 1);
    std::fill(m_colWidths.begin(), m_colWidths.end(), m_defaultColWidth);
}

void GridGeometry::setDefaultRowHeight(int height)
{
    m_defaultRowHeight = std::max(height, 1);
    std::fill(m_rowHeights.begin(), m_rowHeights.end(), m_defaultRowHeight);
}

int GridGeometry::colWidth(int col) const
{
    return col >= 0 && col < colCount() ? m_colWidths[col] : m_defaultColWidth;
}

void GridGeometry::setColWidth(int col, int width)
{
    if (col >= 0 && col < colCount())
        m_colWidths[col] = std::max(width, 0);
}

int GridGeometry::rowHeight(int row) const
{
    return row >= 0 && row < rowCount() ? m_rowHeights[row] : m_defaultRowHeight;
}

void GridGeometry::setRowHeight(int row, int height)
{
    if (row >= 0 && row < rowCount())
        m_rowHeights[row] = std::max(height, 0);
}

void GridGeometry::setFixed(int cols, int rows)
{
    m_fixedCols = std::clamp(cols, 0, 1);
    m_fixedRows = std::clamp(rows, 0, 1);
    // The lower scroll limit depends on the fixed counts, so this follows their change: going from
    // 0 to 1 fixed column moves a first column of 0 to 1.
    setLeftCol(m_leftCol);
    setTopRow(m_topRow);
}

void GridGeometry::setLeftCol(int col)
{
    // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With the label column alone the result is 1, one past the end, and loops starting
    // there do nothing. The last full page is not enforced here; maxLeftCol gives that limit.
    m_leftCol = std::clamp(col, m_fixedCols, std::max(m_fixedCols, colCount() - 1));
}

void GridGeometry::setTopRow(int row)
{
    m_topRow = std::clamp(row, m_fixedRows, std::max(m_fixedRows, rowCount() - 1));
}

int GridGeometry::fixedWidth() const
{
    return m_fixedCols > 0 && colCount() > 0 ? m_colWidths[0] + kLineWidth : 0;
}

int GridGeometry::fixedHeight() const
{
    return m_fixedRows > 0 && rowCount() > 0 ? m_rowHeights[0] + kLineWidth : 0;
}

int GridGeometry::colLeft(int col) const
{
    // A column that does not exist gives the same -1 as one scrolled out. With widths of 25 and
    // first column 3, column 4 starts at 26 + 26 = 52.
    if (col < 0 || col >= colCount())
        return -1;
    if (col < m_fixedCols)
        return 0;
    if (col < m_leftCol)
        return -1;
    int x = fixedWidth();
    for (int c = m_leftCol; c < col; ++c)
        x += m_colWidths[c] + kLineWidth;
    return x;
}

int GridGeometry::rowTop(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    if (row < m_fixedRows)
        return 0;
    if (row < m_topRow)
        return -1;
    int y = fixedHeight();
    for (int r = m_topRow; r < row; ++r)
        y += m_rowHeights[r] + kLineWidth;
    return y;
}

int GridGeometry::colEdge(int col) const
{
    if (col < m_fixedCols || col >= m_leftCol)
        return colLeft(col);
    int x = fixedWidth();
    // Steps back from the end of the fixed part. With widths of 25 and first column 3, column 1
    // starts at 26 - 52 = -26, so a negative result is a real position here.
    for (int c = col; c < m_leftCol; ++c)
        x -= m_colWidths[c] + kLineWidth;
    return x;
}

int GridGeometry::rowEdge(int row) const
{
    if (row < m_fixedRows || row >= m_topRow)
        return rowTop(row);
    int y = fixedHeight();
    for (int r = row; r < m_topRow; ++r)
        y -= m_rowHeights[r] + kLineWidth;
    return y;
}

QRect GridGeometry::cellRect(int col, int row) const
{
    const int x = colLeft(col);
    const int y = rowTop(row);
    if (x < 0 || y < 0)
        return {};
    return { x, y, m_colWidths[col], m_rowHeights[row] };
}

int GridGeometry::columnAt(int x) const
{
    if (x < 0)
        return -1;
    // The label column is tested first and without its grid line, whereas a scrollable column
    // includes the line on its right.
    if (m_fixedCols > 0 && colCount() > 0 && x < m_colWidths[0])
        return 0;
    for (int c = m_leftCol; c < colCount(); ++c) {
        const int left = colLeft(c);
        if (x >= left && x < left + m_colWidths[c] + kLineWidth)
            return c;
    }
    return -1;
}

int GridGeometry::rowAt(int y) const
{
    if (y < 0)
        return -1;
    if (m_fixedRows > 0 && rowCount() > 0 && y < m_rowHeights[0])
        return 0;
    for (int r = m_topRow; r < rowCount(); ++r) {
        const int top = rowTop(r);
        if (y >= top && y < top + m_rowHeights[r] + kLineWidth)
            return r;
    }
    return -1;
}

int GridGeometry::columnBorderAt(int x, int slack) const
{
    for (int c = 0; c < colCount(); ++c) {
        const int left = colLeft(c);
        // Left edge plus width is the pixel of the grid line: 25 for a label column of 25, so
        // slack 3 accepts 22 to 28. Scrolled-out columns must be skipped, as their -1 would pass
        // for an edge. Where narrow columns overlap within the slack, the lowest index wins.
        if (left >= 0 && std::abs(left + m_colWidths[c] - x) <= slack)
            return c;
    }
    return -1;
}

int GridGeometry::rowBorderAt(int y, int slack) const
{
    for (int r = 0; r < rowCount(); ++r) {
        const int top = rowTop(r);
        if (top >= 0 && std::abs(top + m_rowHeights[r] - y) <= slack)
            return r;
    }
    return -1;
}

int GridGeometry::maxLeftCol(int viewWidth) const
{
    return lastPageStart(m_colWidths, m_fixedCols, viewWidth - fixedWidth());
}

int GridGeometry::maxTopRow(int viewHeight) const
{
    return lastPageStart(m_rowHeights, m_fixedRows, viewHeight - fixedHeight());
}

int GridGeometry::visibleCols(int viewWidth) const
{
    // In a view 100 wide with columns of 25, the label column leaves 74, which holds two whole
    // columns.
    return fittingFrom(m_colWidths, m_leftCol, viewWidth - fixedWidth());
}

int GridGeometry::visibleRows(int viewHeight) const
{
    return fittingFrom(m_rowHeights, m_topRow, viewHeight - fixedHeight());
}

QSize GridGeometry::totalSize() const
{
    int w = 0;
    for (int v : m_colWidths)
        w += v + kLineWidth;
    int h = 0;
    for (int v : m_rowHeights)
        h += v + kLineWidth;
    return { w, h };
}

void GridGeometry::moveColumn(int from, int to)
{
    // An index out of range leaves the widths as they are. The scroll position does not follow the
    // moved column.
    if (from >= 0 && to >= 0 && from < colCount() && to < colCount())
        moveEntry(m_colWidths, from, to);
}

void GridGeometry::moveRow(int from, int to)
{
    if (from >= 0 && to >= 0 && from < rowCount() && to < rowCount())
        moveEntry(m_rowHeights, from, to);
}

} // namespace tessel::ui
