// The layout of a grid with one fixed label row and one fixed label column:
// column widths, row heights, the scroll position by whole cells, and where
// each cell lies on screen. The map view and the truth table share it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace tessel::ui {

class GridGeometry {
public:
    /// Width of the grid lines between cells.
    static constexpr int kLineWidth = 1;

    /// Recreates the columns and rows, every one at the default size.
    void reset(int colCount, int rowCount);
    int colCount() const { return static_cast<int>(m_colWidths.size()); }
    int rowCount() const { return static_cast<int>(m_rowHeights.size()); }

    int defaultColWidth() const { return m_defaultColWidth; }
    /// A new default re-lays out the grid: every column, the label column included, takes it.
    void setDefaultColWidth(int width);
    int defaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int height);

    int colWidth(int col) const;
    void setColWidth(int col, int width);
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);

    /// Number of fixed rows and columns at the top and left (0 or 1).
    int fixedCols() const { return m_fixedCols; }
    int fixedRows() const { return m_fixedRows; }
    void setFixed(int cols, int rows);

    /// The first scrollable column and row in view.
    int leftCol() const { return m_leftCol; }
    int topRow() const { return m_topRow; }
    void setLeftCol(int col);
    void setTopRow(int row);

    /// Left edge of the column's interior in view coordinates; -1 when scrolled out to the left.
    int colLeft(int col) const;
    int rowTop(int row) const;
    /// Left edge of the column's interior in view coordinates, also for a column scrolled out to the left: then
    /// it lies left of the view's scrollable part (under the fixed column, or further left), where a shape that
    /// spans the column from there has to start.
    int colEdge(int col) const;
    int rowEdge(int row) const;
    /// The interior of a cell (grid lines excluded); empty when scrolled out to the left or above.
    QRect cellRect(int col, int row) const;
    /// The column or row under a view coordinate; -1 outside every cell.
    int columnAt(int x) const;
    int rowAt(int y) const;
    /// The column whose right grid line lies within \a slack pixels of x, or -1.
    int columnBorderAt(int x, int slack) const;
    int rowBorderAt(int y, int slack) const;

    /// The largest first column (row) in view that still shows the last column (row) whole in \a viewSize.
    int maxLeftCol(int viewWidth) const;
    int maxTopRow(int viewHeight) const;
    /// Columns (rows) that fit whole from the current scroll position, at least 1.
    int visibleCols(int viewWidth) const;
    int visibleRows(int viewHeight) const;
    /// Width and height of the whole grid, lines included.
    QSize totalSize() const;

    /// Moves the width of column \a from to position \a to, shifting those between.
    void moveColumn(int from, int to);
    void moveRow(int from, int to);

private:
    int fixedWidth() const;
    int fixedHeight() const;

    int m_defaultColWidth = 25;
    int m_defaultRowHeight = 25;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    int m_leftCol = 1;
    int m_topRow = 1;
    std::vector<int> m_colWidths;
    std::vector<int> m_rowHeights;
};

} // namespace tessel::ui
