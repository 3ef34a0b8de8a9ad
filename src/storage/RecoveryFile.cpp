#include "storage/RecoveryFile.h"

#include "map/DisplayText.h"
#include "map/HexText.h"
#include "map/MapShape.h"
#include "storage/AtomicFile.h"
#include "storage/SafeFile.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>

namespace tessel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kEndLine = "end";
constexpr std::string_view kCellKey = "cell";
constexpr std::string_view kCellSyntax = "a cell line reads cell=<column>,<row>,<text>";
/// The characters of a first line that a message quotes at most.
constexpr int kQuotedLength = 30;

/// The fields that come once: "variables", "file" and "name1" to "name8", numbered as m_seen counts them.
constexpr int kVariablesField = 0;
constexpr int kFileField = 1;
constexpr int kFieldCount = 2 + 8;

std::string signatureLine()
{
    return std::string(kRecoverySignature) + " " + std::to_string(kRecoveryVersion);
}

std::string nameKey(int i)
{
    return "name" + std::to_string(i);
}

/// The field that \a key names; nothing for "cell" and for keys this version does not know.
std::optional<int> fieldOf(std::string_view key)
{
    if (key == "variables")
        return kVariablesField;
    if (key == "file")
        return kFileField;
    for (int i = 1; i <= 8; ++i) {
        if (key == nameKey(i))
            return kFileField + i;
    }
    return std::nullopt;
}

/// The length of the valid UTF-8 sequence that starts at \a pos of \a text; 0 when the bytes there are
/// malformed, overlong, a surrogate or beyond U+10FFFF.
std::size_t utf8SequenceAt(std::string_view text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80)
        return 1;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead >= 0xF8 || text.size() - pos < length)
        return 0;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (!isUtf8Continuation(text[pos + i]))
            return 0;
        c = (c << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    }
    constexpr char32_t kSmallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    const bool valid = c >= kSmallest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    return valid ? length : 0;
}

bool isControl(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7F;
}

void appendEscapedByte(std::string& out, unsigned char byte)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += '%';
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
}

/// \a value with every control byte, "%" and byte outside a valid UTF-8 sequence escaped as "%XX".
void appendEscaped(std::string& out, std::string_view value)
{
    for (std::size_t pos = 0; pos < value.size();) {
        const auto byte = static_cast<unsigned char>(value[pos]);
        const std::size_t sequence = utf8SequenceAt(value, pos);
        if (sequence == 0 || isControl(byte) || byte == '%') {
            appendEscapedByte(out, byte);
            ++pos;
        } else {
            out.append(value.substr(pos, sequence));
            pos += sequence;
        }
    }
}

/// A line of the copy: \a head as it is ("file=", "cell=2,1,"), then \a value escaped.
void appendLine(std::string& out, std::string_view head, std::string_view value)
{
    out.append(head);
    appendEscaped(out, value);
    out += '\n';
}

/// \a value with each "%XX" replaced by its byte; nothing when a "%" lacks its two hex digits.
std::optional<std::string> unescaped(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (std::size_t pos = 0; pos < value.size(); ++pos) {
        if (value[pos] != '%') {
            out += value[pos];
            continue;
        }
        const int high = pos + 1 < value.size() ? hexDigitValue(value[pos + 1]) : -1;
        const int low = pos + 2 < value.size() ? hexDigitValue(value[pos + 2]) : -1;
        if (high < 0 || low < 0)
            return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        pos += 2;
    }
    return out;
}

/// One or two decimal digits; nothing for anything else.
std::optional<int> smallNumber(std::string_view text)
{
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return std::stoi(std::string(text));
}

/// Why \a line cannot stand in a copy as it is, or nothing when it can.
std::optional<std::string> lineFault(std::string_view line)
{
    for (std::size_t pos = 0; pos < line.size();) {
        if (isControl(static_cast<unsigned char>(line[pos])))
            return "holds a control character that is not escaped";
        const std::size_t sequence = utf8SequenceAt(line, pos);
        if (sequence == 0)
            return "is not valid UTF-8";
        pos += sequence;
    }
    return std::nullopt;
}

/// The line that starts at \a pos, without its LF or CR LF; \a pos moves to the next line.
std::string_view nextLine(std::string_view bytes, std::size_t& pos)
{
    const std::size_t end = std::min(bytes.find('\n', pos), bytes.size());
    std::string_view line = bytes.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    pos = end + 1;
    return line;
}

std::string cellName(int col, int row)
{
    return std::to_string(col) + "," + std::to_string(row);
}

int storeIndex(int col, int row)
{
    return row * kRecoveryStoreSize + col;
}

/// Takes a copy line by line and keeps what it has seen, so that each line is checked once against it.
class RecoveryReader {
public:
    bool ended() const { return m_ended; }

    Status read(int number, std::string_view line)
    {
        m_line = number;
        if (number == 1)
            return readSignature(line);
        if (const std::optional<std::string> fault = lineFault(line))
            return failure(*fault);
        if (line == kEndLine) {
            m_ended = true;
            return {};
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0)
            return failure("is no key=value line");
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (key == kCellKey)
            return readCell(value);
        const std::optional<int> field = fieldOf(key);
        return field ? readField(*field, key, value) : Status();
    }

    Result<RecoveredMap> finish() const
    {
        if (!m_ended)
            return Error { "the copy ends after line " + std::to_string(m_line)
                    + " without its \"end\" line: it was cut off",
                ErrorCode::NotAMapFile };
        if (!m_seen[kVariablesField])
            return Error { "the copy has no \"variables\" line", ErrorCode::NotAMapFile };
        return m_map;
    }

private:
    Error failure(const std::string& what, ErrorCode code = ErrorCode::NotAMapFile) const
    {
        return Error { "line " + std::to_string(m_line) + ": " + what, code };
    }

    Status readSignature(std::string_view line) const
    {
        if (line == signatureLine())
            return {};
        const std::string prefix = std::string(kRecoverySignature) + " ";
        if (line.starts_with(prefix))
            return failure("version " + quotedForDisplay(displayExcerpt(line.substr(prefix.size()), kQuotedLength))
                + " of the copy; this program reads version " + std::to_string(kRecoveryVersion));
        return failure(
            "not a copy of an unsaved map (it does not begin with \"" + std::string(kRecoverySignature) + "\")");
    }

    Status readField(int field, std::string_view key, std::string_view value)
    {
        if (m_seen[static_cast<std::size_t>(field)])
            return failure("a second \"" + std::string(key) + "\" line");
        m_seen[static_cast<std::size_t>(field)] = true;
        if (field == kVariablesField) {
            const std::optional<int> count = smallNumber(value);
            if (!count || !MapShape::isValidCount(*count))
                return failure("the variable count must be a number from 2 to 8", ErrorCode::InvalidVariableCount);
            m_map.variableCount = *count;
            return {};
        }
        std::optional<std::string> text = unescaped(value);
        if (!text)
            return badEscape();
        std::string& target
            = field == kFileField ? m_map.mapFile : m_map.names[static_cast<std::size_t>(field - kFileField)];
        target = std::move(*text);
        return {};
    }

    Status readCell(std::string_view value)
    {
        const std::size_t colEnd = value.find(',');
        const std::size_t rowEnd = colEnd == std::string_view::npos ? colEnd : value.find(',', colEnd + 1);
        if (rowEnd == std::string_view::npos)
            return failure(std::string(kCellSyntax));
        const std::optional<int> col = smallNumber(value.substr(0, colEnd));
        const std::optional<int> row = smallNumber(value.substr(colEnd + 1, rowEnd - colEnd - 1));
        if (!col || !row)
            return failure(std::string(kCellSyntax));
        if (*col >= kRecoveryStoreSize || *row >= kRecoveryStoreSize)
            return failure("cell " + cellName(*col, *row) + " lies outside columns and rows 0 to 32");
        std::optional<std::string> text = unescaped(value.substr(rowEnd + 1));
        if (!text)
            return badEscape();
        if (text->empty())
            return failure("cell " + cellName(*col, *row) + " has no text");
        const int index = storeIndex(*col, *row);
        if (index <= m_lastIndex)
            return failure("cell " + cellName(*col, *row) + " comes after cell "
                + cellName(m_lastIndex % kRecoveryStoreSize, m_lastIndex / kRecoveryStoreSize)
                + "; cells come row by row, each once");
        m_lastIndex = index;
        m_map.cells.push_back(RecoveredCell { *col, *row, std::move(*text) });
        return {};
    }

    Error badEscape() const { return failure("a \"%\" is not followed by two hex digits"); }

    RecoveredMap m_map;
    std::array<bool, kFieldCount> m_seen {};
    int m_lastIndex = -1; ///< the store index of the last cell read
    int m_line = 0; ///< the number of the line being read
    bool m_ended = false;
};

[[maybe_unused]] bool isRecoverable(const RecoveredMap& map)
{
    int lastIndex = -1;
    for (const RecoveredCell& cell : map.cells) {
        const bool inStore
            = cell.col >= 0 && cell.col < kRecoveryStoreSize && cell.row >= 0 && cell.row < kRecoveryStoreSize;
        if (!inStore || cell.text.empty() || storeIndex(cell.col, cell.row) <= lastIndex)
            return false;
        lastIndex = storeIndex(cell.col, cell.row);
    }
    return MapShape::isValidCount(map.variableCount);
}

} // namespace

std::string encodeRecovery(const RecoveredMap& map)
{
    assert(isRecoverable(map));
    std::string out = signatureLine() + "\n";
    out += "variables=" + std::to_string(map.variableCount) + "\n";
    appendLine(out, "file=", map.mapFile);
    for (int i = 1; i <= 8; ++i)
        appendLine(out, nameKey(i) + "=", map.names[static_cast<std::size_t>(i)]);
    for (const RecoveredCell& cell : map.cells)
        appendLine(out, std::string(kCellKey) + "=" + cellName(cell.col, cell.row) + ",", cell.text);
    out.append(kEndLine);
    out += '\n';
    return out;
}

Result<RecoveredMap> decodeRecovery(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    RecoveryReader reader;
    std::size_t pos = 0;
    int number = 0;
    do {
        if (const Status status = reader.read(++number, nextLine(bytes, pos)); !status)
            return status.failure();
    } while (pos < bytes.size() && !reader.ended());
    if (pos < bytes.size())
        return Error { "line " + std::to_string(number + 1) + ": text after the \"end\" line", ErrorCode::NotAMapFile };
    return reader.finish();
}

Status writeRecoveryFile(const std::string& path, const RecoveredMap& map)
{
    const std::string bytes = encodeRecovery(map);
    if (bytes.size() > kMaxRecoveryFileBytes)
        return Error { "Cannot write file " + quotedForDisplay(path) + ": the copy of the map would take "
                + std::to_string(bytes.size()) + " bytes, more than the " + std::to_string(kMaxRecoveryFileBytes)
                + " that a copy may hold.",
            ErrorCode::FileTooLarge };
    return writeFileAtomically(path, bytes);
}

Result<RecoveredMap> readRecoveryFile(const std::string& path)
{
    const Result<std::string> bytes = readRegularFile(path, kMaxRecoveryFileBytes);
    if (!bytes)
        return bytes.failure();
    Result<RecoveredMap> map = decodeRecovery(*bytes);
    if (!map)
        return Error { "Cannot read file " + quotedForDisplay(path) + ": " + map.error() + ".", map.code() };
    return map;
}

} // namespace tessel
