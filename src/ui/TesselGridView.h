// The map view: draws the map grid TTesselGrid with its silver label row and
// column, the Gray-code labels and the cell texts; lets the user select a
// block and edit cells in place; highlights the cells of one result term.
// The grid object holds every cell; edits and moves go to its members.
#pragma once

#include "grid/TesselGrid.h"
#include "ui/GridGeometry.h"

#include <QAbstractScrollArea>
#include <QColor>

#include <string>
#include <vector>

class QLineEdit;

namespace tessel::ui {

class TesselGridView : public QAbstractScrollArea, public MapObserver {
    Q_OBJECT
public:
    static constexpr int kDefaultSize = 25;
    static constexpr qreal kMaxFontPoints = 10.0;

    explicit TesselGridView(TTesselGrid& grid, QWidget* parent = nullptr);
    ~TesselGridView() override;

    TTesselGrid& Grid() { return m_grid; }
    const GridGeometry& Geometry() const { return m_geometry; }

    /// Draws the map again at once; any term highlight goes.
    void Repaint();
    void mapRepaint() override { Repaint(); }

    /// Fills the cells of result term \a index (from 0) in the term colour until the next repaint.
    void SelectTerm(int index);
    /// The cells the last SelectTerm filled; empty once the map was repainted.
    const std::vector<TTermCell>& HighlightedCells() const { return m_highlight; }
    QColor HighlightColor() const { return m_highlightColor; }

    /// Focused cell drawn like the rest of the selection (true) or as an ordinary cell with a focus frame.
    bool DrawFocus() const { return m_drawFocus; }
    void SetDrawFocus(bool on);
    /// Rows and columns can be moved by dragging their label cells.
    bool MoveColRow() const { return m_moveColRow; }
    void SetMoveColRow(bool on) { m_moveColRow = on; }
    /// Rows and columns can be resized by dragging the grid lines between their label cells.
    bool ColRowSizing() const { return m_colRowSizing; }
    void SetColRowSizing(bool on) { m_colRowSizing = on; }

    /// The focused data cell (column, row).
    QPoint CurrentCell() const { return m_current; }
    void SetCurrentCell(int col, int row, bool extend = false);
    /// The selected block in data columns and rows; the focused cell when no block is selected.
    QRect Selection() const;
    /// A cell's interior in viewport coordinates; empty when scrolled out.
    QRect CellRect(int col, int row) const { return m_geometry.cellRect(col, row); }
    /// Scrolls so that the given data column and row are the first in view.
    void ScrollTo(int leftCol, int topRow);
    /// Column and row sizes, as a user with sizing switched on changes them.
    void SetColWidth(int col, int width);
    void SetRowHeight(int row, int height);

    bool IsEditing() const { return m_editing; }
    QLineEdit* Editor() const { return m_editor; }

signals:
    /// A key went down in the map, before the map acts on it.
    void KeyDown(QKeyEvent* event);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Drag { None, Select, SizeColumn, SizeRow, MoveColumn, MoveRow };

    void syncShape();
    void updateScrollBars();
    void limitFont();
    bool adaptWidths();
    void drawCells(QPainter& painter);
    void drawLabels(QPainter& painter);
    void drawHighlight(QPainter& painter);
    void moveCurrent(int dc, int dr, bool extend);
    void ensureVisible(int col, int row);
    void startEdit(const QString& text);
    void commitEdit();
    void cancelEdit();
    bool handleEditorKey(QKeyEvent* event);
    void moveDataColumn(int from, int to);
    void moveDataRow(int from, int to);
    bool startLabelDrag(const QPoint& pos, int col, int row);
    void updateSizingCursor(const QPoint& pos);
    bool isDataCell(int col, int row) const;

    TTesselGrid& m_grid;
    GridGeometry m_geometry;
    MapShape m_shownShape;
    QPoint m_current { 1, 1 };
    QPoint m_anchor { 1, 1 };
    bool m_drawFocus = true;
    bool m_moveColRow = false;
    bool m_colRowSizing = false;
    QLineEdit* m_editor = nullptr;
    bool m_editing = false;
    std::string m_editOriginal;
    std::vector<TTermCell> m_highlight;
    QColor m_highlightColor;
    Drag m_drag = Drag::None;
    int m_dragIndex = -1;
};

} // namespace tessel::ui
