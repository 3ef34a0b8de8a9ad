// The ports through which the core talks to whoever shows it: message boxes,
// the result list and the progress indicator. The CLI, the tests and the Qt
// windows each plug in their own implementations.
#pragma once

#include <string>
#include <string_view>

namespace tessel {

enum class MessageKind { Information, Warning, Error };

enum class MessageButtons { Ok, OkCancel, YesNo };

enum class MessageAnswer { Ok, Cancel, Yes, No };

/// Shows a modal message box and returns the button the user chose.
class MessagePort {
public:
    virtual ~MessagePort() = default;
    virtual MessageAnswer showMessage(MessageKind kind, std::string_view text, MessageButtons buttons) = 0;
};

/// The list that receives the result lines of an analysis.
class ResultList {
public:
    virtual ~ResultList() = default;
    virtual int lineCount() const = 0;
    virtual void addLine(std::string_view line) = 0;
    virtual void clear() = 0;
};

/// A progress bar with a maximum and a position.
class ProgressIndicator {
public:
    virtual ~ProgressIndicator() = default;
    virtual int maximum() const = 0;
    virtual int position() const = 0;
    virtual void setMaximum(int maximum) = 0;
    virtual void setPosition(int position) = 0;
    void stepBy(int delta) { setPosition(position() + delta); }
};

/// Told by the map whenever what it shows has changed and must be drawn again.
class MapObserver {
public:
    virtual ~MapObserver() = default;
    /// The cells, the shape or the names changed: repaint at once.
    virtual void mapRepaint() = 0;
};

/// The answer a message box gives when nobody is there to click: the button that lets the operation go on.
constexpr MessageAnswer defaultAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::Yes;
    }
    return MessageAnswer::Ok;
}

} // namespace tessel
