// What the teaching tools draw over the map beside the loops of the result terms: the loops of an answer being
// checked (dashed), of the user's own loops, of another minimum cover or of the other form; crosses on cells
// where an answer differs from the map; one cell pointed at by a finding. Marks belong to the map they were
// made for and are drawn only while the map on screen is that map.
#pragma once

#include "map/CellSet.h"
#include "map/Cube.h"
#include "map/MapSnapshot.h"
#include "picture/TermLoops.h"

#include <QColor>

#include <optional>
#include <vector>

namespace tessel::ui {

/// One loop of the marks, as rectangles of data cells.
struct MarkedLoop {
    std::vector<LoopPiece> pieces;
    QColor colour;
    bool dashed = false; ///< an answer's loop, told apart from the result loops
    bool selected = false; ///< drawn last, thicker
};

struct MapMarks {
    MapSnapshot map; ///< the map the marks are about
    std::vector<MarkedLoop> loops;
    CellSet crossed; ///< cells marked with a cross, by set number
    int pointedCell = -1; ///< a cell shown by a finding, by set number; -1 for none
    /// The result loops give way to these: another cover of the same map, or the other form, is shown.
    bool replacesResultLoops = false;
};

/// The loop around the cells of \a cube on a map of \a shape.
MarkedLoop cubeLoop(const MapShape& shape, const Cube& cube, const QColor& colour, bool dashed);

} // namespace tessel::ui
