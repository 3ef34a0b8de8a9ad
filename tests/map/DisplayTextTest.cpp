// Text from outside made safe to show: control characters become "?", the
// rest, in any script, stays as it is.
#include "map/DisplayText.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

TEST(DisplayText, ControlCharactersBecomeQuestionMarks)
{
    struct Case {
        std::string_view name;
        std::string_view text;
        std::string_view shown;
    };
    // Each control character gives one "?", so a CR LF pair gives two, while the two bytes C2 9B
    // are one character and give one. C2 A0 lies just past that control range and stays. The
    // literals are split after such bytes because a hex escape would swallow a following 2 or b,
    // and the text with a NUL needs its length of 5 given, or it would end at the NUL.
    const Case cases[] = {
        { "Plain", "X1*|X2", "X1*|X2" },
        { "Escape", "\x1b[2Jclear", "?[2Jclear" },
        { "Bell", "a\x07", "a?" },
        { "LineBreaks", "a\r\nb\nc\rd", "a??b?c?d" },
        { "TabAndNul", std::string_view("a\tb\0c", 5), "a?b?c" },
        { "Delete", "a\x7f", "a?" },
        { "C1Introducer",
            "a\xC2\x9B"
            "2J",
            "a?2J" },
        { "NoBreakSpaceStays",
            "a\xC2\xA0"
            "b",
            "a\xC2\xA0"
            "b" },
        { "CyrillicStays", "\xD0\x96\xD0\x90", "\xD0\x96\xD0\x90" },
        { "LoneLeadByteAtTheEnd", "a\xC2", "a\xC2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(displayText(c.text), c.shown);
        // The check must say yes exactly when displayText changes something.
        EXPECT_EQ(holdsControlCharacter(c.text), c.text != c.shown);
    }
}

TEST(DisplayText, AnExcerptKeepsWholeCharactersAndSaysWhenItIsCut)
{
    EXPECT_EQ(displayExcerpt("short", 40), "short");
    EXPECT_EQ(displayExcerpt(std::string(41, 'x'), 40), std::string(40, 'x') + "...");
    // The limit counts characters: two letters of two bytes each are kept.
    EXPECT_EQ(displayExcerpt("\xD0\x96\xD0\x96\xD0\x96", 2), "\xD0\x96\xD0\x96...");
    EXPECT_EQ(displayExcerpt("\x1b\x1b\x1b", 2), "??...");
    EXPECT_EQ(quotedForDisplay("a\nb"), "\"a?b\"");
    // Stray continuation bytes after a lead byte do not make one character of any length.
    const std::string stray = "\xC2" + std::string(500, '\x9E');
    // At most four bytes for each of 40 characters, and three for the dots.
    EXPECT_LE(displayExcerpt(stray, 40).size(), 4U * 40U + 3U);
}

TEST(DisplayText, AQuoteKeepsBothEndsOfALongText)
{
    // Head and tail are each as long as the end a cut quote keeps, so 120 characters stay whole
    // and 121 are the first to be cut.
    const std::string head(60, 'h');
    const std::string tail(60, 't');
    const std::string zhe = "\xD0\x96"; // one character of two bytes
    // Repeats a text of several bytes; the string constructor repeats single bytes only.
    const auto times = [](const std::string& text, int count) {
        std::string out;
        for (int i = 0; i < count; ++i)
            out += text;
        return out;
    };
    struct Case {
        std::string_view name;
        std::string text;
        std::string quoted;
    };
    // The cut is marked by one ellipsis character, the bytes E2 80 A6. A control character takes
    // one of the 60 places, so an escape before the head leaves room for 59 of its letters.
    const Case cases[] = {
        { "Short", "map.tsm", "\"map.tsm\"" },
        { "JustTooShortToCut", head + tail, "\"" + head + tail + "\"" },
        { "OneCharacterCut", head + "x" + tail, "\"" + head + "\xE2\x80\xA6" + tail + "\"" },
        { "Megabytes", head + std::string(4 << 20, '/') + tail, "\"" + head + "\xE2\x80\xA6" + tail + "\"" },
        { "WholeCharactersAtBothEnds", "a" + times(zhe, 200) + "b",
            "\"a" + times(zhe, 59) + "\xE2\x80\xA6" + times(zhe, 59) + "b\"" },
        { "ControlsInTheEnds", "\x1b" + head + tail + "\n",
            "\"?" + head.substr(1) + "\xE2\x80\xA6" + tail.substr(1) + "?\"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quotedForDisplay(c.text), c.quoted);
    }
    // Stray continuation bytes are no character of any length at either end.
    const std::string stray = "\xC2" + std::string(5000, '\x9E');
    // Four bytes for each kept character at both ends, then three for the ellipsis and two for the
    // quotes.
    EXPECT_LE(quotedForDisplay(stray).size(), 2 * 4 * kQuotedEndCharacters + 5);
}

} // namespace
} // namespace tessel::testing
