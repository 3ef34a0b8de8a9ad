/*
 * Paints a truth table as a grid and keeps a line editor over the current cell. The view registers
 * itself as the table's Observer, and mapRepaint then brings layout, current cell and editor into
 * line with the table. Moves by key and by click go through SetCurrentCell, which limits the
 * position, scrolls to it and places the editor. The table is held by reference and must outlive
 * the view, whose destructor still reads it.
 */
#include "ui/TruthTableView.h"

#include "ui/ThemePalette.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace tessel::ui {

namespace {

/// A shade darker than the other label cells, in either look.
QColor functionHeaderColor()
{
    return shownTheme() == PictureTheme::Dark ? QColor(0x50, 0x50, 0x50) : QColor(170, 170, 170);
}

} // namespace

TruthTableView::TruthTableView(TTruthTable& table, QWidget* parent)
    : CellGridView(QSize(kDefaultColWidth, kDefaultRowHeight), 0, QPoint(0, 1), parent)
    , m_table(table)
{
    setFocusPolicy(Qt::NoFocus);
    m_geometry.reset(table.ColCount(), table.RowCount());
    m_editor->setFocusPolicy(Qt::ClickFocus); // the table is no tab stop; a click puts the caret in a cell
    // Focus given to the view goes on to the editor, where the typing happens.
    setFocusProxy(m_editor);
    m_table.Observer = this;
    fontReady();
}

TruthTableView::~TruthTableView()
{
    // The table has a single Observer: if another one has registered since, it must stay in place.
    if (m_table.Observer == this)
        m_table.Observer = nullptr;
}

void TruthTableView::mapRepaint()
{
    syncShape();
    viewMoved();
}

void TruthTableView::syncShape()
{
    // The geometry is reset only when the shape differs; a mere change of names keeps it.
    if (m_geometry.colCount() != m_table.ColCount() || m_geometry.rowCount() != m_table.RowCount()) {
        m_geometry.reset(m_table.ColCount(), m_table.RowCount());
        // A current cell beyond the new end moves to the last column or row: with 17 rows cut to
        // 5, row 16 becomes row 4.
        m_current
            = QPoint(std::min(m_current.x(), m_table.ColCount() - 1), std::min(m_current.y(), m_table.RowCount() - 1));
    }
    widenForNames();
    updateScrollBars();
}

void TruthTableView::SetCurrentCell(int col, int row)
{
    // Row 0 holds the column names, so the lowest row is 1. std::clamp needs its bounds in order,
    // hence a table with at least one column and two rows.
    m_current = QPoint(std::clamp(col, 0, m_table.ColCount() - 1), std::clamp(row, 1, m_table.RowCount() - 1));
    ensureVisible(m_current.x(), m_current.y());
    placeEditor();
    viewport()->update();
}

void TruthTableView::placeEditor()
{
    const QRect rect = m_geometry.cellRect(m_current.x(), m_current.y());
    // setText also puts the caret at the end of the text, which handleEditorKey's Left and Right
    // depend on.
    m_editor->setText(QString::fromStdString(m_table.Cells(m_current.x(), m_current.y())));
    if (rect.isEmpty()) {
        m_editor->hide();
        return;
    }
    m_editor->setFont(font());
    m_editor->setGeometry(rect);
    m_editor->show();
}

void TruthTableView::viewMoved()
{
    // The editor is a widget of its own and does not move with the painted cells, so it is placed
    // anew after each scroll or layout change.
    placeEditor();
    viewport()->update();
}

void TruthTableView::fontChanged()
{
    widenForNames();
    updateScrollBars();
    viewMoved();
}

void TruthTableView::focusInEvent(QFocusEvent* event)
{
    CellGridView::focusInEvent(event);
    m_editor->setFocus();
}

/// A name wider than the default column width widens every column to the name plus 10 pixels; it never narrows.
void TruthTableView::widenForNames()
{
    const QFontMetrics metrics(font());
    int width = m_geometry.defaultColWidth();
    // With a width of 25, a name of 30 pixels gives 40; a later name of 38 fits and changes
    // nothing, while one of 45 gives 55.
    for (int c = 0; c < m_table.ColCount(); ++c) {
        const int nameWidth = metrics.horizontalAdvance(QString::fromStdString(m_table.ColumnName(c)));
        if (nameWidth > width)
            width = nameWidth + 10;
    }
    if (width != m_geometry.defaultColWidth())
        m_geometry.setDefaultColWidth(width);
}

void TruthTableView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    paintBackground(painter);
    painter.setFont(font());
    const QPalette pal = palette();
    const int variables = m_table.VariableCount();
    forEachCellInView([&](int c, int r, const QRect& rect) {
        if (r == 0) {
            // The variables take the columns from 0 on; those from index variables on are function
            // columns.
            painter.fillRect(rect, c >= variables ? functionHeaderColor() : fixedColor());
            painter.setPen(pal.color(QPalette::WindowText));
            painter.drawText(rect, Qt::AlignCenter, QString::fromStdString(m_table.ColumnName(c)));
            return;
        }
        painter.fillRect(rect, pal.color(QPalette::Base));
        painter.setPen(pal.color(QPalette::Text));
        painter.drawText(rect, Qt::AlignCenter, QString::fromStdString(m_table.Cells(c, r)));
    });
}

void TruthTableView::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int col = m_geometry.columnAt(pos.x());
    const int row = m_geometry.rowAt(pos.y());
    // A click on the header or outside the cells leaves the current cell alone but still gives the
    // editor the focus.
    if (col >= 0 && row >= 1)
        SetCurrentCell(col, row);
    m_editor->setFocus();
}

bool TruthTableView::handleEditorKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        // Up and Down count as handled even at the edge: Up in row 1 asks for row 0, and
        // SetCurrentCell keeps it at 1. The page keys overshoot in the same way.
        SetCurrentCell(m_current.x(), m_current.y() - 1);
        return true;
    case Qt::Key_Down:
        SetCurrentCell(m_current.x(), m_current.y() + 1);
        return true;
    case Qt::Key_PageUp:
        SetCurrentCell(m_current.x(), m_current.y() - pageRows());
        return true;
    case Qt::Key_PageDown:
        SetCurrentCell(m_current.x(), m_current.y() + pageRows());
        return true;
    case Qt::Key_Left:
        // Left leaves the cell only with the caret at the start of the text; before that, and in
        // the first column, the key is not taken. As a newly entered cell has its caret at the
        // end, a cell holding "1" needs two presses of Left but one of Right.
        if (m_editor->cursorPosition() > 0 || m_current.x() == 0)
            return false;
        SetCurrentCell(m_current.x() - 1, m_current.y());
        return true;
    case Qt::Key_Right:
        if (m_editor->cursorPosition() < m_editor->text().size() || m_current.x() == m_table.ColCount() - 1)
            return false;
        SetCurrentCell(m_current.x() + 1, m_current.y());
        return true;
    default:
        return false;
    }
}

void TruthTableView::writeCell(int col, int row, const std::string& text)
{
    m_table.SetCell(col, row, text);
}

bool TruthTableView::editorEvent(QEvent* event)
{
    // The type is tested first, because the cast is valid only for key events.
    return event->type() == QEvent::KeyPress && handleEditorKey(static_cast<QKeyEvent*>(event));
}

} // namespace tessel::ui
