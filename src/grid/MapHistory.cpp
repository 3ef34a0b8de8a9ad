/*
 * Keeps the changes of a map as steps for undo and redo. The steps before m_done are in effect and
 * those from it on are undone. A caller reads nextUndo or nextRedo, then moves m_done with the
 * matching mark call.
 */
#include "grid/MapHistory.h"

#include <cassert>

namespace tessel {

MapStep stepBetween(const StoredMap& before, const StoredMap& after)
{
    // The loop reads both maps by one index, so their cell lists must be equally long even when
    // the variable counts differ.
    assert(before.cells.size() == after.cells.size());
    MapStep step;
    step.countBefore = before.variableCount;
    step.countAfter = after.variableCount;
    for (std::size_t i = 0; i < before.cells.size(); ++i) {
        if (before.cells[i] != after.cells[i])
            step.cells.push_back({ static_cast<int>(i), before.cells[i], after.cells[i] });
    }
    if (before.names != after.names) {
        step.namesBefore = before.names;
        step.namesAfter = after.names;
    }
    step.fileLoadedBefore = before.fileLoaded;
    step.fileLoadedAfter = after.fileLoaded;
    return step;
}

void MapHistory::record(MapStep step)
{
    // A new step discards the undone ones: with five steps and m_done at 3, the last two go.
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_done), m_steps.end());
    m_steps.push_back(std::move(step));
    if (m_steps.size() > kDepth)
        m_steps.pop_front();
    m_done = m_steps.size();
}

const MapStep& MapHistory::nextUndo() const
{
    assert(canUndo());
    return m_steps[m_done - 1];
}

const MapStep& MapHistory::nextRedo() const
{
    assert(canRedo());
    return m_steps[m_done];
}

void MapHistory::markUndone()
{
    assert(canUndo());
    --m_done;
}

void MapHistory::markRedone()
{
    assert(canRedo());
    ++m_done;
}

void MapHistory::clear()
{
    m_steps.clear();
    m_done = 0;
}

} // namespace tessel
