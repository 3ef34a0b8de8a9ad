// The map grid's map-file operations: thin wrappers that move bytes between a
// named file and the encoder and loader of the map file.
#include "map/TesselGrid.h"
#include "storage/AtomicFile.h"
#include "storage/MapFile.h"

#include <fstream>

namespace tessel {

namespace {

/// The start of a file, up to the longest map file: a wrong file of any size costs no more to refuse.
Result<std::string> readMapFileBytes(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return Error {"Cannot open file \"" + fileName + "\"."};
    std::string bytes(kLongestMapFile, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return Error {"Cannot read file \"" + fileName + "\"."};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

} // namespace

Status TTesselGrid::SaveToFile(const std::string& fileName)
{
    // The bytes are built in memory and replace the file in one step, so a failed save leaves the old file.
    const Status written = writeFileAtomically(fileName, encodeMapFile(imageOfMap(*this)));
    if (!written)
        ShowMessage(MessageKind::Error, written.error());
    return written;
}

Status TTesselGrid::LoadFromFile(const std::string& fileName)
{
    if (!fileExists(fileName))
        return Error {"Map file \"" + fileName + "\" does not exist."};
    const Result<std::string> bytes = readMapFileBytes(fileName);
    if (!bytes) {
        ShowMessage(MessageKind::Error, bytes.error());
        return Error {bytes.error()};
    }
    return loadMapFile(*this, *bytes, fileName);
}

} // namespace tessel
