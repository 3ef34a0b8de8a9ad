// The text of an ini file as a list of lines, with the lookups and edits the
// settings and language files need. It keeps every line it does not change
// (comments, blank lines, entries of other sections) exactly as read. The
// text is held once and each line is a span of it, sorted once into headers,
// entries and the rest, so that a file of megabytes costs one pass and a few
// bytes for each header or entry, and nothing for each blank line. Keys
// are looked up through a hash of their upper-cased spelling, so reading or
// writing a section costs time in proportion to its length, not its square.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessel {

/// One entry of a section: the key as the file spells it and the value, both trimmed.
using IniEntry = std::pair<std::string, std::string>;

/// True when \a a and \a b are equal apart from the letter case of ASCII letters.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

class IniDocument {
public:
    /// Splits UTF-8 text at LF or CR LF.
    static IniDocument parse(std::string_view text);

    /// The entries of the first section called \a section in file order. An entry with an empty value counts
    /// as absent; of a key that occurs twice (letter case aside) only the first counts. A missing section gives
    /// none.
    std::vector<IniEntry> section(std::string_view section) const;
    /// The first value of \a key in \a section; nullopt when there is none.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    /// Replaces the value of \a key in its line, or adds the key (and the section) where it belongs.
    /// \a section and \a key must be valid names (see isValidSectionName, isValidKeyName).
    void set(std::string_view section, std::string_view key, std::string_view value);
    /// set for every entry in order, in one pass over the section however many entries there are.
    void setAll(std::string_view section, const std::vector<IniEntry>& entries);

    /// The lines joined, each ending with CR LF.
    std::string text() const;

    static bool isValidSectionName(std::string_view name);
    static bool isValidKeyName(std::string_view name);

private:
    enum class LineKind : std::uint8_t {
        Header, ///< "[name]"
        Entry, ///< "key=value"
        Other, ///< blank, a comment, or anything else a reader passes over
    };
    /// A line: a span of the text as read, or a line that an edit wrote. Consecutive other lines of the text
    /// as read make one Line, whose span holds their line ends: nothing looks into them, and a file of
    /// megabytes of line ends is then a single Line.
    struct Line {
        std::uint32_t begin = 0; ///< offset in m_text, or index in m_written
        std::uint32_t length = 0; ///< bytes in m_text; unused for a written line
        LineKind kind = LineKind::Other;
        bool written = false;
    };
    static LineKind kindOf(std::string_view line);
    struct SectionSpan {
        std::size_t header; ///< line of "[name]"
        std::size_t end; ///< line after the section's last line
    };
    std::string_view lineText(std::size_t line) const;
    Line writtenLine(std::string text);
    std::optional<SectionSpan> findSection(std::string_view name) const;
    std::optional<std::size_t> findKey(const SectionSpan& span, std::string_view key) const;
    /// The line after the last entry of the section (after its header when it has none).
    std::size_t afterLastEntry(const SectionSpan& span) const;

    std::string m_text;
    std::vector<std::string> m_written;
    std::vector<Line> m_lines;
};

} // namespace tessel
