// The seed corpus of the map-file fuzz target: a valid file of every variable
// count in both forms, each exactly as SaveToFile writes it. Every file in the
// corpus, seeds and any later finding alike, is replayed through the loader here,
// so the ordinary sanitizer build covers them.
//
// TESSEL_REGENERATE_FILES=1 writes the seeds into the source tree instead of comparing.
#include "storage/MapFile.h"
#include "storage/TempFolder.h"
#include "support/FileBytes.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(TESSEL_SOURCE_DIR) / "fuzz" / "corpus" / "map_file";

std::string seedName(int n, bool bitForm)
{
    return std::string(bitForm ? "bit-" : "plain-") + std::to_string(n) + ".tsm";
}

/// Every cell value a file can hold, spread over the map: "1", "*", "0", empty and a number.
void fillSeedMap(TestMap& map)
{
    static const char* const kTexts[] = { "1", "*", "0", "", "1", "7" };
    for (int m = 0; m < map.grid.Shape().cellCount(); ++m)
        map.grid.SetCellOfSet(m, kTexts[m % 6]);
}

TEST(MapFileCorpus, SeedsAreWhatSaveToFileWrites)
{
    TempFolder folder;
    for (int n = 2; n <= 8; ++n) {
        for (bool bitForm : { false, true }) {
            const std::string name = seedName(n, bitForm);
            SCOPED_TRACE(name);
            TestMap map(n);
            fillSeedMap(map);
            map.grid.BitSave = bitForm;
            const std::string target = regenerating() ? (kCorpus / name).string() : folder.path(name);
            ASSERT_TRUE(map.grid.SaveToFile(target));
            EXPECT_EQ(readBytes(kCorpus / name), readBytes(target));
        }
    }
}

TEST(MapFileCorpus, EveryFileReplaysThroughTheLoader)
{
    ASSERT_TRUE(fs::is_directory(kCorpus)) << kCorpus;
    std::set<std::string> validSeeds;
    for (const auto& entry : fs::directory_iterator(kCorpus)) {
        const std::string bytes = readBytes(entry.path());
        SCOPED_TRACE(entry.path().filename().string());
        const Result<MapFileImage> image = decodeMapFile(bytes);
        TestMap map(4);
        map.results.lines = { "Term (1)=\"X1\"" };
        const Status status = map.grid.LoadMapFileBytes(bytes, entry.path().string());
        ASSERT_EQ(status.ok(), image.ok()) << status.error();
        if (!image)
            continue;
        EXPECT_EQ(map.grid.VariableCount(), image->variableCount);
        map.grid.BitSave = image->bitForm;
        EXPECT_EQ(imageOfMap(map.grid.Snapshot(), map.grid.BitSave), *image);
        validSeeds.insert(seedName(image->variableCount, image->bitForm));
    }
    EXPECT_EQ(validSeeds.size(), 14U) << "a valid file of every variable count in both forms";
}

} // namespace
} // namespace tessel::testing
