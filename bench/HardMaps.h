// The kinds of 8-variable maps the exact analysis is timed on: seeded dense random maps, the symmetric
// functions, and the slowest maps a search over both (and over their mutations) has found, stored as hex.
#pragma once

#include "engine/exact/ExactMinimum.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel::bench {

/// The "1" cells and the "*" cells of a map, each as 64 hex digits: digit i holds cells 4i to 4i + 3, the
/// lowest cell in its lowest bit.
struct HexMap {
    std::string_view name;
    std::string_view ones;
    std::string_view dontCares;
};

/// An 8-variable map for the exact analysis, its "1" cells as targets and every other cell "0" or "*".
GlueInput mapOf(const CellSet& ones, const CellSet& dontCares);
/// The map of a stored one; nothing when a plane is not 64 hex digits.
std::optional<GlueInput> mapOf(std::string_view ones, std::string_view dontCares);

/// The dense range the slowest maps come from: 70 to 95 % "1" and up to 20 % "*".
struct DenseRange {
    double leastOnes = 0.70;
    double mostOnes = 0.95;
    double mostDontCares = 0.20;
};

/// A seeded map of the dense range: its shares of "1" and "*" are drawn first, then each cell.
GlueInput denseRandomMap(unsigned seed, const DenseRange& range = {});

/// A seeded map with \a ones "1" and \a dontCares "*" of its cells on average.
GlueInput randomMap(unsigned seed, double ones, double dontCares);

/// The symmetric function whose "1" cells are those with a number of true variables in \a weights (bit k
/// for k true variables, 0 to 8): 512 of them.
GlueInput symmetricMap(unsigned weights);
constexpr unsigned kSymmetricMaps = 512;

/// The slowest maps found so far by tessel_hard_maps, in the order bench/StoredHardMaps.cpp explains.
const std::vector<HexMap>& storedHardMaps();

/// Time on a steady clock in milliseconds: what a user waits, the searches that run beside the calling thread
/// included.
double wallMilliseconds();

} // namespace tessel::bench
