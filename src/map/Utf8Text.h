// Small rules for UTF-8 text: names are cut and formula positions are shown
// in characters, not in bytes, so that names in any script line up; the
// parsers read their text without blanks; ASCII letters change case while
// every other character stays as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessel {

/// True for the second to last bytes of a multi-byte UTF-8 sequence.
constexpr bool isUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

/// The number of characters (code points) of \a text; stray continuation bytes count as nothing.
constexpr int utf8Length(std::string_view text)
{
    int count = 0;
    for (char c : text) {
        if (!isUtf8Continuation(c))
            ++count;
    }
    return count;
}

/// The first \a count characters of \a text (all of it when it is shorter).
constexpr std::string_view utf8Prefix(std::string_view text, int count)
{
    std::size_t pos = 0;
    for (int i = 0; i < count && pos < text.size(); ++i) {
        ++pos;
        while (pos < text.size() && isUtf8Continuation(text[pos]))
            ++pos;
    }
    return text.substr(0, pos);
}

/// \a text with every blank (" ") removed.
inline std::string removeBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != ' ')
            out += c;
    }
    return out;
}

/// \a text without the blanks and tabs at its start and end.
constexpr std::string_view withoutBlanksAround(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

/// \a c with an ASCII lower-case letter made upper-case; every other byte, UTF-8 ones included, unchanged.
constexpr char asciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/// \a c with an ASCII upper-case letter made lower-case; every other byte unchanged.
constexpr char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// \a text with its ASCII letters upper-cased.
inline std::string asciiUpper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = asciiUpper(c);
    return out;
}

/// \a text with its ASCII letters lower-cased.
inline std::string asciiLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = asciiLower(c);
    return out;
}

} // namespace tessel
