#include "storage/IniDocument.h"

#include "map/Utf8Text.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>
#include <unordered_set>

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
    return EntryLine { key, trimmed(text.substr(equals + 1)) };
}

/// A value fit for one line: line breaks become blanks, outer blanks go as a reader would drop them.
std::string singleLine(std::string_view value)
{
    std::string out(trimmed(value));
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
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
        return SectionSpan { i, end };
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
    std::unordered_set<std::string> seen; // upper-cased keys: a key counts once, with its first value
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const auto entry = entryLine(m_lines[i]);
        if (!entry || !seen.insert(asciiUpper(entry->key)).second)
            continue;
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
    setAll(section, { IniEntry { std::string(key), std::string(value) } });
}

std::size_t IniDocument::afterLastEntry(const SectionSpan& span) const
{
    std::size_t insertAt = span.header + 1;
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        if (entryLine(m_lines[i]))
            insertAt = i + 1;
    }
    return insertAt;
}

void IniDocument::setAll(std::string_view section, const std::vector<IniEntry>& entries)
{
    assert(isValidSectionName(section));
    if (entries.empty())
        return;
    auto span = findSection(section);
    if (!span) {
        m_lines.push_back("[" + std::string(section) + "]");
        span = SectionSpan { m_lines.size() - 1, m_lines.size() };
    }
    // The line of each key the section holds, by its first occurrence; keys added here join the index.
    std::unordered_map<std::string, std::size_t> lineOfKey;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        if (const auto entry = entryLine(m_lines[i]))
            lineOfKey.emplace(asciiUpper(entry->key), i);
    }
    std::vector<std::string> added;
    std::unordered_map<std::string, std::size_t> addedIndex;
    for (const auto& [key, value] : entries) {
        assert(isValidKeyName(key));
        const std::string storedValue = singleLine(value);
        const std::string upperKey = asciiUpper(key);
        if (const auto line = lineOfKey.find(upperKey); line != lineOfKey.end()) {
            // The key keeps the spelling the file gave it.
            std::string& text = m_lines[line->second];
            text = std::string(entryLine(text)->key) + "=" + storedValue;
        } else if (const auto earlier = addedIndex.find(upperKey); earlier != addedIndex.end()) {
            added[earlier->second] = std::string(entryLine(added[earlier->second])->key) + "=" + storedValue;
        } else {
            addedIndex.emplace(upperKey, added.size());
            added.push_back(key + "=" + storedValue);
        }
    }
    const std::size_t insertAt = afterLastEntry(*span);
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), added.begin(), added.end());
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
    return !name.empty() && name == trimmed(name) && name.find(']') == std::string_view::npos && !holdsLineBreak(name);
}

bool IniDocument::isValidKeyName(std::string_view name)
{
    return !name.empty() && name == trimmed(name) && name.find('=') == std::string_view::npos && name.front() != '['
        && name.front() != ';' && !holdsLineBreak(name);
}

} // namespace tessel
