// The message port of the desktop application: each message of the core and
// of the windows becomes a modal message box with the kind's icon and the
// stated buttons, and the button pressed is the answer.
#pragma once

#include "map/UserPort.h"

#include <QMessageBox>

namespace tessel::ui {

class QtMessagePort : public MessagePort {
public:
    MessageAnswer showMessage(MessageKind kind, std::string_view text, MessageButtons buttons) override;

    /// The caption and icon of a box of this kind.
    static QString caption(MessageKind kind);
    static QMessageBox::Icon icon(MessageKind kind);
    /// The standard buttons for a choice, and the answer for a button pressed (Escape gives the negative one).
    static QMessageBox::StandardButtons standardButtons(MessageButtons buttons);
    static MessageAnswer answerFor(QMessageBox::StandardButton pressed, MessageButtons buttons);
};

} // namespace tessel::ui
