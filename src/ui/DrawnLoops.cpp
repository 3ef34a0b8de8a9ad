/*
 * Keeps the drawn loops and the selection as one State value, with stacks of earlier and undone
 * states beside it. An edit copies the current state, alters the copy and hands it to change(),
 * which, if the copy differs, files the old state for undo and drops the redo stack. Undo and Redo
 * move whole states between the stacks, so the selection stored with a state returns with it.
 */
#include "ui/DrawnLoops.h"

#include <utility>

namespace tessel::ui {

void DrawnLoops::AddLoop(const QRect& block)
{
    State next = m_state;
    next.loops.push_back({ { block } });
    next.selected = static_cast<int>(next.loops.size()) - 1;
    change(std::move(next));
}

void DrawnLoops::AddBlock(const QRect& block)
{
    if (m_state.selected < 0)
        return AddLoop(block);
    State next = m_state;
    next.loops[static_cast<std::size_t>(next.selected)].blocks.push_back(block);
    change(std::move(next));
}

void DrawnLoops::Select(int index)
{
    // A selection is no change of the loops: undo passes it by.
    m_state.selected = index >= 0 && index < static_cast<int>(m_state.loops.size()) ? index : -1;
}

bool DrawnLoops::RemoveSelected()
{
    if (m_state.selected < 0)
        return false;
    State next = m_state;
    next.loops.erase(next.loops.begin() + next.selected);
    next.selected = -1;
    change(std::move(next));
    return true;
}

void DrawnLoops::Clear()
{
    change({});
}

int DrawnLoops::LoopAt(int col, int row) const
{
    for (int i = static_cast<int>(m_state.loops.size()) - 1; i >= 0; --i) {
        for (const QRect& block : m_state.loops[static_cast<std::size_t>(i)].blocks)
            if (block.contains(col, row))
                return i;
    }
    return -1;
}

CellSet DrawnLoops::CellsOf(int index, const MapShape& shape) const
{
    CellSet cells;
    // at() throws for an index outside the loops, -1 included. Cells of a block that lie outside
    // the map's columns and rows are left out.
    for (const QRect& block : m_state.loops.at(static_cast<std::size_t>(index)).blocks) {
        for (int col = block.left(); col <= block.right(); ++col)
            for (int row = block.top(); row <= block.bottom(); ++row)
                if (col >= 1 && row >= 1 && col <= shape.width() && row <= shape.height())
                    cells.set(shape.setNumber(col, row));
    }
    return cells;
}

bool DrawnLoops::Undo()
{
    if (m_undo.empty())
        return false;
    m_redo.push_back(std::move(m_state));
    m_state = std::move(m_undo.back());
    m_undo.pop_back();
    return true;
}

bool DrawnLoops::Redo()
{
    if (m_redo.empty())
        return false;
    m_undo.push_back(std::move(m_state));
    m_state = std::move(m_redo.back());
    m_redo.pop_back();
    return true;
}

void DrawnLoops::change(State next)
{
    // Clear on an empty state ends here, so it adds no undo step and keeps the redo stack.
    if (next == m_state)
        return;
    m_undo.push_back(std::move(m_state));
    m_state = std::move(next);
    m_redo.clear();
}

} // namespace tessel::ui
