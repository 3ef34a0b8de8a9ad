// Recording fakes of the core's ports: scripted answers, recorded messages,
// result lines and progress.
#pragma once

#include "map/UserPort.h"

#include <deque>
#include <string>
#include <vector>

namespace tessel::testing {

struct RecordedMessage {
    MessageKind kind;
    // Owns its characters, since showMessage receives only a view that may not outlive the call.
    std::string text;
    MessageButtons buttons;

    friend bool operator==(const RecordedMessage&, const RecordedMessage&) = default;
};

class FakeMessages : public MessagePort {
public:
    /// Answers are taken in order; without one left, the default answer is given.
    std::deque<MessageAnswer> answers;
    std::vector<RecordedMessage> shown;

    MessageAnswer showMessage(MessageKind kind, std::string_view text, MessageButtons buttons) override
    {
        // Recorded before an answer is chosen, so messages that get the default answer are listed
        // too.
        shown.push_back({ kind, std::string(text), buttons });
        if (answers.empty())
            return defaultAnswer(buttons);
        // Copied out first, because pop_front destroys the element that front refers to.
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Drops kind and buttons; a test that cares about those compares the entries of shown instead.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& m : shown)
            out.push_back(m.text);
        return out;
    }
};

class FakeResultList : public ResultList {
public:
    std::vector<std::string> lines;

    int lineCount() const override { return static_cast<int>(lines.size()); }
    void addLine(std::string_view line) override { lines.emplace_back(line); }
    // Also discards what a test could still read from lines, so copy them before another run
    // clears the list.
    void clear() override { lines.clear(); }
};

class FakeProgress : public ProgressIndicator {
public:
    int max = 100;
    int pos = 0;
    std::vector<int> positions; ///< every position set, in order

    int maximum() const override { return max; }
    int position() const override { return pos; }
    void setMaximum(int maximum) override { max = maximum; }
    // Stores the value without checking it against max. Setting 4 and then 0 leaves pos at 0 but
    // positions as 4, 0, so progress stays visible after a reset.
    void setPosition(int position) override
    {
        pos = position;
        positions.push_back(position);
    }
};

class FakeObserver : public MapObserver {
public:
    int repaints = 0;
    void mapRepaint() override { ++repaints; }
};

} // namespace tessel::testing
