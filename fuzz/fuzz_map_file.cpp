// Fuzz target of the map file: any bytes go to the decoder and are loaded
// into a map grid. A crash, a sanitizer report or a broken invariant below
// (a trap) is a finding.
#include "FuzzCheck.h"
#include "grid/TesselGrid.h"
#include "storage/MapFile.h"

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
    if (image)
        checkImage(*image);
    checkLoad(bytes, image);
    return 0;
}
