// The map grid measured against the map its last analysis ran on and against
// its file: every kind of change makes the results out of date and an undo
// back makes them current again; the file mark follows loads, saves and
// undos; a recovery copy brings the whole map back as one change.
#include "picture/MapPicture.h"
#include "storage/MapFile.h"
#include "storage/RecoveryFile.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessel {
namespace {

using testing::TestMap;

/// A 4-variable map of the diagonals, analysed.
struct Analysed : TestMap {
    Analysed()
    {
        fill("0").set({ 0, 2, 5, 7, 8, 10, 13, 15 }, "1");
        analyze(gmDNF);
    }
};

struct ChangeCase {
    const char* name;
    std::function<void(TTesselGrid&)> change;
    bool undoable = true;
};

const ChangeCase kChanges[] = {
    { "typed cell", [](TTesselGrid& g) { g.CommitTypedCell(2, 1, "1", "0"); } },
    { "cells deleted",
        [](TTesselGrid& g) {
            g.WriteCells({ { 2, 2, "" } });
        } },
    { "fill", [](TTesselGrid& g) { g.FillCard("*"); } },
    { "set list", [](TTesselGrid& g) { g.AnalyzeWorkString("1", '*'); } },
    { "formula", [](TTesselGrid& g) { g.AnalyzeFormulaString("X1*X2"); } },
    { "variable count", [](TTesselGrid& g) { g.SetVariableCount(3); } },
    { "moved column", [](TTesselGrid& g) { g.MoveColumn(1, 2); } },
    { "moved row", [](TTesselGrid& g) { g.MoveRow(1, 2); } },
    { "load",
        [](TTesselGrid& g) {
            MapFileImage image { 8, false, std::vector<std::string>(256, "1") };
            g.LoadMapFileBytes(encodeMapFile(image), "eight.tsm");
        } },
    { "variable renamed", [](TTesselGrid& g) { g.SetVarName(2, "B"); }, false },
};

TEST(ResultsOutOfDate, EveryKindOfChangeAndItsUndo)
{
    for (const ChangeCase& c : kChanges) {
        SCOPED_TRACE(c.name);
        Analysed map;
        ASSERT_FALSE(map.grid.ResultsOutOfDate());
        c.change(map.grid);
        EXPECT_TRUE(map.grid.ResultsOutOfDate());
        // The fake answers OK to "Results of analyze will be lost": what matters here is the map, not the lines.
        if (c.undoable) {
            map.grid.Undo();
            EXPECT_FALSE(map.grid.ResultsOutOfDate());
            map.grid.Redo();
            EXPECT_TRUE(map.grid.ResultsOutOfDate());
        }
    }
}

TEST(ResultsOutOfDate, OnlyTheMapOnScreenCounts)
{
    TestMap fresh;
    EXPECT_FALSE(fresh.grid.ResultsOutOfDate()); // no analysis, nothing out of date

    Analysed map;
    map.grid.SetCell(9, 9, "x"); // outside the 4-variable shape: kept, but no part of the map
    map.grid.SetVarName(7, "G"); // a name of a variable the map does not have
    map.grid.CommitTypedCell(2, 1, "0", "0"); // typed what was there
    EXPECT_FALSE(map.grid.ResultsOutOfDate());
    map.grid.SetCell(2, 1, "1"); // a keystroke the cell editor writes straight in
    EXPECT_TRUE(map.grid.ResultsOutOfDate());
    map.grid.SetCell(2, 1, "0");
    EXPECT_FALSE(map.grid.ResultsOutOfDate());
}

TEST(ResultsOutOfDate, APictureOfAChangedMapHasNoCover)
{
    Analysed map;
    ASSERT_FALSE(map.grid.Picture(true).loops.empty());
    map.grid.CommitTypedCell(2, 1, "1", "0");
    EXPECT_TRUE(map.grid.Picture(true).loops.empty());
    map.grid.Undo();
    EXPECT_FALSE(map.grid.Picture(true).loops.empty());
}

TEST(DiffersFromFile, FollowsEditsLoadsSavesAndUndos)
{
    TestMap map;
    EXPECT_FALSE(map.grid.DiffersFromFile()); // a new map is what an empty file would hold
    map.grid.SetVarName(1, "A"); // names are no part of a map file
    EXPECT_FALSE(map.grid.DiffersFromFile());
    map.grid.CommitTypedCell(1, 1, "1", "");
    EXPECT_TRUE(map.grid.DiffersFromFile());
    map.grid.Undo();
    EXPECT_FALSE(map.grid.DiffersFromFile());

    const MapFileImage image { 5, false, std::vector<std::string>(32, "0") };
    ASSERT_TRUE(map.grid.LoadMapFileBytes(encodeMapFile(image), "five.tsm"));
    EXPECT_FALSE(map.grid.DiffersFromFile());
    map.grid.SetVariableCount(6);
    EXPECT_TRUE(map.grid.DiffersFromFile());
    map.grid.SetVariableCount(5);
    EXPECT_FALSE(map.grid.DiffersFromFile());
    map.grid.Undo(); // back to the map before the load: not what the file holds
    map.grid.Undo();
    map.grid.Undo();
    EXPECT_TRUE(map.grid.DiffersFromFile());

    map.grid.ForgetFileState();
    map.grid.Redo();
    EXPECT_TRUE(map.grid.DiffersFromFile());
}

TEST(DiffersFromFile, ASaveMakesTheFileTheMapsAgain)
{
    TestMap map;
    map.grid.CommitTypedCell(2, 3, "*", "");
    const std::string path = ::testing::TempDir() + "tessel-differs.tsm";
    ASSERT_TRUE(map.grid.SaveToFile(path));
    EXPECT_FALSE(map.grid.DiffersFromFile());
    std::remove(path.c_str());
}

TEST(RecoveryCopy, BringsTheWholeMapBackAsOneChange)
{
    TestMap map(6);
    map.grid.SetVarName(2, "B");
    map.grid.SetCellOfSet(63, "1");
    map.grid.SetCell(20, 20, "hidden"); // outside the shape, kept in the store
    map.grid.SetCell(1, 1, "x?");
    const RecoveredMap copy = map.grid.RecoveryCopy("/maps/six.tsm");
    EXPECT_EQ(copy.variableCount, 6);
    EXPECT_EQ(copy.mapFile, "/maps/six.tsm");
    EXPECT_EQ(copy.names[2], "B");
    // Round trip through the copy's own text, as a restart reads it.
    const Result<RecoveredMap> read = decodeRecovery(encodeRecovery(copy));
    ASSERT_TRUE(read.ok()) << read.error();

    TestMap restored;
    restored.grid.SetCell(3, 3, "gone");
    restored.grid.Restore(*read);
    EXPECT_EQ(restored.grid.VariableCount(), 6);
    EXPECT_EQ(restored.grid.VarName(2), "B");
    EXPECT_EQ(restored.grid.CellOfSet(63), "1");
    EXPECT_EQ(restored.grid.Cells(20, 20), "hidden");
    EXPECT_EQ(restored.grid.Cells(1, 1), "x?");
    EXPECT_EQ(restored.grid.Cells(3, 3), "");
    EXPECT_EQ(restored.grid.RecoveryCopy("/maps/six.tsm"), copy);
    EXPECT_TRUE(restored.grid.DiffersFromFile()); // nothing is known of its file

    restored.grid.Undo();
    EXPECT_EQ(restored.grid.VariableCount(), 4);
    EXPECT_EQ(restored.grid.Cells(3, 3), "gone");
    EXPECT_EQ(restored.grid.VarName(2), "X2");
}

} // namespace
} // namespace tessel
