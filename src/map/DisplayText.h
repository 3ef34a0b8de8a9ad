// Text that came from a file or a command line, made safe to show: a control
// character could move the cursor, clear a terminal or split one message
// line into two, so each one is shown as "?". Everything else, valid UTF-8 in
// any script, stays as it is.
#pragma once

#include "map/Utf8Text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tessel {

/// What every control character is shown as.
inline constexpr char kControlStandIn = '?';

/// The length of the control character that starts \a text: 1 for C0 controls and DEL, 2 for the C1 controls
/// (U+0080 to U+009F, which some terminals obey like escape sequences), 0 when \a text starts with anything else.
constexpr std::size_t controlCharacterAt(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x20 || first == 0x7F)
        return 1;
    if (first == 0xC2 && text.size() > 1) {
        const auto second = static_cast<unsigned char>(text[1]);
        if (second >= 0x80 && second <= 0x9F)
            return 2;
    }
    return 0;
}

/// True when \a text holds a control character (a line break or a tab among them).
constexpr bool holdsControlCharacter(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (controlCharacterAt(text.substr(pos)) != 0)
            return true;
    }
    return false;
}

/// \a text with every control character replaced by "?".
inline std::string displayText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t control = controlCharacterAt(text.substr(pos));
        if (control != 0) {
            out += kControlStandIn;
            pos += control;
        } else {
            out += text[pos++];
        }
    }
    return out;
}

/// displayText of the first \a maxCharacters characters of \a text, followed by "..." when something was left
/// out: a quote from a file that cannot flood a message. A character takes at most four bytes, so that a run of
/// stray continuation bytes cannot pass for one long character.
inline std::string displayExcerpt(std::string_view text, int maxCharacters)
{
    std::size_t end = 0;
    for (int i = 0; i < maxCharacters && end < text.size(); ++i) {
        ++end;
        for (int more = 0; more < 3 && end < text.size() && isUtf8Continuation(text[end]); ++more)
            ++end;
    }
    return displayText(text.substr(0, end)) + (end < text.size() ? "..." : "");
}

/// How many characters of each end of a long text a quote keeps.
inline constexpr std::size_t kQuotedEndCharacters = 60;

/// What stands for the middle of a text that a quote leaves out: U+2026, an ellipsis of one character.
inline constexpr std::string_view kLeftOutMark = "\xE2\x80\xA6";

/// The bytes of the first \a count characters of \a text (a character is a byte and at most three continuation
/// bytes after it, as in displayExcerpt).
constexpr std::size_t headBytes(std::string_view text, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t i = 0; i < count && end < text.size(); ++i) {
        ++end;
        for (int more = 0; more < 3 && end < text.size() && isUtf8Continuation(text[end]); ++more)
            ++end;
    }
    return end;
}

/// Where the last \a count characters of \a text start, counted as headBytes counts them.
constexpr std::size_t tailStart(std::string_view text, std::size_t count)
{
    std::size_t start = text.size();
    for (std::size_t i = 0; i < count && start > 0; ++i) {
        --start;
        for (int more = 0; more < 3 && start > 0 && isUtf8Continuation(text[start]); ++more)
            --start;
    }
    return start;
}

/// displayText of \a text, or of its first and last kQuotedEndCharacters characters with kLeftOutMark between
/// them when it is longer: a name from outside may be megabytes long, and a message that quoted it whole would
/// take that long to lay out.
inline std::string boundedDisplayText(std::string_view text)
{
    const std::size_t headEnd = headBytes(text, kQuotedEndCharacters);
    const std::size_t tail = tailStart(text, kQuotedEndCharacters);
    if (tail <= headEnd)
        return displayText(text);
    return displayText(text.substr(0, headEnd)) + std::string(kLeftOutMark) + displayText(text.substr(tail));
}

/// A name from outside in double quotes, shown safely and at a bounded length: "\"name\"".
inline std::string quotedForDisplay(std::string_view text)
{
    return "\"" + boundedDisplayText(text) + "\"";
}

} // namespace tessel
