// Small rules for UTF-8 text: names are cut and formula positions are shown
// in characters, not in bytes, so that names in any script line up; the
// parsers read their text without blanks; names are stored as the main
// window stores them.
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

/// A variable name as the map keeps it: ASCII letters upper-cased, cut to its first 10 characters.
inline std::string storedVariableName(std::string_view name)
{
    std::string stored(utf8Prefix(name, 10));
    for (char& c : stored) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return stored;
}

} // namespace tessel
