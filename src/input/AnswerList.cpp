#include "input/AnswerList.h"

#include "map/Utf8Text.h"

namespace tessel {

namespace {

/// The length of the well-formed UTF-8 sequence that starts \a text, or 0 when it starts with none.
std::size_t sequenceLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

/// \a text with every byte that is not part of a well-formed UTF-8 sequence replaced by "?", so that the rows of
/// the marking, JSON among them, stay text.
std::string utf8OrQuestionMarks(std::string_view text)
{
    std::string out;
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        out += length ? text.substr(0, length) : std::string_view("?");
        text.remove_prefix(length ? length : 1);
    }
    return out;
}

ListedAnswer answerOfLine(std::string_view line, int number)
{
    const std::size_t tab = line.find('\t');
    const std::size_t end = tab != std::string_view::npos ? tab : line.find(' ');
    const std::string_view id = line.substr(0, end);
    const std::string_view answer = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
    return { number, utf8OrQuestionMarks(withoutBlanksAround(id)), std::string(withoutBlanksAround(answer)) };
}

} // namespace

std::vector<ListedAnswer> readAnswerList(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<ListedAnswer> answers;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        ++number;
        if (end == std::string_view::npos)
            text = {};
        else
            text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
        const std::string_view content = withoutBlanksAround(line);
        if (content.empty() || content.front() == '#')
            continue;
        // The identifier is what the line starts with: blanks before it go, so that a tab after them still ends it.
        answers.push_back(answerOfLine(content, number));
    }
    return answers;
}

} // namespace tessel
