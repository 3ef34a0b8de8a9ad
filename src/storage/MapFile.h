// The map file (extension tsm): a 12-byte header with the signature "TSM ",
// then the cells column by column, one byte each (plain form) or as a "1"
// plane and a "*" plane of bits (bit form). Encoding and decoding work on
// bytes in memory; the map object's SaveToFile and LoadFromFile wrap them.
#pragma once

#include "map/CellWrite.h"
#include "map/MapSnapshot.h"
#include "map/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// The fixed part at the start of every map file.
struct MapFileHeader {
    static constexpr std::size_t kSize = 12;
    static constexpr std::string_view kSignature = "TSM ";
    static constexpr std::uint8_t kFormatNumber = 1;
    static constexpr std::uint8_t kPlainForm = 0;
    static constexpr std::uint8_t kBitForm = 1;

    int variableCount = 0;
    int bodyForm = kPlainForm; ///< 0 reads as the plain form, any other value as the bit form
    int rows = 0;
    int columns = 0;

    bool isBitForm() const { return bodyForm != kPlainForm; }
};

/// The longest map file that means anything: the header and the plain body of 8 variables. A reader
/// need not look further, since bytes after the body are ignored.
constexpr std::size_t kLongestMapFile = MapFileHeader::kSize + 256;

/// One map as a file holds it.
struct MapFileImage {
    int variableCount = 4;
    bool bitForm = false;
    /// Cell texts column by column: cell k lies in data column k / R + 1 and data row k % R + 1,
    /// R being the number of data rows.
    std::vector<std::string> cells;

    friend bool operator==(const MapFileImage&, const MapFileImage&) = default;
};

/// The plain-form byte of a cell text: "0" and empty give 0, "1" gives 1, "*" gives 2, any other text the
/// low 8 bits of the whole number its leading characters spell (blanks and a sign allowed), 0 if none.
std::uint8_t plainCellByte(std::string_view text);

/// The data cells of \a map in file order, with its variable count and the form to write.
MapFileImage imageOfMap(const MapSnapshot& map, bool bitForm);

/// The bytes of a map file for \a image; its cells must number 2^variableCount.
std::string encodeMapFile(const MapFileImage& image);

/// Reads the header alone: refuses a file shorter than the header and a wrong signature.
Result<MapFileHeader> decodeMapFileHeader(std::string_view bytes);

/// Reads a whole map file. Besides what the header check refuses, it refuses a variable count outside
/// 2 to 8 (ErrorCode::InvalidVariableCount), a row or column count that does not belong to the variable
/// count and a body shorter than the header announces (ErrorCode::NotAMapFile, as every other refusal).
/// Bytes after the body are ignored.
Result<MapFileImage> decodeMapFile(std::string_view bytes);

/// What a file that decodeMapFile reads holds beyond the format, each as the end of a sentence that names the
/// file: a format number other than 1, a body form other than 0 and 1 (read as the bit form), and plain-form
/// cells holding a byte other than 0, 1 and 2 (each read as its decimal text), told by the lowest set number
/// among them and their count. Empty for a file as SaveToFile writes it.
std::vector<std::string> mapFileWarnings(std::string_view bytes);

/// Where cell \a k of an image lies on a map of \a shape.
CellWrite imageCellPlace(const MapShape& shape, int k);

} // namespace tessel
