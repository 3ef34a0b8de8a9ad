#include "ui/TruthTableView.h"

#include "ui/FontLimit.h"
#include "ui/MapPaintRules.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace tessel::ui {

namespace {

const QColor kFixedColor(192, 192, 192);
const QColor kFunctionHeaderColor(170, 170, 170);
const QColor kLineColor(128, 128, 128);

} // namespace

TruthTableView::TruthTableView(TTruthTable& table, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_table(table)
{
    setFocusPolicy(Qt::NoFocus);
    m_geometry.setDefaultColWidth(kDefaultColWidth);
    m_geometry.setDefaultRowHeight(kDefaultRowHeight);
    m_geometry.setFixed(0, 1);
    m_geometry.reset(table.ColCount(), table.RowCount());
    m_geometry.setLeftCol(0);

    m_editor = new QLineEdit(viewport());
    m_editor->setObjectName(QStringLiteral("InplaceEdit"));
    m_editor->setFrame(false);
    m_editor->setAlignment(Qt::AlignCenter);
    m_editor->setFocusPolicy(Qt::ClickFocus); // the table is no tab stop; a click puts the caret in a cell
    m_editor->installEventFilter(this);
    connect(m_editor, &QLineEdit::textEdited, this,
        [this](const QString& text) { m_table.SetCell(m_current.x(), m_current.y(), text.toStdString()); });
    setFocusProxy(m_editor);
    m_table.Observer = this;
    updateScrollBars();
    placeEditor();
}

TruthTableView::~TruthTableView()
{
    if (m_table.Observer == this)
        m_table.Observer = nullptr;
}

void TruthTableView::mapRepaint()
{
    syncShape();
    placeEditor();
    viewport()->update();
}

void TruthTableView::syncShape()
{
    if (m_geometry.colCount() != m_table.ColCount() || m_geometry.rowCount() != m_table.RowCount()) {
        m_geometry.reset(m_table.ColCount(), m_table.RowCount());
        m_current
            = QPoint(std::min(m_current.x(), m_table.ColCount() - 1), std::min(m_current.y(), m_table.RowCount() - 1));
    }
    widenForNames();
    updateScrollBars();
}

void TruthTableView::SetCurrentCell(int col, int row)
{
    m_current = QPoint(std::clamp(col, 0, m_table.ColCount() - 1), std::clamp(row, 1, m_table.RowCount() - 1));
    ensureVisible(m_current.x(), m_current.y());
    placeEditor();
    viewport()->update();
}

void TruthTableView::placeEditor()
{
    const QRect rect = m_geometry.cellRect(m_current.x(), m_current.y());
    m_editor->setText(QString::fromStdString(m_table.Cells(m_current.x(), m_current.y())));
    if (rect.isEmpty()) {
        m_editor->hide();
        return;
    }
    m_editor->setFont(font());
    m_editor->setGeometry(rect);
    m_editor->show();
}

void TruthTableView::updateScrollBars()
{
    const QSize view = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setRange(0, m_geometry.maxLeftCol(view.width()));
    h->setPageStep(m_geometry.visibleCols(view.width()));
    v->setRange(0, m_geometry.maxTopRow(view.height()) - 1);
    v->setPageStep(m_geometry.visibleRows(view.height()));
    m_geometry.setLeftCol(h->value());
    m_geometry.setTopRow(v->value() + 1);
}

void TruthTableView::scrollContentsBy(int, int)
{
    m_geometry.setLeftCol(horizontalScrollBar()->value());
    m_geometry.setTopRow(verticalScrollBar()->value() + 1);
    placeEditor();
    viewport()->update();
}

void TruthTableView::ensureVisible(int col, int row)
{
    const QSize view = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    if (col < m_geometry.leftCol())
        h->setValue(col);
    else if (col >= m_geometry.leftCol() + m_geometry.visibleCols(view.width()))
        h->setValue(col - m_geometry.visibleCols(view.width()) + 1);
    if (row < m_geometry.topRow())
        v->setValue(row - 1);
    else if (row >= m_geometry.topRow() + m_geometry.visibleRows(view.height()))
        v->setValue(row - m_geometry.visibleRows(view.height()));
}

void TruthTableView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    placeEditor();
}

void TruthTableView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    m_editor->setFocus();
}

void TruthTableView::limitFont()
{
    limitFontSize(*this, kMaxFontPoints);
}

/// A name wider than the default column width widens every column to the name plus 10 pixels; it never narrows.
void TruthTableView::widenForNames()
{
    const QFontMetrics metrics(font());
    int width = m_geometry.defaultColWidth();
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
    limitFont();
    const int before = m_geometry.defaultColWidth();
    widenForNames();
    if (before != m_geometry.defaultColWidth()) {
        updateScrollBars();
        placeEditor();
    }
    QPainter painter(viewport());
    const QPalette pal = palette();
    const QRect view = viewport()->rect();
    painter.fillRect(view, pal.color(QPalette::Base));
    const QRect last = m_geometry.cellRect(m_table.ColCount() - 1, m_table.RowCount() - 1);
    const int right = last.isEmpty() ? view.right() : std::min(view.right(), last.right() + 1);
    const int bottom = last.isEmpty() ? view.bottom() : std::min(view.bottom(), last.bottom() + 1);
    painter.fillRect(QRect(QPoint(0, 0), QPoint(right, bottom)), kLineColor);
    painter.setFont(font());
    const int variables = m_table.VariableCount();
    for (int r = 0; r < m_table.RowCount(); ++r) {
        for (int c = m_geometry.leftCol(); c < m_table.ColCount(); ++c) {
            const QRect rect = m_geometry.cellRect(c, r);
            if (rect.isEmpty() || rect.left() > view.right() || rect.top() > view.bottom())
                continue;
            if (r == 0) {
                painter.fillRect(rect, c >= variables ? kFunctionHeaderColor : kFixedColor);
                painter.setPen(pal.color(QPalette::WindowText));
                painter.drawText(rect, Qt::AlignCenter, QString::fromStdString(m_table.ColumnName(c)));
                continue;
            }
            painter.fillRect(rect, pal.color(QPalette::Base));
            painter.setPen(pal.color(QPalette::Text));
            painter.drawText(rect, Qt::AlignCenter, QString::fromStdString(m_table.Cells(c, r)));
        }
    }
}

void TruthTableView::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int col = m_geometry.columnAt(pos.x());
    const int row = m_geometry.rowAt(pos.y());
    if (col >= 0 && row >= 1)
        SetCurrentCell(col, row);
    m_editor->setFocus();
}

bool TruthTableView::handleEditorKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        SetCurrentCell(m_current.x(), m_current.y() - 1);
        return true;
    case Qt::Key_Down:
        SetCurrentCell(m_current.x(), m_current.y() + 1);
        return true;
    case Qt::Key_PageUp:
        SetCurrentCell(m_current.x(), m_current.y() - m_geometry.visibleRows(viewport()->height()));
        return true;
    case Qt::Key_PageDown:
        SetCurrentCell(m_current.x(), m_current.y() + m_geometry.visibleRows(viewport()->height()));
        return true;
    case Qt::Key_Left:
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

bool TruthTableView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress && handleEditorKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QAbstractScrollArea::eventFilter(watched, event);
}

} // namespace tessel::ui
