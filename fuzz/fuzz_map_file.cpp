// Fuzz target of the map file: any bytes go to the decoder and are loaded
// into a map grid, and what they hold beyond the format is said. A crash, a
// sanitizer report or a broken invariant below (a trap) is a finding.
#include "FuzzCheck.h"
#include "grid/TesselGrid.h"
#include "storage/MapFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tessel;
using fuzz::require;

class LineList : public ResultList {
public:
    std::vector<std::string> lines { "Term (1)=\"X1\"" };

    int lineCount() const override { return static_cast<int>(lines.size()); }
    void addLine(std::string_view line) override { lines.emplace_back(line); }
    void clear() override { lines.clear(); }
};

/// A decoded image has a text for every cell and encodes to bytes that decode to the same image.
void checkImage(const MapFileImage& image)
{
    require(MapShape::isValidCount(image.variableCount));
    require(image.cells.size() == (std::size_t { 1 } << image.variableCount));
    const Result<MapFileImage> again = decodeMapFile(encodeMapFile(image));
    require(again.ok() && *again == image);
}

/// What a file holds beyond the format is said exactly when it is there: a cell read as a text other than "0",
/// "1" and "*", a format number or a body form that no save writes.
void checkWarnings(std::string_view bytes, const MapFileImage& image)
{
    const bool oddCell = std::any_of(image.cells.begin(), image.cells.end(),
        [](const std::string& cell) { return cell != "0" && cell != "1" && cell != "*"; });
    const bool oddFormat = static_cast<std::uint8_t>(bytes[4]) != MapFileHeader::kFormatNumber;
    const bool oddForm = static_cast<std::uint8_t>(bytes[6]) > MapFileHeader::kBitForm;
    require(mapFileWarnings(bytes).size() == std::size_t { oddCell } + oddFormat + oddForm);
}

/// A load either takes the whole file or changes nothing.
void checkLoad(std::string_view bytes, const Result<MapFileImage>& image)
{
    LineList list;
    TTesselGrid grid;
    grid.ListBox = &list;
    grid.SetCell(3, 3, "typed");
    const Status status = grid.LoadMapFileBytes(bytes, "fuzz.tsm");
    require(status.ok() == image.ok());
    if (!status) {
        require(grid.VariableCount() == 4 && grid.FileLoaded == 0 && grid.Cells(3, 3) == "typed");
        require(list.lineCount() == 1);
        return;
    }
    require(grid.VariableCount() == image->variableCount && grid.FileLoaded == 2);
    grid.BitSave = image->bitForm;
    require(imageOfMap(grid.Snapshot(), grid.BitSave) == *image);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Result<MapFileImage> image = decodeMapFile(bytes);
    if (image) {
        checkImage(*image);
        checkWarnings(bytes, *image);
    }
    checkLoad(bytes, image);
    return 0;
}
