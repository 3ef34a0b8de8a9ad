// The map grid's map-file operations: bytes move between a named file and
// the map file's encoder and decoder, and only a file that decodes whole
// reaches the cells.
#include "grid/TesselGrid.h"
#include "map/DisplayText.h"
#include "storage/AtomicFile.h"
#include "storage/MapFile.h"
#include "storage/SafeFile.h"

namespace tessel {

namespace {

constexpr std::string_view kTypeMismatch = "File type mistmatch.";
constexpr std::string_view kInvalidCount = "Invalid number of variables";

/// A message whose first words are fixed, followed by the file and the reason: "File type mistmatch.
/// "a.tsm": the file is shorter than the 12-byte header of a map file."
std::string refusalText(std::string_view fixedText, const std::string& fileName, const std::string& reason)
{
    std::string text(fixedText);
    if (text.back() != '.')
        text += '.';
    return text + " " + quotedForDisplay(fileName) + ": " + reason;
}

} // namespace

Status TTesselGrid::SaveToFile(const std::string& fileName)
{
    // The bytes are built in memory and replace the file in one step, so a failed save leaves the old file.
    const Status written = writeFileAtomically(fileName, encodeMapFile(imageOfMap(Snapshot(), BitSave)));
    if (!written)
        ShowMessage(MessageKind::Error, written.error());
    else
        m_fileMap = Snapshot();
    return written;
}

bool TTesselGrid::DiffersFromFile() const
{
    return !m_fileMap || !m_fileMap->sameCellsAs(Snapshot());
}

// The whole file is checked first: a refused file shows "File type mistmatch." (or the shape's own
// "Invalid number of variables") with the file's name and the reason, and changes nothing. A file longer
// than the longest map file is read only that far: what lies beyond the body is ignored anyway.
Status TTesselGrid::LoadFromFile(const std::string& fileName)
{
    const Result<std::string> bytes = readRegularFileStart(fileName, kLongestMapFile);
    if (bytes.code() == ErrorCode::FileMissing)
        return Error { "Map file " + quotedForDisplay(fileName) + " does not exist.", ErrorCode::FileMissing };
    if (!bytes) {
        ShowMessage(MessageKind::Error, bytes.error());
        return bytes.failure();
    }
    return LoadMapFileBytes(*bytes, fileName);
}

Status TTesselGrid::LoadMapFileBytes(std::string_view bytes, const std::string& fileName)
{
    const Result<MapFileImage> image = decodeMapFile(bytes);
    if (!image) {
        const bool badCount = image.code() == ErrorCode::InvalidVariableCount;
        const Error refusal { refusalText(badCount ? kInvalidCount : kTypeMismatch, fileName, image.error()),
            image.code() };
        ShowMessage(badCount ? MessageKind::Information : MessageKind::Error, refusal.message);
        return refusal;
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
    m_fileMap = Snapshot();
    Repaint();
    // Said once, as the file is read: later an analysis only knows that a cell is bad, not where it came from.
    for (const std::string& warning : mapFileWarnings(bytes))
        ShowMessage(MessageKind::Warning, "Map file " + quotedForDisplay(fileName) + ": " + warning);
    return {};
}

} // namespace tessel
