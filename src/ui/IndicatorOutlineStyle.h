// The application's style with the boxes of check boxes and radio buttons
// outlined on dark palettes. The style draws their edge a shade darker than
// the window, which leaves an unchecked box on a dark menu or dialog unseen;
// on a dark palette each such box gets an edge in the palette's muted text
// colour. Everything else is drawn by the style it wraps.
#pragma once

#include <QProxyStyle>

namespace tessel::ui {

class IndicatorOutlineStyle : public QProxyStyle {
    Q_OBJECT
public:
    /// Draws as \a base does (taking it over), with the outlines beside.
    explicit IndicatorOutlineStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};

/// Makes the application's style an IndicatorOutlineStyle over the style it has, once.
void outlineIndicators();

} // namespace tessel::ui
