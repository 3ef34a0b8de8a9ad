/*
 * Draws the chart's row and column headers from the model's header data. A column header is one
 * centred number; a row header is split into four parts, for the mark, the term, the literals and
 * the word, whose edges parts() measures once and keeps. Row painting, the corner and the size
 * hint all read those edges, which keeps the headings above their parts. New headings, a model
 * reset or changed header data must go through forgetParts(), or the old widths stay in use. The
 * form also borrows this class to draw the corner and a legend sample.
 */
#include "ui/PrimeChartHeader.h"

#include "ui/PrimeChartModel.h"
#include "ui/PrimeChartStyle.h"

#include <QBrush>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace tessel::ui {

namespace {

constexpr int kPadding = 4; // on either side of each part's text
constexpr int kColumnWidth = 26; // a set number of three digits, struck out, and room around it

/// The part of a row header from \a from to \a to, inside its padding.
QRect partOf(const QRect& rect, int from, int to)
{
    // From 18 to 76, for example, the text starts at 22 and is 50 wide, with 4 pixels free on each
    // side.
    return { rect.left() + from + kPadding, rect.top(), to - from - 2 * kPadding, rect.height() };
}

QFont boldOf(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

PrimeChartHeader::PrimeChartHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    // Keeps a larger minimum from the style from standing above the default size set next.
    setMinimumSectionSize(1);
    // A section's size runs along the header: the column width for the horizontal one, the row
    // height for the vertical one.
    setDefaultSectionSize(orientation == Qt::Horizontal ? kColumnWidth : sectionHeight());
}

void PrimeChartHeader::SetHeadings(const QString& term, const QString& literals, const QString& sets)
{
    m_termHeading = term;
    m_literalsHeading = literals;
    m_setsHeading = sets;
    forgetParts();
}

void PrimeChartHeader::setModel(QAbstractItemModel* model)
{
    QHeaderView::setModel(model);
    if (!model)
        return;
    // parts() measures the row texts, so its stored widths are out of date as soon as the model is
    // reset or its header texts change.
    connect(model, &QAbstractItemModel::modelReset, this, &PrimeChartHeader::forgetParts);
    connect(model, &QAbstractItemModel::headerDataChanged, this, &PrimeChartHeader::forgetParts);
}

void PrimeChartHeader::forgetParts()
{
    m_parts.reset();
    // Tells Qt that sizeHint() may now give another width.
    updateGeometry();
}

int PrimeChartHeader::sectionHeight() const
{
    return fontMetrics().height() + 6;
}

QSize PrimeChartHeader::sizeHint() const
{
    if (orientation() == Qt::Horizontal)
        return { kColumnWidth, sectionHeight() };
    return { parts().end, sectionHeight() };
}

QSize PrimeChartHeader::sectionSizeFromContents(int) const
{
    // The index is ignored: all sections share one size, and the row parts are already wide enough
    // for the widest row.
    return sizeHint();
}

const PrimeChartHeader::RowParts& PrimeChartHeader::parts() const
{
    if (m_parts)
        return *m_parts;
    // Measured in bold, as an essential row is written: every row then fits.
    const QFontMetrics metrics(boldOf(font()));
    const auto width = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    int term = width(m_termHeading);
    // The literal counts are not measured row by row; the part has room for its heading or one
    // digit, whichever is wider.
    int literals = std::max(width(m_literalsHeading), width(QStringLiteral("8")));
    int word = width(m_setsHeading);
    const int rows = model() ? model()->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        term = std::max(term, width(model()->headerData(row, Qt::Vertical, Qt::DisplayRole).toString()));
        word = std::max(word, width(model()->headerData(row, Qt::Vertical, PrimeChartModel::FateWordRole).toString()));
    }
    RowParts parts;
    // Each field is the left edge of its part, and the mark's part starts at 0. With text widths
    // of 10, 50, 30 and 40 the edges are 18, 76, 114 and 162, the last being the width of the
    // whole header.
    parts.term = width(chartstyle::kChosenMark) + 2 * kPadding;
    parts.literals = parts.term + term + 2 * kPadding;
    parts.word = parts.literals + literals + 2 * kPadding;
    parts.end = parts.word + word + 2 * kPadding;
    m_parts = parts;
    return *m_parts;
}

void PrimeChartHeader::paintBackground(QPainter& painter, const QRect& rect, const QVariant& brush) const
{
    // An empty variant yields a brush without a style, which selects the button colour. The corner
    // and the legend sample rely on this by passing {}.
    const QBrush tint = brush.value<QBrush>();
    painter.fillRect(rect, tint.style() == Qt::NoBrush ? palette().button() : tint);
    painter.setPen(palette().mid().color());
    // Only the right and bottom edges are drawn, so neighbouring sections are parted by one line
    // and not two.
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void PrimeChartHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!model() || !rect.isValid())
        return;
    painter->save();
    paintBackground(*painter, rect, model()->headerData(logicalIndex, orientation(), Qt::BackgroundRole));
    const QVariant foreground = model()->headerData(logicalIndex, orientation(), Qt::ForegroundRole);
    // Set after paintBackground(), which leaves the painter's pen in the line colour.
    painter->setPen(foreground.isValid() ? foreground.value<QBrush>().color() : palette().buttonText().color());
    if (orientation() == Qt::Horizontal)
        paintColumn(*painter, rect, logicalIndex);
    else
        paintRow(*painter, rect, logicalIndex);
    painter->restore();
}

void PrimeChartHeader::paintColumn(QPainter& painter, const QRect& rect, int column) const
{
    // resolve() fills whatever the model's font leaves open from the header's own font, so a
    // column without a font of its own is written in the header's.
    paintNumber(painter, rect, model()->headerData(column, Qt::Horizontal).toString(),
        model()->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().resolve(font()));
}

void PrimeChartHeader::paintNumber(QPainter& painter, const QRect& rect, const QString& number, QFont numberFont) const
{
    // A struck-out digit reads as another sign: the number of a struck-out column is crossed by a slash instead.
    if (numberFont.strikeOut()) {
        numberFont.setStrikeOut(false);
        const QPen numberPen = painter.pen();
        painter.setPen(chartstyle::kStrikeLine);
        // Drawn before the number so that the digits lie on top, with the text pen put back
        // afterwards.
        painter.drawLine(rect.bottomLeft() + QPoint(2, -2), rect.topRight() + QPoint(-2, 2));
        painter.setPen(numberPen);
    }
    painter.setFont(numberFont);
    painter.drawText(rect, Qt::AlignCenter, number);
}

QPixmap PrimeChartHeader::StruckOutSample(const QString& number) const
{
    QPixmap sample(kColumnWidth, sectionHeight());
    QPainter painter(&sample);
    const QRect rect = sample.rect();
    // A new pixmap starts with undefined content; this fills all of it.
    paintBackground(painter, rect, {});
    painter.setPen(chartstyle::kRemovedText);
    QFont struckOut = font();
    // Nothing is written struck out: the flag makes paintNumber() draw its slash, so the sample
    // matches a real column.
    struckOut.setStrikeOut(true);
    paintNumber(painter, rect, number, struckOut);
    return sample;
}

void PrimeChartHeader::paintRow(QPainter& painter, const QRect& rect, int row) const
{
    const RowParts& at = parts();
    const int middle = Qt::AlignVCenter | Qt::TextSingleLine;
    const QFont rowFont = model()->headerData(row, Qt::Vertical, Qt::FontRole).value<QFont>().resolve(font());
    if (model()->headerData(row, Qt::Vertical, PrimeChartModel::ChosenRole).toBool())
        painter.drawText(partOf(rect, 0, at.term), middle | Qt::AlignHCenter, chartstyle::kChosenMark);
    // Set after the mark is drawn, which leaves the mark out of the row's bold or other styling.
    painter.setFont(rowFont);
    painter.drawText(partOf(rect, at.term, at.literals), middle | Qt::AlignLeft,
        model()->headerData(row, Qt::Vertical, Qt::DisplayRole).toString());
    // Right-aligned so that the counts line up under each other.
    painter.drawText(partOf(rect, at.literals, at.word), middle | Qt::AlignRight,
        model()->headerData(row, Qt::Vertical, PrimeChartModel::LiteralsRole).toString());
    painter.drawText(partOf(rect, at.word, at.end), middle | Qt::AlignLeft,
        model()->headerData(row, Qt::Vertical, PrimeChartModel::FateWordRole).toString());
}

void PrimeChartHeader::PaintCorner(QPainter& painter, const QRect& rect) const
{
    const RowParts& at = parts();
    painter.save();
    paintBackground(painter, rect, {});
    painter.setPen(palette().buttonText().color());
    QFont heading = font();
    heading.setItalic(true);
    painter.setFont(heading);
    const int middle = Qt::AlignVCenter | Qt::TextSingleLine;
    // The part before at.term stays empty, as the mark has no heading.
    painter.drawText(partOf(rect, at.term, at.literals), middle | Qt::AlignLeft, m_termHeading);
    painter.drawText(partOf(rect, at.literals, at.word), middle | Qt::AlignRight, m_literalsHeading);
    painter.drawText(partOf(rect, at.word, at.end), middle | Qt::AlignRight, m_setsHeading);
    painter.restore();
}

} // namespace tessel::ui
