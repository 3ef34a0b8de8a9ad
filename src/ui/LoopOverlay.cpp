/*
 * Turns result terms and teaching marks into rounded outlines in view coordinates and paints them.
 * For result terms, shownLoops computes the outlines once and paintLoops draws them one layer per
 * call; paintMarkedLoops computes and draws in one go. A loop's index, its place in the list,
 * picks its line style and its inset, and for result terms its colour too, so reordering the list
 * changes how loops look.
 */
#include "ui/LoopOverlay.h"

#include "painter/PicturePainter.h"
#include "picture/TermLoops.h"
#include "ui/ThemePalette.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace tessel::ui {

namespace {

/// The edges of the cells from column \a firstCol to \a lastCol (rows alike), grid lines left out.
LoopBox cellsBox(const GridGeometry& geometry, const LoopPiece& piece)
{
    // The box reaches the far side of the last cell: a last column with its edge at 120 and a
    // width of 40 gives a right side of 160.
    return { double(geometry.colEdge(piece.firstCol)), double(geometry.rowEdge(piece.firstRow)),
        double(geometry.colEdge(piece.lastCol) + geometry.colWidth(piece.lastCol)),
        double(geometry.rowEdge(piece.lastRow) + geometry.rowHeight(piece.lastRow)) };
}

// Fills have no pen and outlines no brush, so the two layers can be painted at different times;
// stroke matters only for outlines. Each piece is a closed rounded rectangle of its own.
void paintLoop(QPainter& painter, const ShownLoop& loop, LoopLayer layer, double stroke)
{
    if (layer == LoopLayer::Fills) {
        QColor fill = loop.colour;
        fill.setAlphaF(static_cast<float>(kLoopFillOpacity));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
    } else {
        painter.setPen(loopPen(loop.colour, stroke, loop.style));
        painter.setBrush(Qt::NoBrush);
    }
    for (const QRectF& piece : loop.pieces)
        painter.drawRoundedRect(piece, kLoopRadius, kLoopRadius);
}

} // namespace

// The theme is asked for on each call, so loops and swatches made after a change of look get the
// new colours, while icons made earlier keep the old ones.
QColor loopColourOf(int term)
{
    return qColour(loopColour(term, shownTheme()));
}

QSize loopSwatchSize(bool styled)
{
    // A stretch long enough for the longest pattern, dash-dot-dot, to show whole once.
    return styled ? QSize(26, 10) : QSize(10, 10);
}

QIcon loopSwatch(int term, bool styled)
{
    const QColor colour = loopColourOf(term);
    const QSize size = loopSwatchSize(styled);
    QIcon icon;
    for (const int scale : { 1, 2 }) {
        QPixmap picture(size * scale);
        // Set before the painter opens, so that drawing below is in logical units: a styled swatch
        // at scale 2 has 52 x 20 device pixels but is still painted as 26 x 10.
        picture.setDevicePixelRatio(scale);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        if (!styled) {
            painter.fillRect(QRect(QPoint(0, 0), size), colour);
        } else {
            painter.setPen(loopPen(colour, kLoopStroke, loopLineStyle(term)));
            painter.drawLine(QPointF(0, size.height() / 2.0), QPointF(size.width(), size.height() / 2.0));
        }
        // The painter must let go of the picture before the icon takes it.
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

std::vector<ShownLoop> shownLoops(const TTesselGrid& grid, const GridGeometry& geometry, bool styled)
{
    std::vector<ShownLoop> loops;
    // Terms are cut into pieces by the shape of the map, so results of another shape would land on
    // the wrong cells.
    if (grid.Analysis().shape != grid.Shape())
        return loops;
    const std::vector<TTerm>& results = grid.Results();
    for (std::size_t k = 0; k < results.size(); ++k) {
        const int term = static_cast<int>(k);
        ShownLoop loop { term, loopColourOf(term), styled ? loopLineStyle(term) : LoopLineStyle::Solid, {} };
        for (const LoopPiece& piece : termLoopPieces(grid.Shape(), results[k])) {
            const LoopBox box = loopOutline(cellsBox(geometry, piece), piece, term);
            loop.pieces.push_back(QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)));
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

QRect dataCellArea(const MapShape& shape, const GridGeometry& geometry)
{
    // Left and top start at the first column and row scrolled into view, while right and bottom
    // come from the last data column and row, whose indexes are the shape's width and height.
    const int left = geometry.colLeft(geometry.leftCol());
    const int top = geometry.rowTop(geometry.topRow());
    const int right = geometry.colEdge(shape.width()) + geometry.colWidth(shape.width());
    const int bottom = geometry.rowEdge(shape.height()) + geometry.rowHeight(shape.height());
    // QRect counts its bottom right corner as inside, hence the - 1: edges at 50 and 250 give
    // pixels 50 to 249, a width of 200.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void paintLoops(
    QPainter& painter, const std::vector<ShownLoop>& loops, int selectedTerm, const QRect& clip, LoopLayer layer)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(clip);
    // Terms count from 0, so a selectedTerm of -1 matches no loop and this stays null.
    const ShownLoop* selected = nullptr;
    for (const ShownLoop& loop : loops) {
        if (loop.term == selectedTerm)
            selected = &loop;
        else
            paintLoop(painter, loop, layer, kLoopStroke);
    }
    if (selected)
        paintLoop(painter, *selected, layer, 2 * kLoopStroke);
    painter.restore();
}

void paintMarkedLoops(QPainter& painter, const std::vector<MarkedLoop>& loops, const GridGeometry& geometry,
    const QRect& clip, bool styled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(clip);
    // Two passes over the same list put selected loops on top, with list order kept within each
    // pass. Fill and outline are drawn together here, so a later loop's fill tints the outlines
    // below it.
    for (bool selectedPass : { false, true }) {
        for (std::size_t i = 0; i < loops.size(); ++i) {
            const MarkedLoop& loop = loops[i];
            // The index is the place in the whole list, not in the pass, so selecting a loop
            // changes neither its inset nor its line style.
            if (loop.selected != selectedPass)
                continue;
            // Inset as the result loops are, so that marked loops around the same cells stay apart too.
            const int index = static_cast<int>(i);
            std::vector<QRectF> outlines;
            for (const LoopPiece& piece : loop.pieces) {
                const LoopBox box = loopOutline(cellsBox(geometry, piece), piece, index);
                outlines.push_back(QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)));
            }
            if (!loop.dashed) {
                QColor fill = loop.colour;
                fill.setAlphaF(static_cast<float>(kLoopFillOpacity));
                painter.setPen(Qt::NoPen);
                painter.setBrush(fill);
                for (const QRectF& outline : outlines)
                    painter.drawRoundedRect(outline, kLoopRadius, kLoopRadius);
            }
            // An answer's loops keep their dashes, which tell them from the result loops.
            const LoopLineStyle style = styled && !loop.dashed ? loopLineStyle(index) : LoopLineStyle::Solid;
            QPen pen = loopPen(loop.colour, loop.selected ? 2 * kLoopStroke : kLoopStroke, style);
            // Replaces the solid pattern chosen above; the width for a selected loop stays.
            if (loop.dashed)
                pen.setStyle(Qt::DashLine);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            for (const QRectF& outline : outlines)
                painter.drawRoundedRect(outline, kLoopRadius, kLoopRadius);
        }
    }
    painter.restore();
}

} // namespace tessel::ui
