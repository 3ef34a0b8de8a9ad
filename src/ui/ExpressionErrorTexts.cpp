/*
 * Turns an expression error into a message in the interface language and points the user at its
 * place. The constructor creates one text component per row of kErrorTexts; Text finds the row by
 * kind, reads the component's present wording and fills in the markers. ShowAt also sets the
 * caret, using codePointIndex to pass from counted characters to QString units.
 */
#include "ui/ExpressionErrorTexts.h"

#include "ui/TextHolder.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace tessel::ui {

namespace {

struct ErrorText {
    ExpressionErrorKind kind;
    const char* holder;
    const char* text; ///< the position is %1; what was found, or the limit, %2
};

// A new kind of error needs a row here: without one, Text returns an empty string.
constexpr ErrorText kErrorTexts[] = {
    { ExpressionErrorKind::ExpectedOperand, "ExpectedOperandText",
        "Ожидается переменная, константа или '(' в позиции %1" },
    { ExpressionErrorKind::ExpectedClose, "ExpectedCloseText", "Ожидается ')' в позиции %1" },
    { ExpressionErrorKind::ExpectedOperatorOrEnd, "ExpectedOperatorText",
        "Ожидается операция или конец выражения в позиции %1" },
    { ExpressionErrorKind::UnknownVariable, "UnknownVariableText", "Неизвестная переменная «%2» в позиции %1" },
    { ExpressionErrorKind::TooLong, "TooLongText", "Выражение длиннее %2 символов" },
    { ExpressionErrorKind::TooDeep, "TooDeepText", "Скобки вложены глубже %2 уровней в позиции %1" },
    { ExpressionErrorKind::NotSumOfProducts, "NotSumOfProductsText",
        "Ответ должен быть суммой произведений (ДНФ), а в позиции %1 это не так" },
    { ExpressionErrorKind::NotProductOfSums, "NotProductOfSumsText",
        "Ответ должен быть произведением сумм (КНФ), а в позиции %1 это не так" },
};

} // namespace

ExpressionErrorTexts::ExpressionErrorTexts(QWidget& window)
    : m_window(window)
{
    for (const ErrorText& text : kErrorTexts)
        textHolder(&window, text.holder, QString::fromUtf8(text.text));
}

QString ExpressionErrorTexts::Text(const ExpressionError& error) const
{
    for (const ErrorText& text : kErrorTexts) {
        if (text.kind != error.kind)
            continue;
        // Looked up by name at each call, so the wording of the moment is used; the table's own
        // text stands in when there is no such component.
        const QAction* holder
            = m_window.findChild<QAction*>(QString::fromLatin1(text.holder), Qt::FindDirectChildrenOnly);
        // Every pattern has both markers or only %1; the second one is filled in its own place.
        const QString pattern = holder ? holder->text() : QString::fromUtf8(text.text);
        QString second = QString::fromStdString(error.found);
        if (error.kind == ExpressionErrorKind::TooLong)
            second = QString::number(kMaxExpressionLength);
        else if (error.kind == ExpressionErrorKind::TooDeep)
            second = QString::number(kMaxExpressionDepth);
        // Replaced by name and not with arg(), which fills the lowest marker present: the TooLong
        // text holds only %2 and would get the position there. The found text goes in last, so a
        // %1 inside it stays as typed.
        QString filled = pattern;
        filled.replace(QStringLiteral("%1"), QString::number(error.position));
        filled.replace(QStringLiteral("%2"), second);
        return filled;
    }
    return {};
}

void ExpressionErrorTexts::ShowAt(
    QComboBox& field, const QString& text, const ExpressionError& error, MessagePort* messages) const
{
    if (messages)
        messages->showMessage(MessageKind::Error, Text(error).toStdString(), MessageButtons::Ok);
    // Set after the message, so the field is the last to ask for the focus. The combo box must be
    // editable, or lineEdit() is null.
    field.setFocus();
    field.lineEdit()->setCursorPosition(codePointIndex(text, error.position));
}

int codePointIndex(const QString& text, int position)
{
    int counted = 0;
    // Low surrogates are skipped, so a pair counts once, at its high half. In a letter, a pair and
    // a letter, position 3 gives index 3; position 0 matches no character and gives the end.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLowSurrogate())
            continue;
        if (++counted == position)
            return static_cast<int>(i);
    }
    return static_cast<int>(text.size());
}

} // namespace tessel::ui
