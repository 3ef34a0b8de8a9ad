#include "cli/CliPort.h"

#include "map/DisplayText.h"

namespace tessel {

std::string_view messageKindWord(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return "information";
    case MessageKind::Warning:
        return "warning";
    case MessageKind::Error:
        return "error";
    }
    return "error";
}

MessageAnswer CliMessages::showMessage(MessageKind kind, std::string_view text, MessageButtons buttons)
{
    // A message box may break its text into lines; on a terminal each line keeps the kind in front, and
    // every other control character that a name from a file or the command line brought is shown as "?".
    std::string_view rest = text;
    do {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        m_err << messageKindWord(kind) << ": " << displayText(line) << '\n';
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    } while (!rest.empty());
    m_err.flush();
    return defaultAnswer(buttons);
}

} // namespace tessel
