// The core's ports on a terminal: messages go to standard error with their
// kind in front, questions get the answer that lets the operation go on, and
// result lines are collected for the command to print.
#pragma once

#include "map/UserPort.h"

#include <ostream>
#include <string>
#include <vector>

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

/// The result list of a command line run: it keeps the lines until the command prints them.
class CollectedLines : public ResultList {
public:
    int lineCount() const override { return static_cast<int>(m_lines.size()); }
    void addLine(std::string_view line) override { m_lines.emplace_back(line); }
    void clear() override { m_lines.clear(); }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

/// The word a message's kind is shown with.
std::string_view messageKindWord(MessageKind kind);

} // namespace tessel
