// The messages for an expression that cannot be read, in the interface's language: one hidden component per kind
// of error in the window that shows them, so that the language files translate them ("Ожидается ')' в позиции 9").
#pragma once

#include "input/ExpressionError.h"

#include <QString>

class QWidget;

namespace tessel::ui {

class ExpressionErrorTexts {
public:
    /// The texts become components of \a window.
    explicit ExpressionErrorTexts(QWidget& window);

    QString Text(const ExpressionError& error) const;

private:
    QWidget& m_window;
};

} // namespace tessel::ui
