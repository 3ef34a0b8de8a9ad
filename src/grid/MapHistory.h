// The undo history of the map: each step holds what one edit changed (cells,
// variable count, names, the loaded-file mark), before and after, so that the
// edit can be taken back and made again. Only the changes are kept, so a
// history of many steps costs little more than the cells that were edited.
#pragma once

#include "map/UserPort.h"
#include "map/VarNames.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tessel {

/// The whole editable state of a map at one moment, as a step is computed from.
struct StoredMap {
    int variableCount = 0;
    std::vector<std::string> cells; ///< the map's cell store, by store index
    VarNames names;
    std::uint8_t fileLoaded = 0;
};

/// One cell of the store that an edit changed.
struct CellChange {
    int index = 0; ///< store index
    std::string before;
    std::string after;

    friend bool operator==(const CellChange&, const CellChange&) = default;
};

/// What one edit changed. Taking it back writes every "before", making it again every "after".
struct MapStep {
    int countBefore = 0;
    int countAfter = 0;
    std::vector<CellChange> cells; ///< in store order
    std::optional<VarNames> namesBefore; ///< set only when the names changed
    std::optional<VarNames> namesAfter;
    std::uint8_t fileLoadedBefore = 0;
    std::uint8_t fileLoadedAfter = 0;
    /// The edit offered to drop the result lines, in a box of this kind; undoing or redoing it offers the same.
    std::optional<MessageKind> resultsQuestion;

    /// Nothing changed: such an edit is no step of the history.
    bool empty() const
    {
        return countBefore == countAfter && cells.empty() && !namesBefore && fileLoadedBefore == fileLoadedAfter;
    }
};

/// The changes from \a before to \a after; both stores must have the same size.
MapStep stepBetween(const StoredMap& before, const StoredMap& after);

/// Steps that can be undone, newest last, and the steps undone that can be made again.
class MapHistory {
public:
    /// Steps kept; the oldest go first.
    static constexpr std::size_t kDepth = 200;

    /// Adds a step done just now; the steps that could be redone are gone.
    void record(MapStep step);
    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }
    std::size_t undoCount() const { return m_done; }
    std::size_t redoCount() const { return m_steps.size() - m_done; }
    /// The step the next undo takes back, and the step the next redo makes again; only when there is one.
    const MapStep& nextUndo() const;
    const MapStep& nextRedo() const;
    /// Moves past the step just undone or redone.
    void markUndone();
    void markRedone();
    void clear();

private:
    std::deque<MapStep> m_steps;
    std::size_t m_done = 0; ///< the steps before this index are done, those from it on undone
};

} // namespace tessel
