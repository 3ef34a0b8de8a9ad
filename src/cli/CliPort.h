// The core's message port on a terminal: messages go to standard error with
// their kind in front, and questions get the answer that lets the operation
// go on. Result lines need no port: a command prints the analysis that the
// map object hands back.
#pragma once

#include "map/UserPort.h"

#include <ostream>
#include <string>

namespace tessel {

/// Writes "information: TEXT", "warning: TEXT" or "error: TEXT" lines and answers with defaultAnswer.
class CliMessages : public MessagePort {
public:
    explicit CliMessages(std::ostream& err)
        : m_err(err)
    {
    }

    MessageAnswer showMessage(MessageKind kind, std::string_view text, MessageButtons buttons) override;

private:
    std::ostream& m_err;
};

/// The word a message's kind is shown with.
std::string_view messageKindWord(MessageKind kind);

} // namespace tessel
