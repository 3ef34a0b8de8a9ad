/*
 * Builds the 8-variable inputs that get timed and reads the clock for it. Each builder ends in the
 * CellSet form of mapOf, which splits the cells into targets, don't-cares and opposites.
 */
#include "HardMaps.h"

#include "map/HexText.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <random>

namespace tessel::bench {

namespace {

constexpr int kCells = 256;

} // namespace

GlueInput mapOf(const CellSet& ones, const CellSet& dontCares)
{
    // A cell set in both planes counts as "1", so the three sets never overlap.
    GlueInput in { MapShape { 8 }, gmDNF, ones, dontCares & ~ones, {} };
    in.opposites = ~(in.targets | in.dontCares);
    return in;
}

std::optional<GlueInput> mapOf(std::string_view ones, std::string_view dontCares)
{
    const std::optional<CellSet> o = cellsFromHex(ones);
    const std::optional<CellSet> d = cellsFromHex(dontCares);
    if (!o || !d)
        return std::nullopt;
    return mapOf(*o, *d);
}

GlueInput randomMap(unsigned seed, double ones, double dontCares)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    CellSet o, d;
    for (int m = 0; m < kCells; ++m) {
        // One draw settles the cell: with shares 0.8 and 0.15, x below 0.15 gives "*", below 0.95
        // "1", otherwise "0".
        const double x = u(rng);
        if (x < dontCares)
            d.set(m);
        else if (x < dontCares + ones)
            o.set(m);
    }
    return mapOf(o, d);
}

GlueInput denseRandomMap(unsigned seed, const DenseRange& range)
{
    std::mt19937 rng(seed);
    const double ones = std::uniform_real_distribution<double>(range.leastOnes, range.mostOnes)(rng);
    // Capped so that both shares fit in 1: 0.9 ones leave at most 0.1 for "*".
    const double dontCares
        = std::uniform_real_distribution<double>(0.0, std::min(range.mostDontCares, 1.0 - ones))(rng);
    return randomMap(static_cast<unsigned>(rng()), ones, dontCares);
}

GlueInput symmetricMap(unsigned weights)
{
    CellSet ones;
    // Weights 2 picks the eight cells with one bit set; bits above 8 have no effect.
    for (int m = 0; m < kCells; ++m)
        if (weights & (1U << std::popcount(static_cast<unsigned>(m))))
            ones.set(m);
    return mapOf(ones, {});
}

double wallMilliseconds()
{
    // The clock's epoch is arbitrary, so only differences between two calls mean anything.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace tessel::bench
