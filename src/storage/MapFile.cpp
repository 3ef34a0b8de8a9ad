/*
 * Turns a map image into the bytes of a map file and back, and describes what a readable file
 * holds beyond the format. Encoding writes the header and then either one byte per cell or two bit
 * planes. Decoding checks the header, the variable count, the row and column counts and the body
 * length in that order, because the body decoders index without checks of their own. The warnings
 * come from a separate pass over the same bytes, meant for bytes that have already decoded. Every
 * path shares one cell order, column by column, which imageOfMap produces and imageCellPlace
 * inverts.
 */
#include "storage/MapFile.h"

#include "map/MapShape.h"

#include <algorithm>
#include <cassert>

namespace tessel {

namespace {

// Offsets 0 to 3 hold the signature. Offsets 9 to 11 are written as zeros and not looked at when
// reading.
constexpr std::size_t kOffsetFormat = 4;
constexpr std::size_t kOffsetVariables = 5;
constexpr std::size_t kOffsetBodyForm = 6;
constexpr std::size_t kOffsetRows = 7;
constexpr std::size_t kOffsetColumns = 8;

// Going through an unsigned byte keeps values from 128 up positive where char is signed. The
// offset is not checked, so callers must have compared the length first.
std::uint8_t byteAt(std::string_view bytes, std::size_t offset)
{
    return static_cast<std::uint8_t>(bytes[offset]);
}

/// Bytes of one bit plane: a bit per cell, filling each byte from its most significant bit down.
std::size_t planeSize(int cellCount)
{
    // Rounds up to whole bytes: 4 cells take 1 byte with its low four bits unused, 16 cells take 2
    // and 256 take 32.
    return (static_cast<std::size_t>(cellCount) + 7) / 8;
}

// Cell 10 lies in byte 1 and is shifted down by 7 - 2 = 5, so its mask is 0x20, the same bit that
// encodePlane sets with 0x80 >> 2.
bool planeBit(std::string_view plane, int k)
{
    return (byteAt(plane, static_cast<std::size_t>(k / 8)) >> (7 - k % 8)) & 1U;
}

std::string encodePlane(const std::vector<std::string>& cells, std::string_view value)
{
    std::string plane(planeSize(static_cast<int>(cells.size())), '\0');
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // Only an exact match sets the bit. A cell that is neither "1" nor "*" is therefore in
        // neither plane and reads back as "0", whatever its text was.
        if (cells[k] == value)
            plane[k / 8] = static_cast<char>(static_cast<std::uint8_t>(plane[k / 8]) | (0x80U >> (k % 8)));
    }
    return plane;
}

std::vector<std::string> decodePlainBody(std::string_view body, int cellCount)
{
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(cellCount));
    for (int k = 0; k < cellCount; ++k) {
        const std::uint8_t v = byteAt(body, static_cast<std::size_t>(k));
        // Bytes above 2 become their decimal text instead of an error. Byte 7 reads as "7", which
        // plainCellByte turns into 7 again, so such a cell survives a rewrite in the plain form.
        cells.push_back(v == 2 ? std::string("*") : std::to_string(v));
    }
    return cells;
}

/// The "*" plane is applied after the "1" plane, so a cell marked in both reads as "*".
std::vector<std::string> decodeBitBody(std::string_view body, int cellCount)
{
    const std::size_t size = planeSize(cellCount);
    const std::string_view ones = body.substr(0, size);
    const std::string_view dontCares = body.substr(size, size);
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(cellCount));
    for (int k = 0; k < cellCount; ++k)
        cells.emplace_back(planeBit(ones, k) ? "1" : "0");
    for (int k = 0; k < cellCount; ++k) {
        if (planeBit(dontCares, k))
            cells[static_cast<std::size_t>(k)] = "*";
    }
    return cells;
}

// For 3 variables, 8 cells take 8 bytes in the plain form but two planes of 1 byte each in the bit
// form.
std::size_t bodySize(const MapFileHeader& header, int cellCount)
{
    return header.isBitForm() ? 2 * planeSize(cellCount) : static_cast<std::size_t>(cellCount);
}

Error shapeMismatch(const MapFileHeader& header, const MapShape& shape)
{
    return Error { "the header announces " + std::to_string(header.rows) + " rows and " + std::to_string(header.columns)
            + " columns; a map of " + std::to_string(shape.variableCount) + " variables has "
            + std::to_string(shape.height()) + " rows and " + std::to_string(shape.width()) + " columns.",
        ErrorCode::NotAMapFile };
}

/// A plain-form cell whose byte the format does not define.
struct UndefinedCell {
    int set; ///< its set number
    int byte;

    // The defaulted comparison goes through the members in declaration order, so sorting is by set
    // number first. Swapping the members would change which cell the warning names.
    friend auto operator<=>(const UndefinedCell&, const UndefinedCell&) = default;
};

/// The plain-form cells whose byte is none of 0, 1 and 2, by set number.
std::vector<UndefinedCell> undefinedCells(std::string_view body, const MapShape& shape)
{
    std::vector<UndefinedCell> cells;
    for (int k = 0; k < shape.cellCount(); ++k) {
        const int byte = byteAt(body, static_cast<std::size_t>(k));
        if (byte > 2) {
            // The index k follows the file, not the set numbers, so the place on the map has to be
            // worked out before the set number can be asked for.
            const CellWrite place = imageCellPlace(shape, k);
            cells.push_back({ shape.setNumber(place.col, place.row), byte });
        }
    }
    // Puts the lowest set number at the front, which is the cell that undefinedCellsWarning
    // reports.
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Needs at least one cell, since it reads the front one; mapFileWarnings calls it only for a list
// that is not empty.
std::string undefinedCellsWarning(const std::vector<UndefinedCell>& cells)
{
    const std::string value = std::to_string(cells.front().byte);
    std::string text = "set " + std::to_string(cells.front().set) + " holds the byte " + value
        + ", which the map file format does not define; the cell reads \"" + value + "\"";
    if (cells.size() > 1)
        text += " (" + std::to_string(cells.size()) + " such cells in all)";
    return text + ".";
}

} // namespace

// Reads the text by hand and stops at the first character that does not fit, so no input fails:
// "12ab" gives 12 and "abc" gives 0. Of larger numbers the low 8 bits remain: "300" gives 300 -
// 256 = 44.
std::uint8_t plainCellByte(std::string_view text)
{
    if (text == "*")
        return 2;
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Unsigned arithmetic wraps modulo 2^n, which keeps the low 8 bits exact however long the number is.
    unsigned value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        value = value * 10U + static_cast<unsigned>(text[pos] - '0');
    // Negation wraps as well, so "-1" ends as 255.
    if (negative)
        value = 0U - value;
    return static_cast<std::uint8_t>(value & 0xFFU);
}

MapFileImage imageOfMap(const MapSnapshot& map, bool bitForm)
{
    MapFileImage image;
    image.variableCount = map.shape.variableCount;
    image.bitForm = bitForm;
    image.cells.reserve(static_cast<std::size_t>(map.shape.cellCount()));
    // Columns are the outer loop because the file stores whole columns one after another;
    // imageCellPlace and both body decoders count on this order.
    for (int c = 1; c <= map.shape.width(); ++c) {
        for (int r = 1; r <= map.shape.height(); ++r)
            image.cells.push_back(map.cell(c, r));
    }
    return image;
}

// Inverts the order of imageOfMap, with k counted from 0 and columns and rows from 1. With 4 rows,
// k = 6 lies in column 6 / 4 + 1 = 2 and row 6 % 4 + 1 = 3. The last member stays empty, as only
// the place is asked for.
CellWrite imageCellPlace(const MapShape& shape, int k)
{
    return { k / shape.height() + 1, k % shape.height() + 1, {} };
}

std::string encodeMapFile(const MapFileImage& image)
{
    const MapShape shape { image.variableCount };
    // The caller must meet both conditions; builds without assertions do not check them.
    assert(MapShape::isValidCount(image.variableCount));
    assert(image.cells.size() == static_cast<std::size_t>(shape.cellCount()));

    std::string bytes(MapFileHeader::kSignature);
    bytes += static_cast<char>(MapFileHeader::kFormatNumber);
    bytes += static_cast<char>(image.variableCount);
    bytes += static_cast<char>(image.bitForm ? MapFileHeader::kBitForm : MapFileHeader::kPlainForm);
    bytes += static_cast<char>(shape.height());
    bytes += static_cast<char>(shape.width());
    // Fills the header from the 9 bytes written so far to its fixed 12, so that the body starts
    // where decodeMapFile cuts it off.
    bytes.append(3, '\0');
    assert(bytes.size() == MapFileHeader::kSize);

    if (image.bitForm) {
        // The "1" plane must come first, since decodeBitBody tells the planes apart by position
        // alone.
        bytes += encodePlane(image.cells, "1");
        bytes += encodePlane(image.cells, "*");
    } else {
        for (const std::string& cell : image.cells)
            bytes += static_cast<char>(plainCellByte(cell));
    }
    return bytes;
}

Result<MapFileHeader> decodeMapFileHeader(std::string_view bytes)
{
    // This check comes first so that every fixed offset read below lies inside the bytes.
    if (bytes.size() < MapFileHeader::kSize)
        return Error { "the file is shorter than the 12-byte header of a map file.", ErrorCode::NotAMapFile };
    if (bytes.substr(0, MapFileHeader::kSignature.size()) != MapFileHeader::kSignature)
        return Error { "the file does not begin with the signature \"TSM \".", ErrorCode::NotAMapFile };
    // The format number is left unread here and refuses nothing; mapFileWarnings reports an
    // unknown one.
    MapFileHeader header;
    header.variableCount = byteAt(bytes, kOffsetVariables);
    header.bodyForm = byteAt(bytes, kOffsetBodyForm);
    header.rows = byteAt(bytes, kOffsetRows);
    header.columns = byteAt(bytes, kOffsetColumns);
    return header;
}

Result<MapFileImage> decodeMapFile(std::string_view bytes)
{
    const Result<MapFileHeader> header = decodeMapFileHeader(bytes);
    if (!header)
        return header.failure();
    // The shape below is derived from this count, so it has to be in range before the row and
    // column counts or the body size can be compared with it.
    if (!MapShape::isValidCount(header->variableCount))
        return Error { "the header names " + std::to_string(header->variableCount) + " variables; a map has 2 to 8.",
            ErrorCode::InvalidVariableCount };
    const MapShape shape { header->variableCount };
    if (header->rows != shape.height() || header->columns != shape.width())
        return shapeMismatch(*header, shape);

    const std::string_view body = bytes.substr(MapFileHeader::kSize);
    const std::size_t expected = bodySize(*header, shape.cellCount());
    // A longer body passes, a shorter one must stop here: the decoders read every cell that the
    // shape calls for.
    if (body.size() < expected)
        return Error { "the body ends after " + std::to_string(body.size()) + " of the " + std::to_string(expected)
                + " bytes that the header announces.",
            ErrorCode::NotAMapFile };

    MapFileImage image;
    image.variableCount = header->variableCount;
    image.bitForm = header->isBitForm();
    image.cells = image.bitForm ? decodeBitBody(body, shape.cellCount()) : decodePlainBody(body, shape.cellCount());
    return image;
}

// Expects bytes that decodeMapFile accepts; the assertion covers only the header part of that. The
// order of the warnings is fixed: format number, body form, cells.
std::vector<std::string> mapFileWarnings(std::string_view bytes)
{
    const Result<MapFileHeader> header = decodeMapFileHeader(bytes);
    assert(header && MapShape::isValidCount(header->variableCount));
    std::vector<std::string> warnings;
    const int format = byteAt(bytes, kOffsetFormat);
    if (format != MapFileHeader::kFormatNumber)
        warnings.push_back("the format number " + std::to_string(format) + " is unknown; the file is read as format "
            + std::to_string(MapFileHeader::kFormatNumber) + ".");
    if (header->bodyForm != MapFileHeader::kPlainForm && header->bodyForm != MapFileHeader::kBitForm)
        warnings.push_back(
            "the body form " + std::to_string(header->bodyForm) + " is unknown; the body is read in the bit form.");
    const MapShape shape { header->variableCount };
    const std::string_view body = bytes.substr(MapFileHeader::kSize);
    // Only the plain form can hold undefined bytes, as a bit is always 0 or 1. The length is
    // compared again because undefinedCells reads one byte for each cell.
    if (!header->isBitForm() && body.size() >= static_cast<std::size_t>(shape.cellCount())) {
        if (const std::vector<UndefinedCell> cells = undefinedCells(body, shape); !cells.empty())
            warnings.push_back(undefinedCellsWarning(cells));
    }
    return warnings;
}

} // namespace tessel
