#include "engine/exercise/RequestCheck.h"

#include "engine/teach/AnswerCheck.h"
#include "engine/teach/PrimeChart.h"

#include <algorithm>

namespace tessel {

namespace {

/// Whether the cube's positions on one axis of \a bits variables, given by its free and fixed bits there, hold the
/// first and the last position but not all. In the reflected Gray code the first position is 0...0 and the last
/// 10...0: both lie in the cube exactly when the axis's top bit is free and every fixed bit of the axis is 0; and
/// not every position does when some bit is fixed.
bool wrapsOnAxis(unsigned freeBits, unsigned fixedBits, int bits)
{
    if (bits < 2)
        return false;
    const unsigned all = (1U << bits) - 1;
    const unsigned top = 1U << (bits - 1);
    return (freeBits & top) && fixedBits == 0 && (freeBits & all) != all;
}

bool wrapsColumns(const Cube& cube, const MapShape& shape)
{
    const unsigned mask = (1U << shape.colVars()) - 1;
    return wrapsOnAxis(cube.freeMask & mask, cube.fixedValue & mask, shape.colVars());
}

bool wrapsRows(const Cube& cube, const MapShape& shape)
{
    const int shift = shape.colVars();
    const unsigned mask = (1U << shape.rowVars()) - 1;
    return wrapsOnAxis((cube.freeMask >> shift) & mask, (cube.fixedValue >> shift) & mask, shape.rowVars());
}

/// Whether every cover has a term for which \a has holds.
template <typename Has> bool everyCoverHas(const AllCovers& all, Has has)
{
    return std::all_of(all.covers.begin(), all.covers.end(),
        [&](const std::vector<Cube>& cover) { return std::any_of(cover.begin(), cover.end(), has); });
}

/// The map with every "*" read as the method's other value.
GlueInput withoutDontCares(GlueInput map)
{
    map.opposites |= map.dontCares;
    map.dontCares = {};
    return map;
}

} // namespace

bool wrapsAroundEdge(const Cube& cube, const MapShape& shape)
{
    return wrapsColumns(cube, shape) || wrapsRows(cube, shape);
}

bool takesFourCorners(const Cube& cube, const MapShape& shape)
{
    return wrapsColumns(cube, shape) && wrapsRows(cube, shape);
}

MissedWish missedWish(const GlueInput& map, const RandomRequest& request, const std::function<bool()>& shouldStop)
{
    ExactOptions options;
    options.shouldStop = shouldStop;
    const ExactResult minimum = exactMinimum(map, options);
    if (!minimum.proven)
        return MissedWish::Unproven;
    const int terms = static_cast<int>(minimum.terms.size());
    if (request.terms && (terms < request.terms->least || terms > request.terms->most))
        return MissedWish::Terms;

    const bool needsCovers = request.covers != CoverCount::Any || request.wrap || request.corners;
    if (needsCovers) {
        const bool everyCover = request.wrap || request.corners;
        const AllCovers all = allMinimumCovers(map, everyCover ? kCoversLookedAt : 2, options);
        if (!all.proven || !all.complete)
            return MissedWish::Unproven;
        // More covers than are looked at: that every one of them has the group cannot be shown.
        if (everyCover && all.more)
            return request.wrap ? MissedWish::Wrap : MissedWish::Corners;
        const bool several = all.covers.size() > 1 || all.more;
        if ((request.covers == CoverCount::Unique && several) || (request.covers == CoverCount::Several && !several))
            return MissedWish::Covers;
        const MapShape& shape = map.shape;
        if (request.wrap && !everyCoverHas(all, [&](const Cube& c) { return wrapsAroundEdge(c, shape); }))
            return MissedWish::Wrap;
        if (request.corners && !everyCoverHas(all, [&](const Cube& c) { return takesFourCorners(c, shape); }))
            return MissedWish::Corners;
    }

    if (request.cyclic && primeChart(map, minimum.terms).coreCells().empty())
        return MissedWish::Cyclic;

    if (request.dontCaresMatter) {
        const ExactResult strict = exactMinimum(withoutDontCares(map), options);
        if (!strict.proven)
            return MissedWish::Unproven;
        const int n = map.shape.variableCount;
        if (!(costOf(minimum, n) < costOf(strict, n)))
            return MissedWish::DontCares;
    }
    return MissedWish::None;
}

} // namespace tessel
