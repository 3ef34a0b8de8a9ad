// SaveToFile and LoadFromFile on real files: round trips, the question about
// result lines, the file-loaded mark, refused files and failed saves.
#include "storage/MapFile.h"
#include "storage/MapFileCases.h"
#include "storage/TempFolder.h"
#include "support/MapBuilder.h"
#include "support/ScopedOpenFailure.h"
#include "support/ScopedWriteFailure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace tessel::testing {
namespace {

// The fake window records kind, text and buttons, and a comparison covers all three.
const RecordedMessage kResultsLost { MessageKind::Information, "Results of analyze will be lost, Continue?",
    MessageButtons::OkCancel };

/// Every stored cell, inside the shape or not, to see that nothing changed at all.
std::vector<std::string> allCells(const TTesselGrid& grid)
{
    // The order is fixed, column by column, so two results can be compared directly as before and
    // after.
    std::vector<std::string> cells;
    for (int c = 0; c < TTesselGrid::kStoreSize; ++c) {
        for (int r = 0; r < TTesselGrid::kStoreSize; ++r)
            cells.push_back(grid.Cells(c, r));
    }
    return cells;
}

// One map saved in one file form and what a load must give back. saved and loaded differ where the
// form loses something. The unnamed namespace keeps this type apart from the RoundTrip of the
// formula tests, so the two files cannot be merged into one translation unit as they stand.
struct RoundTrip {
    std::string_view name;
    int variables;
    bool bitSave;
    std::vector<std::pair<int, std::string>> saved; ///< set number and text; the other cells stay empty
    std::vector<std::pair<int, std::string>> loaded; ///< set number and text; the other cells read "0"
    std::vector<std::string> loadWarnings = {}; ///< what the load says of the file
};

// The plain form keeps a number such as "7", with a warning on loading, and gives "2" back as "*".
// The bit form keeps only "1" and "*", so the same "7" and "2" come back as "0", without a
// warning. Empty cells read "0" after either form, which is why an empty map does not return as
// empty.
const std::vector<RoundTrip> kRoundTrips = {
    { "PlainKeepsNumbersAndReadsTwoAsDontCare", 4, false,
        { { 0, "1" }, { 5, "*" }, { 6, "7" }, { 3, "2" }, { 9, "0" } },
        { { 0, "1" }, { 5, "*" }, { 6, "7" }, { 3, "*" } },
        { "set 6 holds the byte 7, which the map file format does not define; the cell reads \"7\"." } },
    { "BitKeepsOnlyOnesAndDontCares", 4, true, { { 0, "1" }, { 5, "*" }, { 6, "7" }, { 3, "2" }, { 9, "0" } },
        { { 0, "1" }, { 5, "*" } } },
    { "TwoVariablesBit", 2, true, { { 1, "1" }, { 2, "*" } }, { { 1, "1" }, { 2, "*" } } },
    { "FiveVariablesPlain", 5, false, { { 14, "1" }, { 31, "*" } }, { { 14, "1" }, { 31, "*" } } },
    { "EightVariablesBit", 8, true, { { 0, "1" }, { 255, "*" }, { 170, "1" } },
        { { 0, "1" }, { 255, "*" }, { 170, "1" } } },
    { "EmptyMapPlainLoadsAsZeros", 3, false, {}, {} },
};

class MapFileRoundTrip : public ::testing::TestWithParam<RoundTrip> { };

// Saves from one map and loads into another, so nothing can survive in memory and only the file
// carries the cells. The target starts with 4 variables, so rows with another count also check the
// reshaping.
TEST_P(MapFileRoundTrip, LoadsBackWhatTheFormKeeps)
{
    const RoundTrip& t = GetParam();
    TempFolder folder;
    const std::string file = folder.path("map.tsm");
    TestMap source(t.variables);
    source.grid.BitSave = t.bitSave;
    for (const auto& [m, text] : t.saved)
        source.grid.SetCellOfSet(m, text);
    ASSERT_TRUE(source.grid.SaveToFile(file));
    EXPECT_TRUE(source.messages.shown.empty());

    TestMap target(4);
    ASSERT_TRUE(target.grid.LoadFromFile(file));
    EXPECT_EQ(target.grid.VariableCount(), t.variables);
    // FileLoaded is 2 after a successful load; a map that was only edited or saved has 0.
    EXPECT_EQ(target.grid.FileLoaded, 2);
    // Starts from all zeros, 2^n of them, so a row lists only the cells that read otherwise.
    std::vector<std::string> expected(std::size_t { 1 } << t.variables, "0");
    for (const auto& [m, text] : t.loaded)
        expected[m] = text;
    for (int m = 0; m < target.grid.Shape().cellCount(); ++m)
        EXPECT_EQ(target.grid.CellOfSet(m), expected[m]) << "set " << m;
    // The warnings name the file, and its path is known only once the folder exists, so the table
    // holds just the part after it. Comparing the whole list also makes sure that rows without
    // warnings show no message.
    std::vector<RecordedMessage> warnings;
    for (const std::string& warning : t.loadWarnings)
        warnings.push_back({ MessageKind::Warning, "Map file \"" + file + "\": " + warning, MessageButtons::Ok });
    EXPECT_EQ(target.messages.shown, warnings);
}

INSTANTIATE_TEST_SUITE_P(MapFile, MapFileRoundTrip, ::testing::ValuesIn(kRoundTrips),
    [](const auto& info) { return std::string(info.param.name); });

// Saves the same map in both forms under one name, and checks that neither save changes the map,
// not even the stored cell outside its shape.
TEST(MapFileSave, WritesTheFormTheSwitchSelectsAndLeavesTheMapAsItWas)
{
    TempFolder folder;
    const std::string file = folder.path("map.tsm");
    TestMap map(4);
    map.set({ 0, 1 }, "1").set({ 10 }, "*");
    map.grid.SetCell(20, 20, "outside");
    const auto before = allCells(map.grid);

    map.grid.BitSave = true;
    ASSERT_TRUE(map.grid.SaveToFile(file));
    EXPECT_EQ(folder.read("map.tsm"), encodeMapFile(imageOfMap(map.grid.Snapshot(), map.grid.BitSave)));
    // The plain form takes one byte a cell, so its 28 bytes below are 16 cells and a 12-byte
    // header. The bit form needs two bits a cell: 12 + 16 * 2 / 8 = 16 bytes.
    EXPECT_EQ(folder.read("map.tsm").size(), 16U);

    map.grid.BitSave = false;
    ASSERT_TRUE(map.grid.SaveToFile(file)); // replaces the bit-form file
    EXPECT_EQ(folder.read("map.tsm").size(), 28U);
    EXPECT_EQ(allCells(map.grid), before);
    // Saving does not count as loading, so the mark stays at 0 and a later load will not clear the
    // stored cells first.
    EXPECT_EQ(map.grid.FileLoaded, 0);
    // Only the map file remains in the folder; no temporary file is left behind.
    EXPECT_EQ(folder.fileCount(), 1);
}

class RefusedMapFileLoad : public ::testing::TestWithParam<Refusal> { };

// Runs for every refused file and compares everything a load could have touched: cells inside and
// outside the shape, variable count, file mark and result lines. A load must therefore judge the
// bytes before it changes anything.
TEST_P(RefusedMapFileLoad, ShowsOneMessageAndChangesNothing)
{
    const Refusal& r = GetParam();
    TempFolder folder;
    folder.write("bad.tsm", r.bytes);
    TestMap map(3);
    map.set({ 0, 5 }, "1").set({ 2 }, "*");
    map.grid.SetCell(9, 9, "outside");
    map.grid.FileLoaded = 2; // a map that came from a file: clearing it first would erase every cell
    map.results.lines = { "Term (1)=\"X1\"" };
    const auto before = allCells(map.grid);

    const Status status = map.grid.LoadFromFile(folder.path("bad.tsm"));
    EXPECT_FALSE(status);
    // The fixed text first, then the file and what is wrong with it.
    const bool badCount = r.stage == Refusal::VariableCount;
    // The second half comes from the decoder itself, so the test follows its wording for each kind
    // of bad file; only the opening words are fixed here.
    const std::string text = (badCount ? "Invalid number of variables. \"" : "File type mistmatch. \"")
        + folder.path("bad.tsm") + "\": " + decodeMapFile(r.bytes).error();
    const RecordedMessage expected { badCount ? MessageKind::Information : MessageKind::Error, text,
        MessageButtons::Ok };
    // One message in all: the question about losing result lines must not come up for a file that
    // is refused, although the map has such a line.
    EXPECT_EQ(map.messages.shown, std::vector<RecordedMessage> { expected });
    // The caller gets the same text as the window, so either can be used to report the failure.
    EXPECT_EQ(status.error(), text);
    EXPECT_EQ(map.grid.VariableCount(), 3);
    EXPECT_EQ(allCells(map.grid), before);
    EXPECT_EQ(map.grid.FileLoaded, 2);
    EXPECT_EQ(map.results.lines, std::vector<std::string> { "Term (1)=\"X1\"" });
}

INSTANTIATE_TEST_SUITE_P(MapFile, RefusedMapFileLoad, ::testing::ValuesIn(refusedMapFiles()),
    [](const auto& info) { return refusalName(info.param); });

// A missing file is reported through the status alone, while a file that exists and cannot be
// opened also shows a message. The three names are an absent file, an absent folder and an empty
// name.
TEST(MapFileLoad, MissingFileChangesNothingAndShowsNothing)
{
    TempFolder folder;
    TestMap map(4);
    map.set({ 3 }, "1");
    const auto before = allCells(map.grid);
    for (const std::string& name : { folder.path("absent.tsm"), folder.path("absent/map.tsm"), std::string() }) {
        SCOPED_TRACE(name);
        const Status status = map.grid.LoadFromFile(name);
        EXPECT_FALSE(status);
        EXPECT_NE(status.error().find("\"" + name + "\""), std::string::npos) << status.error();
    }
    EXPECT_TRUE(map.messages.shown.empty());
    EXPECT_EQ(allCells(map.grid), before);
}

TEST(MapFileLoad, AFileThatCannotBeOpenedIsReportedByName)
{
    // As a file without read permission is for an ordinary user: it exists, and opening it fails.
    TempFolder folder;
    folder.write("locked.tsm", headerFor(2, 0) + bytesOf({ 1, 1, 1, 1 }));
    const std::string file = folder.path("locked.tsm");
    TestMap map(4);
    Status loaded;
    {
        // The failure lasts only for this block, so it hits the load and nothing before or after
        // it. The status is declared outside the block to outlive it.
        ScopedOpenFailure cannotOpen;
        loaded = map.grid.LoadFromFile(file);
    }
    EXPECT_FALSE(loaded);
    ASSERT_EQ(map.messages.shown.size(), 1U);
    EXPECT_EQ(map.messages.shown[0].kind, MessageKind::Error);
    // The reason is the system's text for EMFILE, the error this helper makes opening fail with,
    // so the two must be kept in step.
    EXPECT_EQ(map.messages.shown[0].text, "Cannot open file \"" + file + "\": " + std::strerror(EMFILE) + ".");
    EXPECT_EQ(map.grid.FileLoaded, 0);
    EXPECT_EQ(map.grid.VariableCount(), 4);
}

// The answer decides only about the result lines: OK clears them, Cancel keeps them, and the file
// is loaded both times.
TEST(MapFileLoad, AsksBeforeDroppingResultLinesAndLoadsAfterEitherAnswer)
{
    struct Case {
        MessageAnswer answer;
        std::vector<std::string> linesAfter;
    };
    const Case cases[] = { { MessageAnswer::Ok, {} }, { MessageAnswer::Cancel, { "Term (1)=\"X1\"" } } };
    TempFolder folder;
    folder.write("two.tsm", headerFor(2, 0) + bytesOf({ 1, 0, 2, 1 }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer == MessageAnswer::Ok ? "OK" : "Cancel");
        TestMap map(4);
        map.results.lines = { "Term (1)=\"X1\"" };
        map.messages.answers = { c.answer };
        ASSERT_TRUE(map.grid.LoadFromFile(folder.path("two.tsm")));
        EXPECT_EQ(map.messages.shown, std::vector<RecordedMessage> { kResultsLost });
        EXPECT_EQ(map.results.lines, c.linesAfter);
        EXPECT_EQ(map.grid.VariableCount(), 2);
        // The file's bytes go by set number, so the third byte, 2, belongs to set 2 (X1 = 1, X2 =
        // 0), the cell in column 2, row 1, and reads as "*".
        EXPECT_EQ(map.grid.Cells(2, 1), "*");
    }
}

// With nothing to lose there is nothing to ask. The second half loads into a grid that has no
// helpers set up, so a load must work without them.
TEST(MapFileLoad, NoQuestionWithoutResultLines)
{
    TempFolder folder;
    folder.write("two.tsm", headerFor(2, 1) + bytesOf({ 0xF0, 0 }));
    TestMap map(4);
    ASSERT_TRUE(map.grid.LoadFromFile(folder.path("two.tsm")));
    EXPECT_TRUE(map.messages.shown.empty());

    TTesselGrid bare; // no result list attached at all
    ASSERT_TRUE(bare.LoadFromFile(folder.path("two.tsm")));
    EXPECT_EQ(bare.Cells(2, 2), "1");
}

// A larger file must widen the map to 16 by 16 before its cells are written.
TEST(MapFileLoad, EightVariableFileReshapesAFourVariableMap)
{
    TempFolder folder;
    TestMap source(8);
    source.fill("1").set({ 255 }, "*");
    ASSERT_TRUE(source.grid.SaveToFile(folder.path("eight.tsm")));

    TestMap map(4);
    FakeObserver observer;
    map.grid.Observer = &observer;
    ASSERT_TRUE(map.grid.LoadFromFile(folder.path("eight.tsm")));
    EXPECT_EQ(map.grid.VariableCount(), 8);
    EXPECT_EQ(map.grid.DataColumns(), 16);
    EXPECT_EQ(map.grid.DataRows(), 16);
    // The corner cell is not set 255: it reads "1" while set 255 reads "*". Together the two reads
    // check the reach of the map and the place of a single set.
    EXPECT_EQ(map.grid.Cells(16, 16), "1");
    EXPECT_EQ(map.grid.CellOfSet(255), "*");
    // Only that the view is told to repaint matters, not how often.
    EXPECT_GT(observer.repaints, 0);
}

// The first load fills 256 cells and sets the mark; the second sees the mark and clears the store
// before writing its 4 cells. Without that, ones of the first file would come back when the map is
// enlarged.
TEST(MapFileLoad, LoadingAgainErasesCellsThePreviousFileLeftOutsideTheShape)
{
    TempFolder folder;
    TestMap eight(8);
    eight.fill("1");
    ASSERT_TRUE(eight.grid.SaveToFile(folder.path("eight.tsm")));
    TestMap two(2);
    two.fill("0");
    ASSERT_TRUE(two.grid.SaveToFile(folder.path("two.tsm")));

    TestMap map(4);
    ASSERT_TRUE(map.grid.LoadFromFile(folder.path("eight.tsm")));
    ASSERT_TRUE(map.grid.LoadFromFile(folder.path("two.tsm")));
    EXPECT_EQ(map.grid.Cells(1, 1), "0");
    EXPECT_EQ(map.grid.Cells(3, 3), "");
    EXPECT_EQ(map.grid.Cells(16, 16), "");
    EXPECT_EQ(map.grid.FileLoaded, 2);
}

// The counterpart of the test above: no file was loaded before, so the store is not cleared and a
// typed cell outside the new shape is kept.
TEST(MapFileLoad, TypedCellsOutsideTheFilesShapeStayUntilAFileWasLoaded)
{
    TempFolder folder;
    TestMap two(2);
    two.fill("0");
    ASSERT_TRUE(two.grid.SaveToFile(folder.path("two.tsm")));

    TestMap map(4);
    map.grid.SetCell(4, 4, "1");
    ASSERT_TRUE(map.grid.LoadFromFile(folder.path("two.tsm")));
    EXPECT_EQ(map.grid.Cells(4, 4), "1"); // never shown while the map has 2 variables
}

// The names, the colour and the glue method belong to the map and not to the file, so a load must
// leave them alone. Variable 2 still has its default name, which shows that names are not reset
// either.
TEST(MapFileLoad, KeepsNamesColourAndMethod)
{
    TempFolder folder;
    folder.write("two.tsm", headerFor(2, 0) + bytesOf({ 1, 0, 0, 1 }));
    TestMap map(4);
    map.grid.SetVarName(1, "A");
    map.grid.TermColor = TTesselGrid::kTeal;
    map.grid.GlueMethod = gmKNF;
    ASSERT_TRUE(map.grid.LoadFromFile(folder.path("two.tsm")));
    EXPECT_EQ(map.grid.VarName(1), "A");
    EXPECT_EQ(map.grid.VarName(2), "X2");
    EXPECT_EQ(map.grid.TermColor, TTesselGrid::kTeal);
    EXPECT_EQ(map.grid.GlueMethod, gmKNF);
}

// The old content must stay whole when a write fails, so the target may not be emptied or
// overwritten before the new bytes are written.
TEST(MapFileSave, FailedWriteKeepsTheOldFileAndNamesTheFile)
{
    TempFolder folder;
    const std::string file = folder.path("kept.tsm");
    folder.write("kept.tsm", "old bytes");
    TestMap map(4);
    map.fill("1");
    Status status;
    {
        ScopedWriteFailure failure;
        status = map.grid.SaveToFile(file);
    }
    EXPECT_FALSE(status);
    EXPECT_EQ(folder.read("kept.tsm"), "old bytes");
    // The failed save must also remove whatever it had begun to write beside the target.
    EXPECT_EQ(folder.fileCount(), 1);
    ASSERT_EQ(map.messages.shown.size(), 1U);
    EXPECT_EQ(map.messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(map.messages.shown[0].text, status.error());
    // rfind with position 0 matches only at the start of the text, so this checks the opening
    // words and the file's name and leaves the system's reason open.
    EXPECT_EQ(status.error().rfind("Cannot write file \"" + file + "\": ", 0), 0U) << status.error();
}

TEST(MapFileSave, AFolderThatTakesNoNewFileKeepsTheOldFile)
{
    // As a read-only folder does for an ordinary user: the temporary file beside the target cannot be made.
    TempFolder folder;
    const std::string file = folder.path("kept.tsm");
    folder.write("kept.tsm", "old bytes");
    TestMap map(4);
    Status saved;
    {
        // Active during the save only; the read below has to open the file normally again.
        ScopedOpenFailure noNewFile;
        saved = map.grid.SaveToFile(file);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(folder.read("kept.tsm"), "old bytes");
    ASSERT_EQ(map.messages.shown.size(), 1U);
    // Checks just that the message names the file the user chose, since a temporary name would
    // mean nothing to them.
    EXPECT_NE(map.messages.shown[0].text.find("\"" + file + "\""), std::string::npos);
}

// The path leads into a folder that was never made. Saving must fail with one message naming the
// file, where loading from such a path stays silent.
TEST(MapFileSave, MissingFolderIsReported)
{
    TempFolder folder;
    const std::string file = folder.path("no-such-folder/map.tsm");
    TestMap map(4);
    const Status status = map.grid.SaveToFile(file);
    EXPECT_FALSE(status);
    ASSERT_EQ(map.messages.shown.size(), 1U);
    EXPECT_NE(map.messages.shown[0].text.find("\"" + file + "\""), std::string::npos);
}

} // namespace
} // namespace tessel::testing
