#include "storage/IniDocument.h"

#include "map/Utf8Text.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace tessel {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// The name of a "[name]" line, trimmed; nullopt for any other line.
std::optional<std::string_view> sectionHeader(std::string_view line)
{
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    // Text after the first ']' is ignored, so "[Main] x" opens Main. "[]" is a header with an
    // empty name and still ends the section before it, while "[Main" is no header at all.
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

/// Where the blank lines (nothing but blanks and CR before their LF) that start at \a begin end: after the LF of
/// the last one, or at the end of the text when it ends in blanks; \a begin when no blank line starts there.
std::size_t blankLinesAt(std::string_view text, std::size_t begin)
{
    std::size_t afterLast = begin;
    for (std::size_t at = begin; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\n')
            afterLast = at + 1;
        else if (c != ' ' && c != '\t' && c != '\r')
            return afterLast;
    }
    return text.size();
}

bool holdsLineBreak(std::string_view name)
{
    return name.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const auto sameLetter = [](char x, char y) { return asciiUpper(x) == asciiUpper(y); };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), sameLetter);
}

IniDocument::LineKind IniDocument::kindOf(std::string_view line)
{
    if (sectionHeader(line))
        return LineKind::Header;
    return entryLine(line) ? LineKind::Entry : LineKind::Other;
}

IniDocument IniDocument::parse(std::string_view text)
{
    assert(text.size() < std::numeric_limits<std::uint32_t>::max());
    IniDocument document;
    document.m_text = std::string(text);
    const std::string_view all = document.m_text;
    std::vector<Line>& lines = document.m_lines;
    // At most a Line for each line; the pages of those that runs of other lines never take are never touched.
    lines.reserve(static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) + 1);
    for (std::size_t begin = 0; begin < all.size();) {
        // Blank lines are other lines, whose run the next line joins or starts: passed over a byte at a time,
        // which a file of nothing but line ends is made of.
        if (const std::size_t blank = blankLinesAt(all, begin); blank > begin) {
            // The end of the last of them, before its LF and a CR in front of that, as for any line.
            std::size_t end = all[blank - 1] == '\n' ? blank - 1 : blank;
            if (end > 0 && all[end - 1] == '\r')
                --end;
            if (lines.empty() || lines.back().kind != LineKind::Other || lines.back().written)
                lines.push_back(Line { static_cast<std::uint32_t>(begin), 0, LineKind::Other });
            lines.back().length = static_cast<std::uint32_t>(end - lines.back().begin);
            begin = blank;
            continue;
        }
        // A plain loop: most lines are short, and a call of memchr costs more than it saves on them.
        std::size_t newline = begin;
        while (newline < all.size() && all[newline] != '\n')
            ++newline;
        std::size_t end = newline;
        if (end > begin && all[end - 1] == '\r')
            --end;
        const LineKind kind = kindOf(all.substr(begin, end - begin));
        if (kind == LineKind::Other && !lines.empty() && lines.back().kind == LineKind::Other && !lines.back().written)
            lines.back().length = static_cast<std::uint32_t>(end - lines.back().begin);
        else
            lines.push_back(Line { static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end - begin), kind });
        begin = newline + 1;
    }
    return document;
}

std::string_view IniDocument::lineText(std::size_t line) const
{
    const Line& l = m_lines[line];
    assert(l.kind != LineKind::Other || l.written);
    if (l.written)
        return m_written[l.begin];
    return std::string_view(m_text).substr(l.begin, l.length);
}

IniDocument::Line IniDocument::writtenLine(std::string text)
{
    const LineKind kind = kindOf(text);
    m_written.push_back(std::move(text));
    return Line { static_cast<std::uint32_t>(m_written.size() - 1), 0, kind, true };
}

std::optional<IniDocument::SectionSpan> IniDocument::findSection(std::string_view name) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind != LineKind::Header || !equalsIgnoringAsciiCase(*sectionHeader(lineText(i)), name))
            continue;
        std::size_t end = i + 1;
        while (end < m_lines.size() && m_lines[end].kind != LineKind::Header)
            ++end;
        return SectionSpan { i, end };
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::findKey(const SectionSpan& span, std::string_view key) const
{
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        if (m_lines[i].kind != LineKind::Entry)
            continue;
        if (equalsIgnoringAsciiCase(entryLine(lineText(i))->key, key))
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
        if (m_lines[i].kind != LineKind::Entry)
            continue;
        const auto entry = entryLine(lineText(i));
        if (!seen.insert(asciiUpper(entry->key)).second)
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
    return std::string(entryLine(lineText(*line))->value);
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value)
{
    setAll(section, { IniEntry { std::string(key), std::string(value) } });
}

std::size_t IniDocument::afterLastEntry(const SectionSpan& span) const
{
    std::size_t insertAt = span.header + 1;
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        if (m_lines[i].kind == LineKind::Entry)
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
        m_lines.push_back(writtenLine("[" + std::string(section) + "]"));
        span = SectionSpan { m_lines.size() - 1, m_lines.size() };
    }
    // The line of each key the section holds, by its first occurrence; keys added here join the index.
    std::unordered_map<std::string, std::size_t> lineOfKey;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        if (m_lines[i].kind == LineKind::Entry)
            lineOfKey.emplace(asciiUpper(entryLine(lineText(i))->key), i);
    }
    std::vector<std::string> added;
    std::unordered_map<std::string, std::size_t> addedIndex;
    for (const auto& [key, value] : entries) {
        assert(isValidKeyName(key));
        const std::string storedValue = singleLine(value);
        const std::string upperKey = asciiUpper(key);
        if (const auto line = lineOfKey.find(upperKey); line != lineOfKey.end()) {
            // The key keeps the spelling the file gave it.
            std::string text = std::string(entryLine(lineText(line->second))->key) + "=" + storedValue;
            m_lines[line->second] = writtenLine(std::move(text));
        } else if (const auto earlier = addedIndex.find(upperKey); earlier != addedIndex.end()) {
            added[earlier->second] = std::string(entryLine(added[earlier->second])->key) + "=" + storedValue;
        } else {
            addedIndex.emplace(upperKey, added.size());
            added.push_back(key + "=" + storedValue);
        }
    }
    std::vector<Line> addedLines;
    addedLines.reserve(added.size());
    for (std::string& line : added)
        addedLines.push_back(writtenLine(std::move(line)));
    const std::size_t insertAt = afterLastEntry(*span);
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), addedLines.begin(), addedLines.end());
}

std::string IniDocument::text() const
{
    std::string out;
    out.reserve(m_text.size() + m_text.size() / 8 + 2);
    for (const Line& line : m_lines) {
        if (line.written) {
            out += m_written[line.begin];
            out += "\r\n";
            continue;
        }
        // A run of other lines is split again here, where each line gets its CR LF.
        std::string_view run = std::string_view(m_text).substr(line.begin, line.length);
        for (;;) {
            const auto newline = run.find('\n');
            std::string_view piece = run.substr(0, newline);
            if (newline != std::string_view::npos && !piece.empty() && piece.back() == '\r')
                piece.remove_suffix(1);
            out += piece;
            out += "\r\n";
            if (newline == std::string_view::npos)
                break;
            run.remove_prefix(newline + 1);
        }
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
