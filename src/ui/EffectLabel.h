// A label that draws its text with a shadow, an outline or a raised edge:
// the title and makers' label of the about window.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPoint>

namespace tessel::ui {

class EffectLabel : public QLabel {
    Q_OBJECT

public:
    explicit EffectLabel(QWidget* parent = nullptr);

    /// The colour of the text itself.
    void setTextColor(const QColor& color);
    /// Draws a copy of the text in \a color shifted by \a offset behind it; an invalid colour draws none.
    void setShadow(const QColor& color, QPoint offset);
    /// Draws an outline of \a width pixels in \a color around each letter; an invalid colour draws none.
    void setOutline(const QColor& color, qreal width);
    /// Gives the letters a light upper-left and a dark lower-right edge.
    void setRaised(bool raised);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_textColor = Qt::black;
    QColor m_shadowColor;
    QPoint m_shadowOffset;
    QColor m_outlineColor;
    qreal m_outlineWidth = 0;
    bool m_raised = false;
};

} // namespace tessel::ui
