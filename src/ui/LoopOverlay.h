// The loops of the result terms over the map view: where each piece lies in
// the view's coordinates, and their drawing, clipped to the data cells, with
// the selected term above the others and outlined thicker; their colours in
// the look the windows are drawn in, and their line styles while those are on.
#pragma once

#include "grid/TesselGrid.h"
#include "ui/GridGeometry.h"
#include "ui/MapMarks.h"

#include "picture/LoopLineStyle.h"

#include <QColor>
#include <QIcon>
#include <QRectF>

#include <vector>

class QPainter;

namespace tessel::ui {

/// One term's loop as the view draws it.
struct ShownLoop {
    int term = 0; ///< result term, from 0
    QColor colour;
    LoopLineStyle style = LoopLineStyle::Solid;
    std::vector<QRectF> pieces; ///< outlines in view coordinates, before clipping
};

/// The colour of the loop of result term \a term (from 0), as the map draws it and a result line's swatch shows
/// it: the colour of the look the windows are drawn in now.
QColor loopColourOf(int term);

/// The swatch of the loop of result term \a term beside its line: a square of its colour, or with \a styled a
/// short stretch of its outline in its line style; sharp at one and two device pixels per pixel.
QIcon loopSwatch(int term, bool styled);
/// The size of loopSwatch's pictures.
QSize loopSwatchSize(bool styled);

/// The loops of the last analysis of \a grid on a view laid out by \a geometry, each in its line style when
/// \a styled; none when the analysis ran on a map of another shape.
std::vector<ShownLoop> shownLoops(const TTesselGrid& grid, const GridGeometry& geometry, bool styled);

/// The data cells of a map of \a shape in view coordinates, as far as they are in view: what loops are
/// clipped to.
QRect dataCellArea(const MapShape& shape, const GridGeometry& geometry);

/// What of the loops paintLoops draws: the light fills go under a highlighted term's opaque fill, which
/// keeps its colour, and the outlines over it.
enum class LoopLayer { Fills, Outlines };

/// Draws one layer of \a loops, clipped to \a clip; the loop of \a selectedTerm (none when -1) goes last,
/// its outline thicker.
void paintLoops(
    QPainter& painter, const std::vector<ShownLoop>& loops, int selectedTerm, const QRect& clip, LoopLayer layer);

/// Draws \a loops of the teaching marks, clipped to \a clip: solid ones lightly filled like the result loops
/// (with \a styled, loop k in line style k), dashed ones only outlined; the selected ones last and thicker.
void paintMarkedLoops(QPainter& painter, const std::vector<MarkedLoop>& loops, const GridGeometry& geometry,
    const QRect& clip, bool styled = false);

/// The cross on a cell where an answer differs from the map.
inline const QColor kCrossColour { 0xD5, 0x5E, 0x00 };
inline constexpr double kCrossStroke = 2.5;
inline constexpr double kCrossInset = 4;
/// The ring around a cell that a finding points at.
inline constexpr double kPointerStroke = 2.5;

} // namespace tessel::ui
