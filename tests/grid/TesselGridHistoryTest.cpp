// Undo and redo of every kind of map edit: each edit is one step that gives
// back exactly the map before it and, redone, the map after it; the result
// lines are offered for dropping as the edit itself offers them.
#include "engine/exercise/RandomFunction.h"
#include "grid/TruthTableFill.h"
#include "storage/MapFile.h"
#include "storage/Pla.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessel::testing {
namespace {

// Runs the map's history from one table of edits: each entry is applied to a freshly prepared map,
// and full copies of the state taken before and after it are compared with what Undo and Redo
// leave. A second pass over the same table scripts the answers to the question about result lines.
// The remaining tests cover steps joined by an EditStep, calls that must record nothing, a long
// run of edits, and a bare MapHistory without a map. Preparing a map must itself record no step,
// since the tests count steps from zero.
constexpr std::string_view kDropQuestion = "Results of analyze will be lost, Continue?";

/// Everything an undo must give back: the whole cell store, the shape, the names and the loaded-file mark.
struct MapState {
    int variableCount = 0;
    std::vector<std::string> cells;
    VarNames names;
    std::uint8_t fileLoaded = 0;

    explicit MapState(const TTesselGrid& grid)
        : variableCount(grid.VariableCount())
        , names(grid.VarNames())
        , fileLoaded(grid.FileLoaded)
    {
        // Walks the whole store rather than DataColumns() by DataRows(), so an undo that loses a
        // text outside the current shape makes two states differ.
        for (int r = 0; r < TTesselGrid::kStoreSize; ++r) {
            for (int c = 0; c < TTesselGrid::kStoreSize; ++c)
                cells.push_back(grid.Cells(c, r));
        }
    }
    // Compares member by member, so a field added to the struct joins the undo and redo checks at
    // once, provided the constructor fills it.
    friend bool operator==(const MapState&, const MapState&) = default;
};

std::string mapFileOf(int variables, const std::string& value)
{
    MapSnapshot map;
    // The count comes first because the next line sizes the cell list by the shape.
    map.shape.variableCount = variables;
    map.cells.assign(static_cast<std::size_t>(map.shape.cellCount()), value);
    return encodeMapFile(imageOfMap(map, false));
}

/// A 4-variable map with a few cells, one cell outside the shape (as a loaded file may leave) and a file loaded.
void startingMap(TestMap& test)
{
    test.set({ 0, 5, 10 }, "1").set({ 3 }, "*");
    test.grid.SetCell(12, 12, "1");
    // A mark other than zero lets the comparison notice an edit that changes it and an undo that
    // fails to bring it back.
    test.grid.FileLoaded = 2;
}

struct Edit {
    std::string_view name;
    std::function<void(TTesselGrid&)> apply;
    bool asksAboutResults; ///< the edit itself offers to drop the result lines
};

// Built on first use and shared by both table-driven tests. An ASSERT inside a lambda returns from
// that lambda only, so the calling test carries on after the failure.
const std::vector<Edit>& edits()
{
    static const std::vector<Edit> kEdits = {
        { "TypedCell",
            [](TTesselGrid& g) {
                // Direct writes record no step; the commit does, with the old text it is handed.
                // Cell 2/3 is set 13, empty in the starting map, so the old text passed is empty
                // too; with another one, undo would miss the state before.
                g.SetCell(2, 3, "1"); // the in-place editor writes each keystroke as it goes
                g.SetCell(2, 3, "10");
                g.CommitTypedCell(2, 3, "10", "");
            },
            false },
        { "DeleteBlock",
            [](TTesselGrid& g) {
                // These cells are sets 0, 5 and 3, which the starting map fills with 1, 1 and *,
                // so each of them really changes within the one step.
                g.WriteCells({ { 1, 1, "" }, { 2, 2, "" }, { 3, 1, "" } });
            },
            false },
        { "FillWithOne", [](TTesselGrid& g) { g.FillCard("1"); }, true },
        { "Clear", [](TTesselGrid& g) { g.FillCard(""); }, true },
        { "SetList", [](TTesselGrid& g) { ASSERT_TRUE(g.ApplySetList("1,6-8", '0').ok()); }, false },
        { "Formula", [](TTesselGrid& g) { g.AnalyzeFormulaString("X1*|X3+X2*X4"); }, false },
        { "Expression", [](TTesselGrid& g) { ASSERT_TRUE(g.FillFromExpression("X1 ^ !(X2 & X4)").ok()); }, false },
        { "TruthTable",
            [](TTesselGrid& g) {
                TTruthTable table;
                ASSERT_TRUE(prepareTruthTable(table, g));
                // Row k stands for set k - 1, and column 4 follows the four variable columns 0 to
                // 3. Odd rows get 1, so even sets become 1 and odd sets 0.
                for (int k = 1; k < table.RowCount(); ++k)
                    table.SetCell(4, k, k % 2 ? "1" : "0");
                fillFromTruthTable(table, g);
            },
            false },
        { "VariableCount", [](TTesselGrid& g) { ASSERT_TRUE(g.SetVariableCount(7)); }, false },
        { "Load", [](TTesselGrid& g) { ASSERT_TRUE(g.LoadMapFileBytes(mapFileOf(6, "*"), "six.tsm").ok()); }, true },
        { "LoadPla",
            [](TTesselGrid& g) {
                // Three inputs against the map's four, so the step must restore the shape as well
                // as the cells.
                const Result<PlaFunction> pla = parsePla(".i 3\n.o 1\n.ilb a b c\n1-1 1\n.e\n");
                ASSERT_TRUE(pla.ok());
                g.LoadPla(*pla);
            },
            false },
        { "MoveColumn", [](TTesselGrid& g) { ASSERT_TRUE(g.MoveColumn(1, 3)); }, false },
        { "MoveRow", [](TTesselGrid& g) { ASSERT_TRUE(g.MoveRow(4, 1)); }, false },
        // A random function of another variable count: the shape and the cells are one step.
        { "RandomFunction",
            [](TTesselGrid& g) { g.WriteRandomFunction(candidateFunction(*parseRandomRequest("vars=6,dc=10%"), 3)); },
            false },
    };
    return kEdits;
}

TEST(TesselGridHistory, EveryEditIsOneStepThatUndoAndRedoGiveBack)
{
    for (const Edit& edit : edits()) {
        SCOPED_TRACE(edit.name);
        TestMap test;
        startingMap(test);
        const MapState before(test.grid);
        edit.apply(test.grid);
        const MapState after(test.grid);
        // Without a real change, the comparisons after Undo and Redo would pass even if both did
        // nothing.
        ASSERT_NE(before, after);
        EXPECT_EQ(test.grid.History().undoCount(), 1U);

        FakeObserver observer;
        // Attached only after the edit, so the two repaints counted below belong to one Undo and
        // one Redo.
        test.grid.Observer = &observer;
        EXPECT_TRUE(test.grid.Undo());
        EXPECT_EQ(MapState(test.grid), before);
        EXPECT_FALSE(test.grid.CanUndo());
        EXPECT_TRUE(test.grid.Redo());
        EXPECT_EQ(MapState(test.grid), after);
        EXPECT_FALSE(test.grid.CanRedo());
        EXPECT_EQ(observer.repaints, 2);
        EXPECT_TRUE(test.messages.shown.empty());
    }
}

TEST(TesselGridHistory, UndoAndRedoOfferToDropTheResultLinesAsTheEditDoes)
{
    for (const Edit& edit : edits()) {
        SCOPED_TRACE(edit.name);
        TestMap test;
        startingMap(test);
        edit.apply(test.grid);
        // Added after the edit, so the edit has no lines to ask about and any question recorded
        // below comes from Undo or Redo.
        test.results.lines = { "Term (1)=\"X1\"" };

        // Cancel has to come first: it keeps the lines, so Redo still has something to ask about.
        // With OK first, the second question would never appear.
        test.messages.answers = { MessageAnswer::Cancel };
        ASSERT_TRUE(test.grid.Undo());
        test.messages.answers = { MessageAnswer::Ok };
        ASSERT_TRUE(test.grid.Redo());
        if (!edit.asksAboutResults) {
            EXPECT_TRUE(test.messages.shown.empty());
            EXPECT_EQ(test.results.lines.size(), 1U);
            continue;
        }
        // A fill asks in a warning box, a load in an information box; Cancel keeps the lines, OK drops them,
        // and the map changes after either answer.
        const MessageKind kind = edit.name == "Load" ? MessageKind::Information : MessageKind::Warning;
        // The kind hangs on the entry's name, so renaming "Load" in the table would make this
        // expect a warning box.
        const RecordedMessage question { kind, std::string(kDropQuestion), MessageButtons::OkCancel };
        EXPECT_EQ(test.messages.shown, (std::vector<RecordedMessage> { question, question }));
        EXPECT_TRUE(test.results.lines.empty());
        EXPECT_FALSE(test.grid.CanRedo());
    }
}

TEST(TesselGridHistory, AnEditStepJoinsTheEditsMadeWhileItLives)
{
    TestMap test;
    const MapState before(test.grid);
    {
        // The step needs a name: an unnamed temporary would end with its own statement, and the
        // three edits would be recorded apart. Leaving the block closes it before the count is
        // read.
        const TTesselGrid::EditStep step(test.grid);
        ASSERT_TRUE(test.grid.ApplySetList("0-3", '1').ok());
        ASSERT_TRUE(test.grid.ApplySetList("4", '0').ok());
        ASSERT_TRUE(test.grid.ApplySetList("5", '*').ok());
    }
    EXPECT_EQ(test.grid.History().undoCount(), 1U);
    test.grid.Undo();
    EXPECT_EQ(MapState(test.grid), before);
}

TEST(TesselGridHistory, EditsThatChangeNothingAreNoSteps)
{
    TestMap test;
    test.fill("1");
    test.grid.FillCard("1");
    test.grid.SetVariableCount(4);
    test.grid.WriteCells({});
    EXPECT_FALSE(test.grid.ApplySetList("0,x", '1').ok());
    EXPECT_FALSE(test.grid.FillFromExpression("X1 + (X2").ok());
    EXPECT_FALSE(test.grid.MoveColumn(2, 2));
    // The old and new texts are equal, so there is nothing to undo.
    test.grid.CommitTypedCell(1, 1, "1", "1");
    EXPECT_FALSE(test.grid.LoadMapFileBytes("not a map file", "bad.tsm").ok());
    // One check serves the whole series: a step left by any call above fails it, without telling
    // which call.
    EXPECT_FALSE(test.grid.CanUndo());
    EXPECT_FALSE(test.grid.Undo());
    EXPECT_FALSE(test.grid.Redo());
}

TEST(TesselGridHistory, KeepsAtLeastAHundredStepsAndANewEditEndsTheRedoSteps)
{
    TestMap test;
    const MapState empty(test.grid);
    const int edits = 150;
    // The column moves on with each k and the row after every four, so k = 16 returns to cell 1/1
    // and replaces "0" with "16". Since k never repeats, each commit changes its cell and counts
    // as a step.
    for (int k = 0; k < edits; ++k)
        test.grid.CommitTypedCell(
            1 + k % 4, 1 + k / 4 % 4, std::to_string(k), test.grid.Cells(1 + k % 4, 1 + k / 4 % 4));
    const MapState last(test.grid);
    int undone = 0;
    while (test.grid.Undo())
        ++undone;
    EXPECT_EQ(undone, edits);
    EXPECT_EQ(MapState(test.grid), empty);
    while (test.grid.Redo()) { }
    EXPECT_EQ(MapState(test.grid), last);

    test.grid.Undo();
    test.grid.Undo();
    EXPECT_EQ(test.grid.History().redoCount(), 2U);
    test.grid.FillCard("0");
    EXPECT_FALSE(test.grid.CanRedo());
    // Of 150 steps two were undone, leaving 148; the fill adds one, which makes 149.
    EXPECT_EQ(test.grid.History().undoCount(), std::size_t(edits - 1));
}

TEST(TesselGridHistory, TheOldestStepsGoPastTheDepth)
{
    MapHistory history;
    // countBefore serves as a serial number here. Five steps too many are recorded, so numbers 0
    // to 4 must drop out and 5 becomes the oldest.
    for (std::size_t k = 0; k < MapHistory::kDepth + 5; ++k) {
        MapStep step;
        step.countBefore = static_cast<int>(k);
        history.record(step);
    }
    EXPECT_EQ(history.undoCount(), MapHistory::kDepth);
    // Starts at 1 to leave exactly one step not undone, the oldest, for nextUndo() to return.
    for (std::size_t k = 1; k < MapHistory::kDepth; ++k)
        history.markUndone();
    EXPECT_EQ(history.nextUndo().countBefore, 5);
}

} // namespace
} // namespace tessel::testing
