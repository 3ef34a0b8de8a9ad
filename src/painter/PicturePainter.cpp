/*
 * Paints a finished map picture through any QPainter: the grid, its texts, the loops over the
 * cells and the formula lines. Positions, colours and texts come ready from the MapPicture, so the
 * code here measures nothing but the widths of formula runs. The painter itself is the shared
 * state: paintPicture sets the font that the later steps read, and each step sets the pen and,
 * where it fills, the brush it needs. pictureImage runs the same painting on a scaled image.
 */
#include "painter/PicturePainter.h"

#include "picture/MapPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tessel {

namespace {

/// Pixels per metre of a screen at 96 dots per inch.
constexpr double kScreenDotsPerMetre = 96 / 0.0254;

// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0x336699 gives 51, 102, 153.
// Higher bits are ignored; opacity comes from alpha alone.
QColor colourOf(std::uint32_t rgb, int alpha = 255)
{
    return QColor(
        static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF), alpha);
}

QRectF rectOf(const LoopBox& box)
{
    return QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom));
}

QString textOf(const std::string& text)
{
    return QString::fromStdString(text);
}

QFont pictureFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels, not points, keeps the text independent of the resolution that pictureImage
    // sets on its image.
    font.setPixelSize(static_cast<int>(MapPicture::kFontSize));
    return font;
}

void paintGrid(QPainter& painter, const MapPicture& picture)
{
    const MapPalette& palette = picture.palette();
    painter.setPen(QPen(colourOf(palette.line), 1));
    painter.setBrush(colourOf(palette.dataCell));
    painter.drawRect(rectOf(picture.corner));
    const LoopBox& c = picture.corner;
    // The diagonal follows the corner's rectangle, whose fill would otherwise cover it.
    painter.drawLine(QPointF(c.left, c.top), QPointF(c.right, c.bottom));
    for (const PictureCell& cell : picture.cells) {
        const bool label = cell.kind == PictureCell::Kind::Label;
        painter.setBrush(colourOf(label ? palette.labelCell : palette.dataCell));
        painter.drawRect(rectOf(cell.box));
    }
}

void paintTexts(QPainter& painter, const MapPicture& picture)
{
    painter.setPen(colourOf(picture.palette().text));
    const QRectF corner = rectOf(picture.corner).adjusted(4, 2, -4, -2);
    painter.drawText(corner, Qt::AlignRight | Qt::AlignTop, textOf(picture.columnVariables));
    painter.drawText(corner, Qt::AlignLeft | Qt::AlignBottom, textOf(picture.rowVariables));
    for (const PictureCell& cell : picture.cells)
        painter.drawText(rectOf(cell.box), Qt::AlignCenter, textOf(cell.text));
}

void paintLoops(QPainter& painter, const MapPicture& picture)
{
    // The clip cuts loop pieces at the edge of the cell area; without the matching restore it
    // would also cut the formula painted next.
    painter.save();
    painter.setClipRect(rectOf(picture.cellArea));
    const int fillAlpha = static_cast<int>(std::lround(255 * kLoopFillOpacity));
    for (const PictureLoop& loop : picture.loops) {
        painter.setPen(loopPen(colourOf(loop.colour), kLoopStroke, loop.style));
        painter.setBrush(colourOf(loop.colour, fillAlpha));
        for (const LoopBox& piece : loop.pieces)
            painter.drawRoundedRect(rectOf(piece), kLoopRadius, kLoopRadius);
    }
    painter.restore();
}

void paintFormula(QPainter& painter, const MapPicture& picture)
{
    const QFont plain = painter.font();
    QFont barred = plain;
    barred.setOverline(true);
    for (std::size_t i = 0; i < picture.formula.size(); ++i) {
        double x = picture.formulaLeft;
        const double top = picture.formulaTop + picture.lineHeight * static_cast<double>(i);
        bool lastBarred = false;
        for (const FormulaRun& run : picture.formula[i]) {
            // A negated literal of the overbar notation is its name in a font that draws a line over it, a little
            // apart from a bar just before it.
            const bool bar = drawnWithBar(picture, run);
            // The gap separates two neighbouring bars that would otherwise join into one. Each
            // line starts with lastBarred false, so its first run is never shifted.
            if (bar && lastBarred)
                x += kBarGap;
            lastBarred = bar;
            painter.setFont(bar ? barred : plain);
            const QString text = textOf(bar ? run.name : run.text);
            // Measured after setFont, in the font that draws the run.
            const double width = QFontMetricsF(painter.font()).horizontalAdvance(text);
            painter.setPen(colourOf(run.term < 0 ? picture.palette().text : loopColour(run.term, picture.theme)));
            // The extra unit is slack for the drawing only; x advances by the bare width.
            painter.drawText(QRectF(x, top, width + 1, picture.lineHeight), Qt::AlignLeft | Qt::AlignVCenter, text);
            x += width;
        }
    }
    painter.setFont(plain);
}

} // namespace

QPen loopPen(const QColor& colour, double width, LoopLineStyle style)
{
    QPen pen(colour, width);
    const std::vector<double>& dashes = loopDashPattern(style);
    if (!dashes.empty()) {
        // Qt's default square cap would lengthen every dash by half the pen width at both ends and
        // eat into the gaps.
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
    }
    return pen;
}

// The order matters: the filled grid cells would hide texts or loops painted before them.
void paintPicture(QPainter& painter, const MapPicture& picture)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(pictureFont());
    paintGrid(painter, picture);
    paintTexts(painter, picture);
    paintLoops(painter, picture);
    paintFormula(painter, picture);
}

QImage pictureImage(const MapPicture& picture, double scale)
{
    // Rounded up so that a fractional edge keeps its pixels: 100.5 becomes 101.
    const QSize size(
        static_cast<int>(std::ceil(picture.width * scale)), static_cast<int>(std::ceil(picture.height * scale)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colourOf(picture.palette().background));
    // At scale 2 this is 7559, twice about 3779.5.
    const int dotsPerMetre = static_cast<int>(std::lround(kScreenDotsPerMetre * scale));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintPicture(painter, picture);
    return image;
}

} // namespace tessel
