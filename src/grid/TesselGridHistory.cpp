// The map grid's undo history: each edit member opens an EditStep, which
// compares the map before and after and records what changed; Undo and Redo
// write one side of a recorded step back.
#include "grid/TesselGrid.h"

namespace tessel {

TTesselGrid::EditStep::EditStep(TTesselGrid& grid)
    : m_grid(grid)
{
    // The count is 0 only for the outermost step, which alone takes the snapshot; steps opened
    // inside it just raise the count.
    if (m_grid.m_openSteps++ > 0)
        return;
    m_grid.m_stepStart = m_grid.storedMap();
    m_grid.m_stepQuestion.reset();
}

TTesselGrid::EditStep::~EditStep()
{
    // Inner steps end here, so nested edits become a single undo step, recorded when the count
    // returns to 0.
    if (--m_grid.m_openSteps > 0)
        return;
    MapStep step = stepBetween(m_grid.m_stepStart, m_grid.storedMap());
    // Kept with the step so that replayStep can put the same question again.
    step.resultsQuestion = m_grid.m_stepQuestion;
    m_grid.m_stepStart = {};
    if (!step.empty())
        m_grid.m_history.record(std::move(step));
}

StoredMap TTesselGrid::storedMap() const
{
    return { m_shape.variableCount, std::vector<std::string>(m_cells.begin(), m_cells.end()), m_varNames, FileLoaded };
}

void TTesselGrid::CommitTypedCell(int col, int row, std::string_view text, std::string_view before)
{
    // Put back before the step opens, so that its snapshot holds the earlier text and undo returns
    // to it.
    SetCell(col, row, before);
    const EditStep step(*this);
    SetCell(col, row, text);
    Repaint();
}

bool TTesselGrid::Undo()
{
    return replayStep(false);
}

bool TTesselGrid::Redo()
{
    return replayStep(true);
}

bool TTesselGrid::replayStep(bool forward)
{
    if (forward ? !m_history.canRedo() : !m_history.canUndo())
        return false;
    const MapStep& step = forward ? m_history.nextRedo() : m_history.nextUndo();
    if (step.resultsQuestion)
        AskToDropResults(*step.resultsQuestion);
    reshape(forward ? step.countAfter : step.countBefore);
    // Cells are written directly, with no EditStep open, so a replay records no step of its own.
    for (const CellChange& change : step.cells)
        m_cells[static_cast<std::size_t>(change.index)] = forward ? change.after : change.before;
    // namesBefore answers for both sides: a step that has it must have namesAfter too.
    if (step.namesBefore)
        m_varNames = forward ? *step.namesAfter : *step.namesBefore;
    FileLoaded = forward ? step.fileLoadedAfter : step.fileLoadedBefore;
    // Marked last, once nothing more is read from the step.
    if (forward)
        m_history.markRedone();
    else
        m_history.markUndone();
    Repaint();
    return true;
}

} // namespace tessel
