#include "storage/IniFile.h"

#include "map/DisplayText.h"
#include "storage/AtomicFile.h"
#include "storage/Cp1251.h"
#include "storage/SafeFile.h"

namespace tessel {

namespace {

/// The bytes of the file; a missing file has none.
Result<std::string> readIniBytes(const std::string& path)
{
    Result<std::string> bytes = readRegularFile(path, kMaxIniFileSize);
    if (bytes.code() == ErrorCode::FileMissing)
        return std::string();
    return bytes;
}

/// The file as a document; a file that cannot be read reads as an empty one (CheckReadable says why).
IniDocument readDocument(const std::string& path)
{
    const Result<std::string> bytes = readIniBytes(path);
    return IniDocument::parse(bytes ? cp1251ToUtf8(*bytes) : std::string());
}

Error invalidName(const std::string& path, std::string_view what, std::string_view name)
{
    return Error { "Cannot write file " + quotedForDisplay(path) + ": " + quotedForDisplay(name) + " is not a valid "
        + std::string(what) + " name." };
}

} // namespace

IniFile::IniFile(std::string path)
    : m_path(std::move(path))
{
}

Status IniFile::CheckReadable() const
{
    const Result<std::string> bytes = readIniBytes(m_path);
    return bytes ? Status() : Status(bytes.failure());
}

IniDocument IniFile::Read() const
{
    return readDocument(m_path);
}

std::vector<IniEntry> IniFile::ReadSection(std::string_view section) const
{
    return Read().section(section);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    return Read().value(section, key).value_or(std::string(defaultValue));
}

Status IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    return WriteStrings(section, { IniEntry { std::string(key), std::string(value) } });
}

Status IniFile::WriteStrings(std::string_view section, const std::vector<IniEntry>& entries)
{
    if (!IniDocument::isValidSectionName(section))
        return invalidName(m_path, "section", section);
    for (const auto& [key, value] : entries) {
        if (!IniDocument::isValidKeyName(key))
            return invalidName(m_path, "key", key);
    }
    // A file that exists but cannot be read must not be replaced by one that holds only the new entries.
    const Result<std::string> bytes = readIniBytes(m_path);
    if (!bytes)
        return bytes.failure();
    IniDocument document = IniDocument::parse(cp1251ToUtf8(*bytes));
    document.setAll(section, entries);
    return writeFileAtomically(m_path, utf8ToCp1251(document.text()));
}

} // namespace tessel
