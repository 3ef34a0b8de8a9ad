/*
 * Paints a label's text as one vector path in several layers, so that the effects follow the
 * letter shapes. The setters store colours, widths and offsets and ask for a repaint, sizeHint
 * reserves room for the effects, and paintEvent lays out the lines and fills the layers from back
 * to front.
 */
#include "ui/EffectLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tessel::ui {

EffectLabel::EffectLabel(QWidget* parent)
    : QLabel(parent)
{
}

void EffectLabel::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

void EffectLabel::setShadow(const QColor& color, QPoint offset)
{
    m_shadowColor = color;
    m_shadowOffset = offset;
    update();
}

void EffectLabel::setOutline(const QColor& color, qreal width)
{
    m_outlineColor = color;
    m_outlineWidth = width;
    update();
}

void EffectLabel::setRaised(bool raised)
{
    m_raised = raised;
    update();
}

QSize EffectLabel::sizeHint() const
{
    // An empty text is measured as one blank, which keeps the label one line high.
    const QSize textSize = QFontMetrics(font()).size(0, text().isEmpty() ? QStringLiteral(" ") : text());
    // Room on each side of the text: an outline of 1.5 gives ceil(1.5) + 2 = 4, so with a shadow
    // offset of (3, 3) both dimensions grow by 3 + 2 * 4 = 11 pixels.
    const int pad = int(std::ceil(m_outlineWidth)) + 2;
    return textSize + QSize(std::abs(m_shadowOffset.x()) + 2 * pad, std::abs(m_shadowOffset.y()) + 2 * pad);
}

void EffectLabel::paintEvent(QPaintEvent*)
{
    // The text is laid out as a path, so that shadow, outline and edges follow the letters.
    const QFontMetrics metrics(font());
    QString shown = text();
    shown.remove(QLatin1Char('&'));
    const QStringList lines = shown.split(QLatin1Char('\n'));
    const int blockHeight = metrics.height() * int(lines.size());
    const QRect area = contentsRect().adjusted(0, 0, -std::abs(m_shadowOffset.x()), -std::abs(m_shadowOffset.y()));
    int top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - blockHeight) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += area.height() - blockHeight;

    QPainterPath path;
    for (const QString& line : lines) {
        const int width = metrics.horizontalAdvance(line);
        int left = area.left();
        if (alignment() & Qt::AlignHCenter)
            left += (area.width() - width) / 2;
        else if (alignment() & Qt::AlignRight)
            left += area.width() - width;
        // addText takes the baseline, hence the ascent added to the top of the line.
        path.addText(QPointF(left, top + metrics.ascent()), font(), line);
        top += metrics.height();
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_shadowColor.isValid())
        painter.fillPath(path.translated(m_shadowOffset), m_shadowColor);
    if (m_raised) {
        painter.fillPath(path.translated(-1, -1), m_textColor.lighter(180));
        painter.fillPath(path.translated(1, 1), m_textColor.darker(250));
    }
    // The pen is centred on the letter edge, so it is twice as wide as the outline; the text fill
    // that follows covers its inner half.
    if (m_outlineColor.isValid() && m_outlineWidth > 0)
        painter.strokePath(path, QPen(m_outlineColor, 2 * m_outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, m_textColor);
}

} // namespace tessel::ui
