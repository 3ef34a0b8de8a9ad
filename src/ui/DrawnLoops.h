// The loops a user draws on the map to have them judged: each a set of blocks of data cells (a block per drag, so
// that groups across the map's edges and the four corners can be drawn), one of them selected. Every change of the
// loops is one step that undo takes back; selecting one is not.
#pragma once

#include "map/CellSet.h"
#include "map/MapShape.h"

#include <QRect>

#include <vector>

namespace tessel::ui {

class DrawnLoops {
public:
    struct Loop {
        std::vector<QRect> blocks; ///< in data columns and rows, from 1

        friend bool operator==(const Loop&, const Loop&) = default;
    };

    const std::vector<Loop>& Loops() const { return m_state.loops; }
    int Selected() const { return m_state.selected; }
    bool Empty() const { return m_state.loops.empty(); }

    /// A new loop of \a block, selected.
    void AddLoop(const QRect& block);
    /// \a block joins the selected loop; a new loop when none is selected.
    void AddBlock(const QRect& block);
    void Select(int index);
    /// Removes the selected loop; false when none is selected.
    bool RemoveSelected();
    void Clear();
    /// The last loop that holds data cell (col, row), or -1.
    int LoopAt(int col, int row) const;
    /// The cells of loop \a index, by set number, on a map of \a shape.
    CellSet CellsOf(int index, const MapShape& shape) const;

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    bool Undo();
    bool Redo();

private:
    struct State {
        std::vector<Loop> loops;
        int selected = -1;

        friend bool operator==(const State&, const State&) = default;
    };
    /// Makes \a next the state, as one step of the history, when it differs.
    void change(State next);

    State m_state;
    std::vector<State> m_undo;
    std::vector<State> m_redo;
};

} // namespace tessel::ui
