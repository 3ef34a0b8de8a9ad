// Where the loop of a result term is drawn on the map. A term's cells form one
// rectangle only when its rows and its columns each lie side by side; a term
// that wraps around an edge of the map, or whose rows or columns are apart in
// the Gray-code order, is drawn as several rectangular pieces. A piece that
// continues across the map's edge on the other side is open on that edge.
#pragma once

#include "map/MapShape.h"
#include "map/TermLists.h"
#include "picture/MapPalette.h"

#include <vector>

namespace tessel {

/// One rectangle of data cells of a term's loop.
struct LoopPiece {
    int firstCol = 0; ///< data columns and rows, from 1, both ends included
    int lastCol = 0;
    int firstRow = 0;
    int lastRow = 0;
    bool openLeft = false; ///< the loop goes on past the map's left edge, on its right edge
    bool openRight = false;
    bool openTop = false;
    bool openBottom = false;

    friend bool operator==(const LoopPiece&, const LoopPiece&) = default;
};

/// The pieces of the loop around \a term on a map of \a shape, by rows then columns; none for an empty term.
std::vector<LoopPiece> termLoopPieces(const MapShape& shape, const TTerm& term);

/// A rectangle in pixels, edges included.
struct LoopBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    friend bool operator==(const LoopBox&, const LoopBox&) = default;
};

/// How loops look wherever they are drawn: on the map, in its pictures.
inline constexpr double kLoopRadius = 7; ///< of the rounded corners
inline constexpr double kLoopStroke = 2; ///< outline width; the selected term's is twice that
inline constexpr double kLoopFillOpacity = 0.14; ///< light enough that the cell values stay readable
/// How far a loop goes past the map's edge on an open side: far enough that the edge cuts off its corners.
inline constexpr double kLoopOverhang = 2 * kLoopRadius;

/// The outline of \a piece of the loop of result term \a term, whose cells span \a cells. It lies inside
/// the cells by an inset that steps from term to term, so that loops around the same cells stay apart, and
/// on an open side it runs on past the cells (the map's edge, where it is clipped, then cuts it open).
LoopBox loopOutline(const LoopBox& cells, const LoopPiece& piece, int term);

} // namespace tessel
