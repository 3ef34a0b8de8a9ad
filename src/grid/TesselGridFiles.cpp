// The map grid's map-file operations: bytes move between a named file and
// the map file's encoder and decoder, and only a file that decodes whole
// reaches the cells.
#include "grid/TesselGrid.h"
#include "storage/AtomicFile.h"
#include "storage/MapFile.h"

#include <fstream>

namespace tessel {

namespace {

constexpr std::string_view kTypeMismatch = "File type mistmatch.";

/// The start of a file, up to the longest map file: a wrong file of any size costs no more to refuse.
Result<std::string> readMapFileBytes(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return Error {"Cannot open file \"" + fileName + "\".", ErrorCode::FileUnreadable};
    std::string bytes(kLongestMapFile, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return Error {"Cannot read file \"" + fileName + "\".", ErrorCode::FileUnreadable};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

Error refused(const std::string& fileName, const std::string& reason, ErrorCode code)
{
    return Error {"\"" + fileName + "\" is not a map file: " + reason, code};
}

} // namespace

Status TTesselGrid::SaveToFile(const std::string& fileName)
{
    // The bytes are built in memory and replace the file in one step, so a failed save leaves the old file.
    const Status written = writeFileAtomically(fileName, encodeMapFile(imageOfMap(Snapshot(), BitSave)));
    if (!written)
        ShowMessage(MessageKind::Error, written.error());
    return written;
}

// The whole file is checked first: a refused file shows "File type mistmatch." (or the shape's own
// "Invalid number of variables") and changes nothing.
Status TTesselGrid::LoadFromFile(const std::string& fileName)
{
    if (!fileExists(fileName))
        return Error {"Map file \"" + fileName + "\" does not exist.", ErrorCode::FileMissing};
    const Result<std::string> bytes = readMapFileBytes(fileName);
    if (!bytes) {
        ShowMessage(MessageKind::Error, bytes.error());
        return bytes.failure();
    }
    return LoadMapFileBytes(*bytes, fileName);
}

Status TTesselGrid::LoadMapFileBytes(std::string_view bytes, const std::string& fileName)
{
    const Result<MapFileHeader> header = decodeMapFileHeader(bytes);
    if (header && !MapShape::isValidCount(header->variableCount)) {
        SetVariableCount(header->variableCount); // refuses with its own message and changes nothing
        return refused(fileName, "it names " + std::to_string(header->variableCount) + " variables.",
                       ErrorCode::InvalidVariableCount);
    }
    const Result<MapFileImage> image = decodeMapFile(bytes);
    if (!image) {
        ShowMessage(MessageKind::Error, kTypeMismatch);
        return refused(fileName, image.error(), image.code());
    }

    const EditStep step(*this);
    AskToDropResults(MessageKind::Information);
    CleareCard();
    SetVariableCount(image->variableCount);
    for (std::size_t k = 0; k < image->cells.size(); ++k) {
        const CellWrite place = imageCellPlace(m_shape, static_cast<int>(k));
        SetCell(place.col, place.row, image->cells[k]);
    }
    FileLoaded = 2;
    Repaint();
    return {};
}

} // namespace tessel
