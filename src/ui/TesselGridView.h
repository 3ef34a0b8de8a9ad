// The map view: draws the map grid TTesselGrid with its silver label row and
// column, the Gray-code labels and the cell texts, in the colours of the look
// the windows are drawn in; lets the user select a block and edit cells in
// place; highlights the cells of one result term. The grid object holds every
// cell; edits and moves go to its members. Screen readers read it as a table
// of named cells (MapAccessible.h).
#pragma once

#include "grid/TesselGrid.h"
#include "ui/CellGridView.h"
#include "ui/LoopOverlay.h"
#include "ui/MapCellText.h"
#include "ui/MapMarks.h"

#include <QColor>

#include <optional>
#include <string>
#include <vector>

namespace tessel::ui {

class TesselGridView : public CellGridView {
    Q_OBJECT
public:
    static constexpr int kDefaultSize = 25;
    /// The largest map font with large text on, in points.
    static constexpr qreal kLargeFontPoints = 48.0;

    explicit TesselGridView(TTesselGrid& grid, QWidget* parent = nullptr);
    ~TesselGridView() override;

    TTesselGrid& Grid() { return m_grid; }

    /// Draws the map again at once; any term highlight goes.
    void Repaint();
    void mapRepaint() override;

    /// Fills the cells of result term \a index (from 0) in the term colour until the next repaint.
    void SelectTerm(int index);
    /// The cells the last SelectTerm filled; empty once the map was repainted.
    const std::vector<TTermCell>& HighlightedCells() const { return m_highlight; }
    /// The fill of the highlighted cells: the term colour, lightened on dark cells until it shows on them.
    QColor HighlightColor() const { return m_highlightColor; }

    /// The colours the map is drawn in now: those of the look of the application's palette.
    const MapPalette& Colours() const;
    /// Each loop in the line style of its term beside its colour (the "Стили контуров" setting).
    void SetLoopStyles(bool on);
    bool LoopStyles() const { return m_loopStyles; }
    /// Large text: the font may grow to kLargeFontPoints, and the rows grow with it; off, the font is cut to
    /// kMaxFontPoints.
    void SetLargeText(bool on);
    bool LargeText() const { return m_largeText; }
    /// The height of every row before the cells grow with the view: the default, or the font's with large text.
    int BaseRowHeight() const;

    /// The patterns of what screen readers say of a cell, in the interface language.
    const CellTextPatterns& CellTexts() const { return m_cellTexts; }
    void SetCellTexts(const CellTextPatterns& texts) { m_cellTexts = texts; }

    /// Loops around the result terms: drawn while they are switched on (the "Контуры термов" setting), the
    /// result lines they belong to are shown and those lines still describe the map on screen.
    bool LoopsVisible() const { return m_loopsVisible; }
    void SetLoopsVisible(bool on);
    void SetResultLinesShown(bool shown);
    bool ResultLinesShown() const { return m_resultLinesShown; }
    /// The term of the selected result line, drawn above the others; -1 for none.
    void SetSelectedLoop(int term);
    int SelectedLoop() const { return m_selectedLoop; }
    /// The term of the result line under the mouse, -1 for none: its loop is drawn above the others, thicker,
    /// and also while the loops are switched off.
    void SetHoveredLoop(int term);
    int HoveredLoop() const { return m_hoveredLoop; }
    /// The loops as they are drawn now; empty while they are hidden or the map has changed since the analysis.
    std::vector<ShownLoop> Loops() const;

    /// Marks of the teaching tools over the map (MapMarks.h), replacing the earlier ones.
    void SetMarks(MapMarks marks);
    void ClearMarks();
    /// The marks drawn now: none while the map on screen is not the one they were made for.
    const MapMarks* ShownMarks() const;

    /// While on, a drag over data cells draws a loop of the user's own instead of selecting cells
    /// (LoopBlockDrawn); the block being dragged is shown dashed.
    void SetDrawingLoops(bool on);
    bool DrawingLoops() const { return m_drawingLoops; }

    /// The cells grow with the view, up to kMaxGrowth times their size, as long as the whole map fits; a row
    /// or column resized by the user ends that until the variable count changes. Off: the map keeps its sizes.
    void SetCellGrowth(bool on);
    static constexpr double kMaxGrowth = 1.6;
    /// The size the view needs to show a whole map of \a variableCount variables with its sizes grown \a growth
    /// times, for the current font.
    QSize WholeMapSize(int variableCount, double growth) const;

    /// Focused cell drawn like the rest of the selection (true) or as an ordinary cell with a focus frame.
    bool DrawFocus() const { return m_drawFocus; }
    void SetDrawFocus(bool on);
    /// Rows and columns can be moved by dragging their label cells.
    bool MoveColRow() const { return m_moveColRow; }
    void SetMoveColRow(bool on) { m_moveColRow = on; }
    /// Rows and columns can be resized by dragging the grid lines between their label cells.
    bool ColRowSizing() const { return m_colRowSizing; }
    void SetColRowSizing(bool on) { m_colRowSizing = on; }

    /// Makes data cell (col, row) the focused one; \a extend keeps the block's other corner.
    void SetCurrentCell(int col, int row, bool extend = false);
    /// The selected block in data columns and rows; the focused cell when no block is selected.
    QRect Selection() const;
    /// Scrolls so that the given data column and row are the first in view.
    void ScrollTo(int leftCol, int topRow);
    /// Column and row sizes, as a user with sizing switched on changes them.
    void SetColWidth(int col, int width);
    void SetRowHeight(int row, int height);

    bool IsEditing() const { return m_editing; }
    /// The data cell under the mouse, or (0, 0) when none is.
    QPoint HoveredCell() const { return m_hovered; }
    /// True while the cell is open inside its text (F2), where Left and Right move the caret.
    bool IsEditingInsideText() const { return m_editing && m_editMode == EditMode::InsideText; }

signals:
    /// A key went down in the map, before the map acts on it.
    void KeyDown(QKeyEvent* event);
    /// The map's cells, shape or names may have changed: an edit of the map object, or a keystroke that the
    /// cell editor wrote into a cell.
    void MapChanged();
    /// The mouse moved onto data cell (col, row), or off the data cells (0, 0).
    void CellHovered(int col, int row);
    /// Marks were set or cleared.
    void MarksChanged();
    /// The focus moved to data cell (col, row); screen readers have been told.
    void FocusedCellMoved(int col, int row);
    /// While drawing loops: the block of data cells (columns and rows from 1) dragged over, or clicked when it
    /// is one cell and \a dragged is false; \a adding when Ctrl was held, to add it to the loop in hand.
    void LoopBlockDrawn(const QRect& block, bool adding, bool dragged);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    void resizeEvent(QResizeEvent* event) override;

    void writeCell(int col, int row, const std::string& text) override;
    bool editorEvent(QEvent* event) override;
    void fontChanged() override;
    void viewMoved() override { Repaint(); }

private:
    enum class Drag { None, Select, SizeColumn, SizeRow, MoveColumn, MoveRow, DrawLoop };
    /// Typing a value: Left and Right end it and move on. Inside the text (F2, Enter, double click): they move
    /// the caret.
    enum class EditMode { Typing, InsideText };

    void syncShape();
    void adaptWidths();
    /// Lays out the columns and rows at the sizes the width rules gave, grown to the view when growth is on.
    void applySizes();
    /// How many times their size the cells can take in the view: 1 to kMaxGrowth.
    double growth() const;
    void drawCells(QPainter& painter);
    void drawLabels(QPainter& painter);
    void drawHighlight(QPainter& painter);
    void drawMarks(QPainter& painter, const MapMarks& marks, const QRect& dataCells);
    /// The frame that keeps the focused cell in sight inside a selected block or under a highlight.
    void drawFocusFrame(QPainter& painter);
    /// Asks for the map's menu over the focused cell.
    void requestMenuAtCurrentCell();
    /// Tells screen readers which cell has the focus now.
    void announceCurrentCell();
    /// Tells screen readers that the current cell's text changed.
    void announceCurrentValue();
    /// The block of the loop being drawn, in data columns and rows.
    QRect drawnBlock() const { return QRect(m_loopAnchor, m_loopEnd).normalized(); }
    void followHover(const QPoint& pos);
    void moveCurrent(int dc, int dr, bool extend);
    void startEdit(const QString& text, EditMode mode);
    void commitEdit();
    void cancelEdit();
    bool handleEditorKey(QKeyEvent* event);
    void moveDataColumn(int from, int to);
    void moveDataRow(int from, int to);
    bool startLabelDrag(const QPoint& pos, int col, int row);
    void updateSizingCursor(const QPoint& pos);
    bool isDataCell(int col, int row) const;

    TTesselGrid& m_grid;
    MapShape m_shownShape;
    QPoint m_anchor { 1, 1 };
    bool m_drawFocus = true;
    bool m_moveColRow = false;
    bool m_colRowSizing = false;
    bool m_editing = false;
    EditMode m_editMode = EditMode::Typing;
    std::string m_editOriginal;
    std::vector<TTermCell> m_highlight;
    bool m_loopsVisible = true;
    bool m_resultLinesShown = false;
    int m_selectedLoop = -1;
    int m_hoveredLoop = -1;
    bool m_cellGrowth = false;
    bool m_loopStyles = false;
    bool m_largeText = false;
    CellTextPatterns m_cellTexts;
    bool m_userSized = false; ///< a row or column was resized by hand since the shape last changed
    int m_ruleColWidth = kDefaultSize; ///< the default column width as the width rules leave it
    int m_ruleDataWidth = 0; ///< the data column width the rules gave; 0 when they kept the default
    double m_growth = 1.0; ///< the factor the sizes were laid out with
    QPoint m_hovered;
    QColor m_highlightColor;
    Drag m_drag = Drag::None;
    int m_dragIndex = -1;
    std::optional<MapMarks> m_marks;
    bool m_drawingLoops = false;
    QPoint m_loopAnchor; ///< where the drag of a loop started, a data cell
    QPoint m_loopEnd;
    bool m_loopDragged = false;
};

} // namespace tessel::ui
