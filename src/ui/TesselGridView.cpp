/*
 * Shows the map as a grid with labels in column 0 and row 0 and data cells from 1, and turns keys,
 * typing and mouse drags into changes of the grid object. Repaint first matches the geometry to
 * the grid's shape, and MapChanged tells listeners of new contents. Painting reads the grid, the
 * loops and the marks afresh and leaves out loops and marks made for another map. Cell sizes come
 * from the width rules times a growth factor, which stops following the window once the user sets
 * a size by hand.
 */
#include "ui/TesselGridView.h"

#include "ui/ColorValue.h"
#include "ui/MapAccessible.h"
#include "ui/MapPaintRules.h"
#include "ui/MenuCommand.h"
#include "ui/ThemePalette.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace tessel::ui {

namespace {

constexpr int kBorderSlack = 3;
/// Room above and below the text of a row with large text.
constexpr int kTextRoom = 8;
/// The frame around the focused cell where its selection fill alone would not show it.
constexpr double kFocusFrameWidth = 2;

QString cellText(const TTesselGrid& grid, int col, int row)
{
    return QString::fromStdString(grid.Cells(col, row));
}

} // namespace

TesselGridView::TesselGridView(TTesselGrid& grid, QWidget* parent)
    : CellGridView(QSize(kDefaultSize, kDefaultSize), 1, QPoint(1, 1), parent)
    , m_grid(grid)
    , m_shownShape(grid.Shape())
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
    // One column and one row more than the data, for the labels.
    m_geometry.reset(grid.DataColumns() + 1, grid.DataRows() + 1);
    m_editor->hide();
    m_grid.Observer = this;
    // A static initialiser runs once per process, so a second view does not install the factory
    // again.
    static const bool accessible = [] {
        QAccessible::installFactory(mapAccessibleFactory);
        return true;
    }();
    (void)accessible;
    fontReady();
}

// Another view may have become the observer since, so only this view's own registration is taken
// back. The grid is read here and has to outlive the view.
TesselGridView::~TesselGridView()
{
    if (m_grid.Observer == this)
        m_grid.Observer = nullptr;
}

// The shape is matched first, as what is painted relies on the geometry. The highlight goes too,
// so moving the focus or committing an edit ends what SelectTerm showed.
void TesselGridView::Repaint()
{
    syncShape();
    m_highlight.clear();
    viewport()->update();
}

void TesselGridView::mapRepaint()
{
    Repaint();
    emit MapChanged();
}

// An index outside the results leaves the highlight as it is. Otherwise Repaint clears the old
// one, so it has to run before the new cells are gathered, and the closing repaint() draws at once
// and not at the next paint event.
void TesselGridView::SelectTerm(int index)
{
    const auto& results = m_grid.Results();
    if (index < 0 || index >= static_cast<int>(results.size()))
        return;
    Repaint();
    m_highlightColor
        = visibleOn(colorFromValue(m_grid.TermColor), qColour(Colours().dataCell), qColour(Colours().text));
    for (const TTermCell& cell : results[index].Cells) {
        // Cells scrolled out to the left or above are skipped; the rest is clipped by the view's edge.
        const bool scrolledOut = cell.Col < m_geometry.leftCol() || cell.Row < m_geometry.topRow();
        if (!scrolledOut && isDataCell(cell.Col, cell.Row))
            m_highlight.push_back(cell);
    }
    viewport()->repaint();
}

void TesselGridView::SetLoopsVisible(bool on)
{
    m_loopsVisible = on;
    viewport()->update();
}

void TesselGridView::SetResultLinesShown(bool shown)
{
    m_resultLinesShown = shown;
    viewport()->update();
}

void TesselGridView::SetSelectedLoop(int term)
{
    m_selectedLoop = term;
    viewport()->update();
}

void TesselGridView::SetHoveredLoop(int term)
{
    if (term == m_hoveredLoop)
        return;
    m_hoveredLoop = term;
    viewport()->update();
}

std::vector<ShownLoop> TesselGridView::Loops() const
{
    // Loops of an earlier map would surround cells that no longer hold what they were drawn for.
    if (!m_resultLinesShown || m_grid.ResultsOutOfDate())
        return {};
    std::vector<ShownLoop> loops = shownLoops(m_grid, m_geometry, m_loopStyles);
    // With the loops switched off the hovered one is still given, so pointing at the map can show
    // a single loop.
    if (!m_loopsVisible)
        std::erase_if(loops, [this](const ShownLoop& loop) { return loop.term != m_hoveredLoop; });
    return loops;
}

void TesselGridView::SetMarks(MapMarks marks)
{
    m_marks = std::move(marks);
    viewport()->update();
    emit MarksChanged();
}

void TesselGridView::ClearMarks()
{
    if (!m_marks)
        return;
    m_marks.reset();
    viewport()->update();
    emit MarksChanged();
}

// Marks of another map are held back, not deleted. The comparison is made at each call, so they
// appear again if the map returns to the state they were made for, and a null answer does not mean
// that m_marks is empty.
const MapMarks* TesselGridView::ShownMarks() const
{
    // Marks of another map would point at cells that no longer hold what they were made for.
    if (!m_marks || !m_marks->map.sameMapAs(m_grid.Snapshot()))
        return nullptr;
    return &*m_marks;
}

void TesselGridView::SetDrawingLoops(bool on)
{
    m_drawingLoops = on;
    // A half-drawn block is given up here without LoopBlockDrawn, because the release that would
    // report it finds no drag.
    if (m_drag == Drag::DrawLoop)
        m_drag = Drag::None;
    viewport()->update();
}

const MapPalette& TesselGridView::Colours() const
{
    return mapPalette(shownTheme());
}

void TesselGridView::SetLoopStyles(bool on)
{
    m_loopStyles = on;
    viewport()->update();
}

void TesselGridView::SetLargeText(bool on)
{
    // Nothing is done only if the flag and the font limit both agree already; the flag may match
    // while the limit has yet to be set.
    if (on == m_largeText && FontLimit() == (on ? kLargeFontPoints : kMaxFontPoints))
        return;
    m_largeText = on;
    // The width rules start again from the default, as for a map of new labels, not from a large font's widths.
    m_ruleColWidth = kDefaultSize;
    setFontLimit(on ? kLargeFontPoints : kMaxFontPoints);
}

int TesselGridView::BaseRowHeight() const
{
    if (!m_largeText)
        return kDefaultSize;
    return std::max(kDefaultSize, QFontMetrics(font()).height() + kTextRoom);
}

void TesselGridView::SetCellGrowth(bool on)
{
    m_cellGrowth = on;
    applySizes();
    Repaint();
}

void TesselGridView::SetDrawFocus(bool on)
{
    m_drawFocus = on;
    Repaint();
}

// Moves the focus for keys and clicks. Targets are clamped, so a move past the edge stays on it.
// An open edit is committed first because it belongs to the cell in m_current. Without extend the
// anchor follows and the selection shrinks to one cell; with it the anchor stays and the block
// grows or shrinks.
void TesselGridView::SetCurrentCell(int col, int row, bool extend)
{
    if (m_editing)
        commitEdit();
    const QPoint before = m_current;
    m_current = QPoint(std::clamp(col, 1, m_grid.DataColumns()), std::clamp(row, 1, m_grid.DataRows()));
    if (!extend)
        m_anchor = m_current;
    ensureVisible(m_current.x(), m_current.y());
    Repaint();
    if (m_current != before)
        announceCurrentCell();
}

// The cast relies on the factory installed in the constructor. Without an interface or a cell no
// accessibility event is sent, but FocusedCellMoved is emitted either way.
void TesselGridView::announceCurrentCell()
{
    auto* map = static_cast<MapAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (QAccessibleInterface* cell = map ? map->cell(m_current.x(), m_current.y()) : nullptr) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    emit FocusedCellMoved(m_current.x(), m_current.y());
}

void TesselGridView::announceCurrentValue()
{
    auto* map = static_cast<MapAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (QAccessibleInterface* cell = map ? map->cell(m_current.x(), m_current.y()) : nullptr) {
        QAccessibleEvent named(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

// Both corners are inclusive. Anchor (3, 1) and current cell (1, 2) give columns 1 to 3 and rows 1
// to 2, a width of 3 and a height of 2.
QRect TesselGridView::Selection() const
{
    return QRect(QPoint(std::min(m_anchor.x(), m_current.x()), std::min(m_anchor.y(), m_current.y())),
        QPoint(std::max(m_anchor.x(), m_current.x()), std::max(m_anchor.y(), m_current.y())));
}

void TesselGridView::ScrollTo(int leftCol, int topRow)
{
    // Scroll value 0 stands for data column 1 at the left, since the labels do not scroll.
    horizontalScrollBar()->setValue(leftCol - 1);
    verticalScrollBar()->setValue(topRow - 1);
}

void TesselGridView::SetColWidth(int col, int width)
{
    // From here on the growth is frozen, so resizing the window does not undo the user's width; a
    // new shape lifts this again.
    m_userSized = true;
    m_geometry.setColWidth(col, width);
    updateScrollBars();
    Repaint();
}

void TesselGridView::SetRowHeight(int row, int height)
{
    m_userSized = true;
    m_geometry.setRowHeight(row, height);
    updateScrollBars();
    Repaint();
}

bool TesselGridView::isDataCell(int col, int row) const
{
    return col >= 1 && row >= 1 && col <= m_grid.DataColumns() && row <= m_grid.DataRows();
}

// --- shape, scrolling and fonts ---------------------------------------------

void TesselGridView::syncShape()
{
    if (m_grid.Shape() == m_shownShape && m_geometry.colCount() == m_grid.DataColumns() + 1)
        return;
    // The edited cell belongs to the earlier shape, so the edit is closed without being committed
    // to the new map.
    if (m_editing) {
        m_editing = false;
        m_editor->hide();
    }
    m_shownShape = m_grid.Shape();
    // A new variable count recreates the columns and rows at the default sizes, and their labels want new widths.
    m_geometry.reset(m_grid.DataColumns() + 1, m_grid.DataRows() + 1);
    // The focus keeps its place if the new map has it: from (4, 4) on a map of two columns and
    // four rows it goes to (2, 4).
    m_current = QPoint(std::min(m_current.x(), m_grid.DataColumns()), std::min(m_current.y(), m_grid.DataRows()));
    m_anchor = m_current;
    m_userSized = false;
    adaptWidths();
    // Assistive tools may have kept cells of the old table, so they are told that the whole model
    // is new.
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
}

void TesselGridView::scrollContentsBy(int dx, int dy)
{
    commitEdit();
    CellGridView::scrollContentsBy(dx, dy);
}

void TesselGridView::fontChanged()
{
    adaptWidths();
    Repaint();
}

bool TesselGridView::event(QEvent* event)
{
    // The map's hint goes to the status bar only.
    if (event->type() == QEvent::ToolTip)
        return true;
    // A menu asked for from the keyboard opens at the focused cell, where the keyboard is.
    if (event->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard
        && contextMenuPolicy() == Qt::CustomContextMenu) {
        requestMenuAtCurrentCell();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

bool TesselGridView::viewportEvent(QEvent* event)
{
    // A move back onto the cell that was under the mouse when it left is news again.
    if (event->type() == QEvent::Leave)
        m_hovered = QPoint();
    return CellGridView::viewportEvent(event);
}

// --- widths and painting -------------------------------------------------------------

/// Brings the widths to where the width rules settle for the current font and labels. Each step of a rule
/// is what one paint of the grid does; stepping until nothing changes gives the widths those paints end with.
void TesselGridView::adaptWidths()
{
    const QFontMetrics metrics(font());
    const int rowLabelWidth = metrics.horizontalAdvance(QString::fromStdString(m_grid.RowLabel(1)));
    int width = m_ruleColWidth;
    for (int next = adaptDefaultColWidth(rowLabelWidth, width); next != width;
         next = adaptDefaultColWidth(rowLabelWidth, width))
        width = next;
    m_ruleColWidth = width;
    const int colLabelWidth = metrics.horizontalAdvance(QString::fromStdString(m_grid.ColumnLabel(1)));
    m_ruleDataWidth = adaptedDataColumnWidth(colLabelWidth, width);
    applySizes();
}

// The rules' sizes times the growth. A new default re-lays out every column (or row), so it is set only when it
// changes: a column the user resized keeps its width until the rules or the growth move the default.
void TesselGridView::applySizes()
{
    // After a manual resize the last factor is kept, so a font change scales the rules' sizes
    // without fitting the map to the window.
    if (!m_userSized)
        m_growth = growth();
    const int colWidth = static_cast<int>(m_ruleColWidth * m_growth);
    if (colWidth != m_geometry.defaultColWidth())
        m_geometry.setDefaultColWidth(colWidth);
    const int rowHeight = static_cast<int>(BaseRowHeight() * m_growth);
    if (rowHeight != m_geometry.defaultRowHeight())
        m_geometry.setDefaultRowHeight(rowHeight);
    // Done after the defaults, since setting a default lays out the columns again and would
    // overwrite these widths. Column 0 keeps the default.
    if (m_ruleDataWidth > 0) {
        for (int c = 1; c < m_geometry.colCount(); ++c)
            m_geometry.setColWidth(c, static_cast<int>(m_ruleDataWidth * m_growth));
    }
    updateScrollBars();
}

// The smaller of the two ratios lets the whole map fit both ways: a map of 300 by 200 in a room of
// 600 by 500 gives 2.0 and 2.5, so 2.0 is taken if kMaxGrowth allows it. A map larger than the
// room stays at 1 and is scrolled.
double TesselGridView::growth() const
{
    if (!m_cellGrowth)
        return 1.0;
    const int line = GridGeometry::kLineWidth;
    const int dataWidth = m_ruleDataWidth > 0 ? m_ruleDataWidth : m_ruleColWidth;
    const double mapWidth = (m_ruleColWidth + line) + m_grid.DataColumns() * (dataWidth + line);
    const double mapHeight = (m_grid.DataRows() + 1) * (BaseRowHeight() + line);
    // This is the viewport's size as it is without scroll bars. The current size would change as
    // bars come and go, and the growth with it.
    const QSize room = maximumViewportSize();
    const double fits = std::min(room.width() / mapWidth, room.height() / mapHeight);
    return std::clamp(fits, 1.0, kMaxGrowth);
}

// Works for a variable count the view need not be showing, so it repeats the steps of adaptWidths
// on local values and measures labels made of zeros with the right number of digits.
QSize TesselGridView::WholeMapSize(int variableCount, double growth) const
{
    const MapShape shape { variableCount };
    const QFontMetrics metrics(font());
    const int rowLabelWidth = metrics.horizontalAdvance(QString(shape.rowVars(), QLatin1Char('0')));
    const int colLabelWidth = metrics.horizontalAdvance(QString(shape.colVars(), QLatin1Char('0')));
    int width = kDefaultSize;
    for (int next = adaptDefaultColWidth(rowLabelWidth, width); next != width;
         next = adaptDefaultColWidth(rowLabelWidth, width))
        width = next;
    const int ruleDataWidth = adaptedDataColumnWidth(colLabelWidth, width);
    const int dataWidth = ruleDataWidth > 0 ? ruleDataWidth : width;
    // Each size is cut to whole pixels before the line is added, as the cells are in applySizes:
    // 20 at growth 1.37 counts as 27 plus the line, so the sum matches the laid-out map.
    const auto grown = [growth](int size) { return static_cast<int>(size * growth) + GridGeometry::kLineWidth; };
    return { grown(width) + shape.width() * grown(dataWidth) + 2 * frameWidth(),
        (shape.height() + 1) * grown(BaseRowHeight()) + 2 * frameWidth() };
}

void TesselGridView::resizeEvent(QResizeEvent* event)
{
    // The cells are laid out again only if the factor moved, which it does not while it is held at
    // either limit.
    if (m_cellGrowth && !m_userSized && growth() != m_growth)
        applySizes();
    CellGridView::resizeEvent(event);
}

// Layers go from the bottom up: cells, labels, loop fills, the highlight, loop outlines, marks,
// the block being drawn, the focus frame. The highlight is opaque, so outlines drawn before it
// would vanish in its cells.
void TesselGridView::paintEvent(QPaintEvent*)
{
    if (m_editing)
        m_editor->setGeometry(m_geometry.cellRect(m_current.x(), m_current.y()));
    QPainter painter(viewport());
    painter.setFont(font());
    drawCells(painter);
    drawLabels(painter);
    const MapMarks* marks = ShownMarks();
    const std::vector<ShownLoop> loops = marks && marks->replacesResultLoops ? std::vector<ShownLoop> {} : Loops();
    const QRect dataCells = dataCellArea(m_grid.Shape(), m_geometry);
    // The loop under the mouse takes precedence over the selected one, which comes back on top
    // when the hover ends.
    const int topLoop = m_hoveredLoop >= 0 ? m_hoveredLoop : m_selectedLoop;
    paintLoops(painter, loops, topLoop, dataCells, LoopLayer::Fills);
    drawHighlight(painter);
    paintLoops(painter, loops, topLoop, dataCells, LoopLayer::Outlines);
    if (marks)
        drawMarks(painter, *marks, dataCells);
    if (m_drag == Drag::DrawLoop) {
        const QRect block = drawnBlock();
        const LoopPiece piece { block.left(), block.right(), block.top(), block.bottom() };
        paintMarkedLoops(
            painter, { MarkedLoop { { piece }, qColour(Colours().text), true, true } }, m_geometry, dataCells);
    }
    drawFocusFrame(painter);
}

void TesselGridView::drawFocusFrame(QPainter& painter)
{
    // A lone selected cell shows the focus by its fill; in a block, or under a highlight, a frame shows it.
    const QRect selection = Selection();
    const bool inBlock = m_drawFocus && selection.width() * selection.height() > 1;
    const bool highlighted = std::any_of(m_highlight.begin(), m_highlight.end(),
        [this](const TTermCell& cell) { return QPoint(cell.Col, cell.Row) == m_current; });
    if (!hasFocus() || m_editing || !(inBlock || highlighted))
        return;
    const QRect cell = m_geometry.cellRect(m_current.x(), m_current.y());
    if (cell.isEmpty())
        return;
    painter.save();
    const QColor frame = highlighted ? readableTextOn(m_highlightColor) : palette().color(QPalette::HighlightedText);
    painter.setPen(QPen(frame, kFocusFrameWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and reaches 1 to either side of its line, so an inset of 1.5 keeps the
    // frame half a pixel inside the cell.
    painter.drawRect(QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5));
    painter.restore();
}

void TesselGridView::drawMarks(QPainter& painter, const MapMarks& marks, const QRect& dataCells)
{
    paintMarkedLoops(painter, marks.loops, m_geometry, dataCells, m_loopStyles);
    const MapShape& shape = m_grid.Shape();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Keeps the crosses and the ring within the data area and off the labels.
    painter.setClipRect(dataCells);
    painter.setPen(QPen(kCrossColour, kCrossStroke));
    marks.crossed.forEach([&](int m) {
        const QRectF cell = QRectF(m_geometry.cellRect(shape.columnOf(m), shape.rowOf(m)))
                                .adjusted(kCrossInset, kCrossInset, -kCrossInset, -kCrossInset);
        painter.drawLine(cell.topLeft(), cell.bottomRight());
        painter.drawLine(cell.topRight(), cell.bottomLeft());
    });
    // The values stay readable over the crosses.
    painter.setPen(qColour(Colours().text));
    marks.crossed.forEach([&](int m) {
        const QRect cell = m_geometry.cellRect(shape.columnOf(m), shape.rowOf(m));
        painter.drawText(cell, Qt::AlignCenter, cellText(m_grid, shape.columnOf(m), shape.rowOf(m)));
    });
    if (marks.pointedCell >= 0 && marks.pointedCell < shape.cellCount()) {
        const QRect cell = m_geometry.cellRect(shape.columnOf(marks.pointedCell), shape.rowOf(marks.pointedCell));
        painter.setPen(QPen(qColour(Colours().text), kPointerStroke));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5));
    }
    painter.restore();
}

void TesselGridView::drawCells(QPainter& painter)
{
    paintBackground(painter);
    const QPalette pal = palette();
    const QColor fixed = fixedColor();
    const QColor cellColour = qColour(Colours().dataCell);
    const QColor textColour = qColour(Colours().text);
    const QRect selection = Selection();
    // While a cell is edited the focus is in the line editor, which counts as the grid's own.
    const bool focused = hasFocus() || m_editor->hasFocus();
    forEachCellInView([&](int c, int r, const QRect& rect) {
        if (c == 0 || r == 0) {
            painter.fillRect(rect, fixed);
            return;
        }
        const bool isCurrent = QPoint(c, r) == m_current;
        // With m_drawFocus off the current cell keeps the plain colours and gets a dotted frame
        // instead, even inside a selected block.
        const bool selected = selection.contains(c, r) && (!isCurrent || m_drawFocus);
        painter.fillRect(rect, selected ? pal.color(QPalette::Highlight) : cellColour);
        painter.setPen(selected ? pal.color(QPalette::HighlightedText) : textColour);
        painter.drawText(rect, Qt::AlignCenter, cellText(m_grid, c, r));
        if (isCurrent && !m_drawFocus && focused) {
            painter.setPen(QPen(textColour, 1, Qt::DotLine));
            // A one-pixel pen draws the right and bottom sides a pixel beyond the rectangle, hence
            // the -1.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    });
}

void TesselGridView::drawLabels(QPainter& painter)
{
    const QFontMetrics metrics(painter.font());
    const int textHeight = metrics.height();
    painter.setPen(qColour(Colours().text));
    painter.setBackground(fixedColor());
    painter.setBackgroundMode(Qt::OpaqueMode);
    for (int r = m_geometry.topRow(); r <= m_grid.DataRows(); ++r) {
        const QString label = QString::fromStdString(m_grid.RowLabel(r));
        const int width = metrics.horizontalAdvance(label);
        const int x = centredOffset(m_geometry.colWidth(0), width);
        const int y = m_geometry.rowTop(r) + centredOffset(m_geometry.rowHeight(r), textHeight);
        painter.drawText(QRect(x, y, width, textHeight), Qt::AlignLeft | Qt::AlignTop, label);
    }
    for (int c = m_geometry.leftCol(); c <= m_grid.DataColumns(); ++c) {
        const QString label = QString::fromStdString(m_grid.ColumnLabel(c));
        const int width = metrics.horizontalAdvance(label);
        const int x = m_geometry.colLeft(c) + centredOffset(m_geometry.colWidth(c), width);
        const int y = centredOffset(m_geometry.rowHeight(0), textHeight);
        painter.drawText(QRect(x, y, width, textHeight), Qt::AlignLeft | Qt::AlignTop, label);
    }
    painter.setBackgroundMode(Qt::TransparentMode);
}

void TesselGridView::drawHighlight(QPainter& painter)
{
    // The fill is opaque; the value goes over it again in a colour that stands out from the fill.
    painter.setPen(readableTextOn(m_highlightColor));
    for (const TTermCell& cell : m_highlight) {
        const QRect rect = m_geometry.cellRect(cell.Col, cell.Row);
        painter.fillRect(rect, m_highlightColor);
        painter.drawText(rect, Qt::AlignCenter, cellText(m_grid, cell.Col, cell.Row));
    }
}

// --- keyboard and in-place editing -------------------------------------------------

void TesselGridView::requestMenuAtCurrentCell()
{
    // The rectangle is empty when the focused cell is out of view; the menu is then asked for at
    // the viewport's corner.
    const QRect cell = m_geometry.cellRect(m_current.x(), m_current.y());
    emit customContextMenuRequested(viewport()->mapTo(this, cell.isEmpty() ? QPoint() : cell.center()));
}

void TesselGridView::keyPressEvent(QKeyEvent* event)
{
    // Listeners get the key before the grid acts on it, so they see the focus where it was.
    emit KeyDown(event);
    // Not every platform turns these keys into a menu of their own.
    if (isContextMenuKey(*event) && contextMenuPolicy() == Qt::CustomContextMenu)
        return requestMenuAtCurrentCell();
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        return moveCurrent(-1, 0, extend);
    case Qt::Key_Right:
        return moveCurrent(1, 0, extend);
    case Qt::Key_Up:
        return moveCurrent(0, -1, extend);
    case Qt::Key_Down:
        return moveCurrent(0, 1, extend);
    case Qt::Key_PageUp:
        return moveCurrent(0, -pageRows(), extend);
    case Qt::Key_PageDown:
        return moveCurrent(0, pageRows(), extend);
    case Qt::Key_Home:
        return SetCurrentCell(1, m_current.y(), extend);
    case Qt::Key_End:
        return SetCurrentCell(m_grid.DataColumns(), m_current.y(), extend);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        return startEdit(cellText(m_grid, m_current.x(), m_current.y()), EditMode::InsideText);
    default:
        break;
    }
    const QString text = event->text();
    // Ctrl and Alt combinations are left to commands and do not start an edit.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!command && !text.isEmpty() && text.at(0).isPrint()) {
        // Typing replaces the cell's text, as in any spreadsheet.
        startEdit(text, EditMode::Typing);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TesselGridView::moveCurrent(int dc, int dr, bool extend)
{
    SetCurrentCell(m_current.x() + dc, m_current.y() + dr, extend);
}

// Opens the editor over the current cell and writes the given text to the map at once, so the map
// follows the typing from the first character. The old text is kept in m_editOriginal, which both
// commitEdit and cancelEdit need.
void TesselGridView::startEdit(const QString& text, EditMode mode)
{
    if (!isDataCell(m_current.x(), m_current.y()))
        return;
    // Comes before m_editing is set: a scroll it causes calls commitEdit, which would otherwise
    // end the edit being opened.
    ensureVisible(m_current.x(), m_current.y());
    m_editOriginal = m_grid.Cells(m_current.x(), m_current.y());
    m_grid.SetCell(m_current.x(), m_current.y(), text.toStdString());
    m_editing = true;
    m_editMode = mode;
    m_editor->setFont(font());
    m_editor->setText(text);
    m_editor->setGeometry(m_geometry.cellRect(m_current.x(), m_current.y()));
    m_editor->show();
    m_editor->setFocus();
    // The caret goes to the end with nothing selected, so the next character is added to the typed
    // one and does not replace it.
    m_editor->end(false);
    viewport()->update();
    emit MapChanged();
}

void TesselGridView::commitEdit()
{
    if (!m_editing)
        return;
    // Cleared before the editor is hidden: hiding takes its focus, FocusOut calls commitEdit
    // again, and the flag makes that second call return.
    m_editing = false;
    // The keystrokes went into the cell one by one; the whole edit is one step of the map's history.
    m_grid.CommitTypedCell(m_current.x(), m_current.y(), m_editor->text().toStdString(), m_editOriginal);
    // Asked before hiding. When the edit ended because the focus went elsewhere, it is not pulled
    // back to the map.
    const bool hadFocus = m_editor->hasFocus();
    m_editor->hide();
    if (hadFocus)
        setFocus();
    Repaint();
}

// The keystrokes are already in the cell, so the original text is written back and MapChanged is
// sent again. As in commitEdit the flag is cleared first, or the FocusOut from hiding would commit
// the editor's text over it.
void TesselGridView::cancelEdit()
{
    if (!m_editing)
        return;
    m_editing = false;
    m_grid.SetCell(m_current.x(), m_current.y(), m_editOriginal);
    m_editor->hide();
    setFocus();
    Repaint();
    emit MapChanged();
}

// True means the key is used up here, false leaves it to the editor. Keys that leave the cell
// commit first and then move the focus by one cell.
bool TesselGridView::handleEditorKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        commitEdit();
        return true;
    case Qt::Key_Escape:
        cancelEdit();
        return true;
    case Qt::Key_Up:
        commitEdit();
        moveCurrent(0, -1, false);
        return true;
    case Qt::Key_Down:
        commitEdit();
        moveCurrent(0, 1, false);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // A value just typed is done with, as after Up or Down; inside a text opened with F2 the caret moves.
        if (m_editMode != EditMode::Typing)
            return false;
        commitEdit();
        moveCurrent(event->key() == Qt::Key_Left ? -1 : 1, 0, false);
        return true;
    // Turns a typed edit into one where Left and Right move the caret.
    case Qt::Key_F2:
        m_editMode = EditMode::InsideText;
        return true;
    default:
        return false;
    }
}

void TesselGridView::writeCell(int col, int row, const std::string& text)
{
    m_grid.SetCell(col, row, text);
    viewport()->update(); // loops of the map before the keystroke go at once
    emit MapChanged();
    announceCurrentValue();
}

bool TesselGridView::editorEvent(QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return handleEditorKey(static_cast<QKeyEvent*>(event));
    // Leaving the editor keeps what was typed, and the false below lets the editor handle its own
    // focus change.
    if (event->type() == QEvent::FocusOut)
        commitEdit();
    return false;
}

// --- mouse: selection, sizing and moving --------------------------------------------

bool TesselGridView::startLabelDrag(const QPoint& pos, int col, int row)
{
    // Sizing is tried before moving, because the strip around a border lies inside a label too and
    // would otherwise start a move.
    if (m_colRowSizing && row == 0) {
        const int border = m_geometry.columnBorderAt(pos.x(), kBorderSlack);
        if (border >= 0) {
            m_drag = Drag::SizeColumn;
            m_dragIndex = border;
            return true;
        }
    }
    if (m_colRowSizing && col == 0) {
        const int border = m_geometry.rowBorderAt(pos.y(), kBorderSlack);
        if (border >= 0) {
            m_drag = Drag::SizeRow;
            m_dragIndex = border;
            return true;
        }
    }
    // Column 0 holds the row labels and can be sized but not moved.
    if (m_moveColRow && row == 0 && col >= 1) {
        m_drag = Drag::MoveColumn;
        m_dragIndex = col;
        return true;
    }
    if (m_moveColRow && col == 0 && row >= 1) {
        m_drag = Drag::MoveRow;
        m_dragIndex = row;
        return true;
    }
    return false;
}

void TesselGridView::mousePressEvent(QMouseEvent* event)
{
    // Taking the focus from an open editor commits its text, so the click starts from a finished
    // edit.
    setFocus();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const int col = m_geometry.columnAt(pos.x());
    const int row = m_geometry.rowAt(pos.y());
    if ((col == 0 || row == 0) && startLabelDrag(pos, col, row))
        return;
    if (!isDataCell(col, row))
        return;
    if (m_drawingLoops) {
        m_drag = Drag::DrawLoop;
        m_loopAnchor = m_loopEnd = QPoint(col, row);
        m_loopDragged = false;
        viewport()->update();
        return;
    }
    m_drag = Drag::Select;
    SetCurrentCell(col, row, event->modifiers() & Qt::ShiftModifier);
}

void TesselGridView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    switch (m_drag) {
    case Drag::None:
        followHover(pos);
        return updateSizingCursor(pos);
    case Drag::SizeColumn:
        return SetColWidth(m_dragIndex, pos.x() - m_geometry.colLeft(m_dragIndex));
    case Drag::SizeRow:
        return SetRowHeight(m_dragIndex, pos.y() - m_geometry.rowTop(m_dragIndex));
    case Drag::Select: {
        const int col = m_geometry.columnAt(pos.x());
        const int row = m_geometry.rowAt(pos.y());
        // Only a change of cell counts, as each call repaints the map. Extending keeps the anchor
        // where the button went down.
        if (isDataCell(col, row) && QPoint(col, row) != m_current)
            SetCurrentCell(col, row, true);
        return;
    }
    case Drag::DrawLoop: {
        // Clamping keeps the end of the block on a data cell even while the mouse is over a label.
        const int col = std::clamp(m_geometry.columnAt(pos.x()), 1, m_grid.DataColumns());
        const int row = std::clamp(m_geometry.rowAt(pos.y()), 1, m_grid.DataRows());
        if (QPoint(col, row) != m_loopEnd) {
            m_loopEnd = QPoint(col, row);
            m_loopDragged = true;
            viewport()->update();
        }
        return;
    }
    case Drag::MoveColumn:
    case Drag::MoveRow:
        return;
    }
}

void TesselGridView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_drag == Drag::MoveColumn) {
        const int target = m_geometry.columnAt(pos.x());
        if (target >= 1)
            moveDataColumn(m_dragIndex, target);
    } else if (m_drag == Drag::MoveRow) {
        const int target = m_geometry.rowAt(pos.y());
        if (target >= 1)
            moveDataRow(m_dragIndex, target);
    } else if (m_drag == Drag::DrawLoop) {
        // The block ends where the button goes up, whatever moves the view was told of on the way.
        const QPoint end(std::clamp(m_geometry.columnAt(pos.x()), 1, m_grid.DataColumns()),
            std::clamp(m_geometry.rowAt(pos.y()), 1, m_grid.DataRows()));
        // A drag that went away and came back to its first cell still counts as a drag, so a loop
        // of one cell can be told from a click.
        m_loopDragged = m_loopDragged || end != m_loopAnchor;
        m_loopEnd = end;
        // Ended before the signal, so a listener that repaints or changes the mode finds no drag
        // going on.
        m_drag = Drag::None;
        viewport()->update();
        emit LoopBlockDrawn(drawnBlock(), event->modifiers() & Qt::ControlModifier, m_loopDragged);
    }
    m_drag = Drag::None;
    m_dragIndex = -1;
}

void TesselGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int col = m_geometry.columnAt(pos.x());
    const int row = m_geometry.rowAt(pos.y());
    if (event->button() == Qt::LeftButton && isDataCell(col, row) && !m_drawingLoops) {
        SetCurrentCell(col, row);
        startEdit(cellText(m_grid, col, row), EditMode::InsideText);
    }
}

void TesselGridView::followHover(const QPoint& pos)
{
    const int col = m_geometry.columnAt(pos.x());
    const int row = m_geometry.rowAt(pos.y());
    // (0, 0) stands for off the data: it is the corner between the labels and so never a data
    // cell. Moves that stay within one cell emit nothing.
    const QPoint hovered = isDataCell(col, row) ? QPoint(col, row) : QPoint(0, 0);
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    emit CellHovered(hovered.x(), hovered.y());
}

void TesselGridView::updateSizingCursor(const QPoint& pos)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (m_colRowSizing) {
        const int col = m_geometry.columnAt(pos.x());
        const int row = m_geometry.rowAt(pos.y());
        if (row == 0 && m_geometry.columnBorderAt(pos.x(), kBorderSlack) >= 0)
            shape = Qt::SplitHCursor;
        else if (col == 0 && m_geometry.rowBorderAt(pos.y(), kBorderSlack) >= 0)
            shape = Qt::SplitVCursor;
    }
    viewport()->setCursor(shape);
}

/// Moving a column moves its cell texts and its width; the labels stay where the Gray code puts them.
void TesselGridView::moveDataColumn(int from, int to)
{
    // The width follows only if the grid did move the column, so widths and texts stay together.
    if (m_grid.MoveColumn(from, to))
        m_geometry.moveColumn(from, to);
}

void TesselGridView::moveDataRow(int from, int to)
{
    if (m_grid.MoveRow(from, to))
        m_geometry.moveRow(from, to);
}

} // namespace tessel::ui
