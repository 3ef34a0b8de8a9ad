// The grids draw their text at 10 points at most: a larger font is reduced
// to that size at the next paint.
#pragma once

#include <QFont>
#include <QWidget>

namespace tessel::ui {

/// Reduces the font of \a widget to \a maxPoints when it is larger; a font sized in pixels is measured in points.
inline void limitFontSize(QWidget& widget, qreal maxPoints)
{
    QFont font = widget.font();
    qreal points = font.pointSizeF();
    if (points <= 0)
        points = font.pixelSize() * 72.0 / widget.logicalDpiY();
    if (points > maxPoints) {
        font.setPointSizeF(maxPoints);
        widget.setFont(font);
    }
}

} // namespace tessel::ui
