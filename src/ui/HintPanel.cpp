/*
 * Takes over the painting from QLabel: after the frame, the text is shortened anew for the current
 * width at each paint, so a resize needs no extra work.
 */
#include "ui/HintPanel.h"

#include <QPainter>
#include <QStyle>

namespace tessel::ui {

void HintPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const int indent = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 1;
    const QRect room = contentsRect().adjusted(indent, 0, -indent, 0);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(
        room, Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}

} // namespace tessel::ui
