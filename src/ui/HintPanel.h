// The status bar's hint panel: a label 250 pixels wide or more that shows a
// text too long for it cut off with "…" (its tool tip may hold the whole text),
// while text() keeps the whole text.
#pragma once

#include <QLabel>

namespace tessel::ui {

class HintPanel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tessel::ui
