/*
 * Keeps three things in step for a scrolled cell grid: the font, the scroll bars and the
 * geometry's first visible cell. A font change is cut to the limit before fontChanged() lets the
 * subclass measure again. Scrolling and resizing copy the bars' values into the geometry first and
 * then call viewMoved(), so the subclass places its editor by current positions. Keystrokes go
 * from the editor to writeCell() for whichever cell is current at that moment.
 */
#include "ui/CellGridView.h"

#include "ui/FontLimit.h"
#include "ui/ThemePalette.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace tessel::ui {

QColor CellGridView::fixedColor()
{
    return qColour(mapPalette(shownTheme()).labelCell);
}

QColor CellGridView::lineColor()
{
    return qColour(mapPalette(shownTheme()).line);
}

CellGridView::CellGridView(QSize defaultCell, int fixedCols, QPoint current, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_current(current)
{
    m_geometry.setDefaultColWidth(defaultCell.width());
    m_geometry.setDefaultRowHeight(defaultCell.height());
    m_geometry.setFixed(fixedCols, 1);

    m_editor = new QLineEdit(viewport());
    m_editor->setObjectName(QStringLiteral("InplaceEdit"));
    m_editor->setFrame(false);
    m_editor->setAlignment(Qt::AlignCenter);
    m_editor->installEventFilter(this);
    // textEdited comes only from the user's typing, not from setText(), so loading a cell's text
    // into the editor writes nothing back.
    connect(m_editor, &QLineEdit::textEdited, this,
        [this](const QString& text) { writeCell(m_current.x(), m_current.y(), text.toStdString()); });
}

// Called by the subclass because a base constructor cannot reach its fontChanged() override.
void CellGridView::fontReady()
{
    limitFont();
    m_editor->setFont(font());
    fontChanged();
}

void CellGridView::setFontLimit(qreal points)
{
    m_fontLimit = points;
    // The two differ when the limit has cut the font: with 14 points asked for and 10 shown, a new
    // limit of 12 sets 14 again, which changeEvent() cuts to 12.
    if (m_askedFont != font()) {
        setFont(m_askedFont); // its change cuts it to the new limit and measures again
        return;
    }
    if (!limitFont())
        fontChanged();
}

bool CellGridView::limitFont()
{
    const QFont before = font();
    // Setting the smaller font re-enters here through changeEvent(); without this guard the cut
    // size would replace the one asked for.
    if (!m_limiting)
        m_askedFont = before;
    m_limiting = true;
    limitFontSize(*this, m_fontLimit);
    m_limiting = false;
    return font() != before;
}

void CellGridView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() != QEvent::FontChange || limitFont())
        return; // a font over the limit was replaced, and the smaller one brings its own change
    m_editor->setFont(font());
    fontChanged();
}

// The first scrollable column and row follow the scroll bars' values; a bar's 0 is the first cell after the labels.
void CellGridView::followScrollBars()
{
    m_geometry.setLeftCol(horizontalScrollBar()->value() + m_geometry.fixedCols());
    m_geometry.setTopRow(verticalScrollBar()->value() + m_geometry.fixedRows());
}

void CellGridView::updateScrollBars()
{
    const QSize view = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setRange(0, m_geometry.maxLeftCol(view.width()) - m_geometry.fixedCols());
    h->setPageStep(m_geometry.visibleCols(view.width()));
    v->setRange(0, m_geometry.maxTopRow(view.height()) - m_geometry.fixedRows());
    v->setPageStep(m_geometry.visibleRows(view.height()));
    // A new range need not change a bar's value, and then no scroll follows, so the geometry is
    // updated here.
    followScrollBars();
}

void CellGridView::scrollContentsBy(int, int)
{
    followScrollBars();
    viewMoved();
}

void CellGridView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    viewMoved();
}

// With one label column and columns 1 to 4 in view, asking for column 6 sets the bar to 6 - 4 + 1
// - 1 = 2, which shows columns 3 to 6.
void CellGridView::ensureVisible(int col, int row)
{
    const QSize view = viewport()->size();
    const int visibleCols = m_geometry.visibleCols(view.width());
    const int visibleRows = m_geometry.visibleRows(view.height());
    if (col < m_geometry.leftCol())
        horizontalScrollBar()->setValue(col - m_geometry.fixedCols());
    else if (col >= m_geometry.leftCol() + visibleCols)
        horizontalScrollBar()->setValue(col - visibleCols + 1 - m_geometry.fixedCols());
    if (row < m_geometry.topRow())
        verticalScrollBar()->setValue(row - m_geometry.fixedRows());
    else if (row >= m_geometry.topRow() + visibleRows)
        verticalScrollBar()->setValue(row - visibleRows + 1 - m_geometry.fixedRows());
}

int CellGridView::pageRows() const
{
    return m_geometry.visibleRows(viewport()->height());
}

void CellGridView::paintBackground(QPainter& painter) const
{
    const QRect view = viewport()->rect();
    painter.fillRect(view, palette().color(QPalette::Base));
    const QRect last = m_geometry.cellRect(m_geometry.colCount() - 1, m_geometry.rowCount() - 1);
    // The last cell is empty when scrolled out, and the lines then reach the view's edge;
    // otherwise one more pixel closes the grid.
    const int right = last.isEmpty() ? view.right() : std::min(view.right(), last.right() + 1);
    const int bottom = last.isEmpty() ? view.bottom() : std::min(view.bottom(), last.bottom() + 1);
    painter.fillRect(QRect(QPoint(0, 0), QPoint(right, bottom)), lineColor());
}

bool CellGridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor && editorEvent(event))
        return true;
    return QAbstractScrollArea::eventFilter(watched, event);
}

} // namespace tessel::ui
