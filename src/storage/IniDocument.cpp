#include "storage/IniDocument.h"

#include <algorithm>
#include <cassert>

namespace tessel {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

/// The name of a "[name]" line, trimmed; nullopt for any other line.
std::optional<std::string_view> sectionHeader(std::string_view line)
{
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    const auto close = text.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trimmed(text.substr(1, close - 1));
}

struct EntryLine {
    std::string_view key;
    std::string_view value;
};

/// The trimmed key and value of a "key=value" line; nullopt for comments, headers and lines without a key.
std::optional<EntryLine> entryLine(std::string_view line)
{
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() == ';' || text.front() == '[')
        return std::nullopt;
    const auto equals = text.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = trimmed(text.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    return EntryLine {key, trimmed(text.substr(equals + 1))};
}

/// A value fit for one line: line breaks become blanks, outer blanks go as a reader would drop them.
std::string singleLine(std::string_view value)
{
    std::string out(trimmed(value));
    std::replace_if(out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return std::string(trimmed(out));
}

bool holdsLineBreak(std::string_view name)
{
    return name.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

IniDocument IniDocument::parse(std::string_view text)
{
    IniDocument document;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        document.m_lines.emplace_back(line);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    }
    return document;
}

std::optional<IniDocument::SectionSpan> IniDocument::findSection(std::string_view name) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const auto header = sectionHeader(m_lines[i]);
        if (!header || !equalsIgnoringAsciiCase(*header, name))
            continue;
        std::size_t end = i + 1;
        while (end < m_lines.size() && !sectionHeader(m_lines[end]))
            ++end;
        return SectionSpan {i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::findKey(const SectionSpan& span, std::string_view key) const
{
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const auto entry = entryLine(m_lines[i]);
        if (entry && equalsIgnoringAsciiCase(entry->key, key))
            return i;
    }
    return std::nullopt;
}

std::vector<IniEntry> IniDocument::section(std::string_view name) const
{
    std::vector<IniEntry> entries;
    const auto span = findSection(name);
    if (!span)
        return entries;
    std::vector<std::string_view> seen;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const auto entry = entryLine(m_lines[i]);
        if (!entry)
            continue;
        const bool repeated = std::any_of(seen.begin(), seen.end(),
            [&](std::string_view key) { return equalsIgnoringAsciiCase(key, entry->key); });
        if (repeated)
            continue;
        seen.push_back(entry->key);
        if (!entry->value.empty())
            entries.emplace_back(std::string(entry->key), std::string(entry->value));
    }
    return entries;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    const auto span = findSection(section);
    if (!span)
        return std::nullopt;
    const auto line = findKey(*span, key);
    if (!line)
        return std::nullopt;
    return std::string(entryLine(m_lines[*line])->value);
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value)
{
    assert(isValidSectionName(section) && isValidKeyName(key));
    const std::string storedValue = singleLine(value);
    const auto span = findSection(section);
    if (!span) {
        m_lines.push_back("[" + std::string(section) + "]");
        m_lines.push_back(std::string(key) + "=" + storedValue);
        return;
    }
    if (const auto line = findKey(*span, key)) {
        // The key keeps the spelling the file gave it.
        const std::string existingKey(entryLine(m_lines[*line])->key);
        m_lines[*line] = existingKey + "=" + storedValue;
        return;
    }
    std::size_t insertAt = span->header + 1;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        if (entryLine(m_lines[i]))
            insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::string(key) + "=" + storedValue);
}

std::string IniDocument::text() const
{
    std::string out;
    for (const std::string& line : m_lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

bool IniDocument::isValidSectionName(std::string_view name)
{
    return !name.empty() && name == trimmed(name) && name.find(']') == std::string_view::npos
        && !holdsLineBreak(name);
}

bool IniDocument::isValidKeyName(std::string_view name)
{
    return !name.empty() && name == trimmed(name) && name.find('=') == std::string_view::npos
        && name.front() != '[' && name.front() != ';' && !holdsLineBreak(name);
}

} // namespace tessel
