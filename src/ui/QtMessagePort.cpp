/*
 * Shows messages of the program in a modal QMessageBox and turns the button pressed into a
 * MessageAnswer. showMessage maps the kind and the buttons to their Qt counterparts, waits for the
 * box, and passes the result with the button set to answerFor, so that a box closed without a
 * button still gives a definite answer.
 */
#include "ui/QtMessagePort.h"

#include <QApplication>

namespace tessel::ui {

QString QtMessagePort::caption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QStringLiteral("Information");
    case MessageKind::Warning:
        return QStringLiteral("Warning");
    case MessageKind::Error:
        return QStringLiteral("Error");
    }
    return {};
}

QMessageBox::Icon QtMessagePort::icon(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons QtMessagePort::standardButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// A pressed button decides by itself; the button set matters only for other results, where a YesNo
// box yields No and an OkCancel box Cancel.
MessageAnswer QtMessagePort::answerFor(QMessageBox::StandardButton pressed, MessageButtons buttons)
{
    switch (pressed) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        break;
    }
    // A box closed without a button press takes the cautious way out.
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    }
    return MessageAnswer::Ok;
}

MessageAnswer QtMessagePort::showMessage(MessageKind kind, std::string_view text, MessageButtons buttons)
{
    // Message texts break lines with CR LF; a box wants plain LF.
    QString body = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon(kind), caption(kind), body, standardButtons(buttons), QApplication::activeWindow());
    // Keeps Qt from detecting markup, so a name with angle brackets in a message appears as
    // written.
    box.setTextFormat(Qt::PlainText);
    if (buttons == MessageButtons::YesNo) {
        // Enter answers Yes and Esc answers No.
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    }
    // exec() returns the value of the standard button pressed, so the cast fits a box built from
    // standard buttons alone.
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    return answerFor(pressed, buttons);
}

} // namespace tessel::ui
