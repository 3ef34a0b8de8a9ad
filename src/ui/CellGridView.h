// CellGridView: what the map view and the truth table have in common. A grid
// of text cells over a GridGeometry with a fixed label row (and label column),
// scrolled by whole cells, drawn at 10 points at most (unless the limit is
// lifted for large text), with one line editor that edits the current cell in
// place and writes every keystroke straight back into the cell.
#pragma once

#include "map/UserPort.h"
#include "ui/GridGeometry.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>

#include <string>

class QLineEdit;
class QPainter;

namespace tessel::ui {

class CellGridView : public QAbstractScrollArea, public MapObserver {
    Q_OBJECT
public:
    static constexpr qreal kMaxFontPoints = 10.0;

    const GridGeometry& Geometry() const { return m_geometry; }
    /// The focused cell (column, row).
    QPoint CurrentCell() const { return m_current; }
    /// A cell's interior in viewport coordinates; empty when scrolled out.
    QRect CellRect(int col, int row) const { return m_geometry.cellRect(col, row); }
    QLineEdit* Editor() const { return m_editor; }
    /// The largest font the grid draws in, in points: kMaxFontPoints unless lifted.
    qreal FontLimit() const { return m_fontLimit; }

protected:
    /// Label cells in silver, grid lines in grey: the colours of the map's look now (ThemePalette.h).
    static QColor fixedColor();
    static QColor lineColor();

    /// Cells of \a defaultCell size; \a fixedCols (0 or 1) label columns and one label row.
    CellGridView(QSize defaultCell, int fixedCols, QPoint current, QWidget* parent);

    /// Where the editor writes what is typed in cell (col, row).
    virtual void writeCell(int col, int row, const std::string& text) = 0;
    /// An event of the editor before the editor sees it; true when the view has handled it.
    virtual bool editorEvent(QEvent* event) = 0;
    /// The font changed and is within the limit: widths that follow the text are measured again.
    virtual void fontChanged() = 0;
    /// The view was scrolled or resized: the subclass places its editor and draws again.
    virtual void viewMoved() = 0;

    /// Measures everything that follows the font once, as the constructor of a subclass ends.
    void fontReady();
    /// Draws at most \a points from now on: a larger font is reduced at once, and the sizes follow; a limit
    /// lifted gives back the font last asked for, as far as the new limit lets it.
    void setFontLimit(qreal points);
    /// The scroll bars' ranges and pages for the geometry and the view's size.
    void updateScrollBars();
    /// Scrolls so that cell (col, row) is in view whole, if the view can hold it.
    void ensureVisible(int col, int row);
    /// Rows that PageUp and PageDown move over.
    int pageRows() const;
    /// The view's background and the grid lines up to the last cell.
    void paintBackground(QPainter& painter) const;
    /// Calls \a draw(col, row, rect) for every cell at least partly in view, row by row.
    template <typename Draw> void forEachCellInView(Draw draw) const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    GridGeometry m_geometry;
    QPoint m_current;
    QLineEdit* m_editor = nullptr;
    qreal m_fontLimit = kMaxFontPoints;
    QFont m_askedFont; ///< the font last set, before the limit cut it
    bool m_limiting = false; ///< the font is being cut to the limit: its change is none of the user's

private:
    /// True when the font was larger than the limit and was set anew (its own change event followed).
    bool limitFont();
    void followScrollBars();
};

template <typename Draw> void CellGridView::forEachCellInView(Draw draw) const
{
    const QRect view = viewport()->rect();
    for (int r = 0; r < m_geometry.rowCount(); ++r) {
        for (int c = 0; c < m_geometry.colCount(); ++c) {
            const QRect rect = m_geometry.cellRect(c, r);
            if (!rect.isEmpty() && rect.left() <= view.right() && rect.top() <= view.bottom())
                draw(c, r, rect);
        }
    }
}

} // namespace tessel::ui
