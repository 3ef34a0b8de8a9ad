// An ini file of the settings and language files: sections in square brackets
// holding key=value entries, Windows-1251 on disk, UTF-8 in memory. Nothing is
// cached: every read reads the file and every write rewrites it whole, so two
// objects (or two windows) on the same path always see each other's writes.
// A read parses the file once; a reader that wants several values takes them
// all from one Read, so that a large file is not parsed again for each value.
#pragma once

#include "map/Result.h"
#include "storage/IniDocument.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// The largest settings or language file that is read: far beyond any such file the program writes or ships.
inline constexpr std::size_t kMaxIniFileSize = 4 * 1024 * 1024;

class IniFile {
public:
    explicit IniFile(std::string path);

    const std::string& FileName() const { return m_path; }

    /// Whether the file can be read: fine for a readable file and for a missing one; otherwise the reason,
    /// naming the file (a folder, FIFO or device is "not a regular file", a file past kMaxIniFileSize "too
    /// large"). Every read of such a file gives nothing, as of a missing one, and every write is refused.
    Status CheckReadable() const;

    /// One read of the file, parsed: every value looked up in it comes from the same reading. A file that is
    /// missing or cannot be read gives an empty document.
    IniDocument Read() const;

    /// The entries of \a section in file order. An entry with an empty value counts as absent; of a key
    /// that occurs twice (letter case aside) only the first counts. A missing file or section gives none.
    std::vector<IniEntry> ReadSection(std::string_view section) const;

    /// The value of \a key in \a section (both matched without letter case), or \a defaultValue when the
    /// file, the section or the key is missing. A key that occurs twice gives its first value.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue = {}) const;

    /// Stores \a value under \a key: an existing key keeps its line and its spelling, a new key goes after
    /// the last entry of its section, a new section goes to the end of the file. The file is replaced
    /// whole or not at all; the error names the file. Line breaks in \a value become blanks.
    Status WriteString(std::string_view section, std::string_view key, std::string_view value);

    /// Stores several entries of one section in a single rewrite of the file, each as WriteString would.
    Status WriteStrings(std::string_view section, const std::vector<IniEntry>& entries);

private:
    std::string m_path;
};

} // namespace tessel
