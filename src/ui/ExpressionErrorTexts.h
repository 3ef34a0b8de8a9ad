// The messages for an expression that cannot be read, in the interface's language: one hidden component per kind
// of error in the window that shows them, so that the language files translate them ("Ожидается ')' в позиции 9").
#pragma once

#include "input/ExpressionError.h"
#include "map/UserPort.h"

#include <QString>

class QComboBox;
class QWidget;

namespace tessel::ui {

class ExpressionErrorTexts {
public:
    /// The texts become components of \a window.
    explicit ExpressionErrorTexts(QWidget& window);

    QString Text(const ExpressionError& error) const;

    /// Says \a error through \a messages (when there are any) and puts the focus into \a field, the caret where the
    /// error stands in \a text, what the field held when it was read.
    void ShowAt(QComboBox& field, const QString& text, const ExpressionError& error, MessagePort* messages) const;

private:
    QWidget& m_window;
};

/// Where the character that the reader counts as \a position (from 1, in code points, blanks included) stands in
/// the text as typed, in the text's own units; the end of the text when the position lies past the last character.
int codePointIndex(const QString& text, int position);

} // namespace tessel::ui
