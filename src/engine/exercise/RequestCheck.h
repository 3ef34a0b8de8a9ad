// Whether a function meets what a request asks of its minimum, decided on the exact analysis: the terms of a
// proven minimum, every minimum cover (for a unique minimum, several, or a group every cover must have), the
// cyclic core of the prime chart, and the minimum once more with every "*" read as the other value. The cheap
// questions go first, so that most functions that miss are turned away after one minimum.
#pragma once

#include "engine/common/GlueInput.h"
#include "engine/exact/ExactMinimum.h"
#include "engine/exercise/RandomRequest.h"
#include "map/Cube.h"
#include "map/MapShape.h"

#include <functional>

namespace tessel {

/// Whether \a cube, a group of a map of \a shape, wraps around the map's left and right edges or its top and
/// bottom ones: it holds the first and the last column (or row) but not all of them, so its loop is drawn open at
/// those edges.
bool wrapsAroundEdge(const Cube& cube, const MapShape& shape);

/// Whether \a cube takes the map's four corners: it wraps around both pairs of edges.
bool takesFourCorners(const Cube& cube, const MapShape& shape);

/// The first wish of a request that a function misses.
enum class MissedWish {
    None, ///< it meets them all
    Unproven, ///< a search stopped at its limit, so what is asked cannot be shown
    Terms,
    Covers,
    Wrap,
    Corners,
    Cyclic,
    DontCares,
};

/// The first wish of \a request about the minimum that \a map misses; its shares of cells are not looked at.
/// \a shouldStop, when given, is asked by the searches as ExactOptions::shouldStop is.
MissedWish missedWish(const GlueInput& map, const RandomRequest& request, const std::function<bool()>& shouldStop = {});

/// Minimum covers listed, at most, to tell whether every one of them has a group that wraps or takes the corners;
/// a function with more misses that wish, as it cannot be shown to need one.
inline constexpr int kCoversLookedAt = 64;

} // namespace tessel
