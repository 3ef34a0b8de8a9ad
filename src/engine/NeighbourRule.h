// The neighbour rule of the gluing: which cells a cell is offered as
// candidate partners, and in which order. The rule works on column and row
// positions; every candidate differs from its cell in exactly one variable.
#pragma once

#include "map/MapShape.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tessel {

/// Width of the blocks of the rule: the first position of a block offers 2^k - 1 steps to the right.
constexpr int kBlockSize = 4;

/// Candidate positions on one axis of \a length positions, for position \a pos (1-based):
/// the forward candidates (Right or Down), then the backward ones (Left or Up).
/// Positions outside 1..length are left out; repeats are kept.
std::vector<int> forwardCandidates(int pos, int length);
std::vector<int> backwardCandidates(int pos, int length);

/// The rule for every cell of one map shape, by set number.
struct NeighbourTable {
    /// Candidate set numbers of each cell in rule order: Right, Left, Up, Down.
    std::array<std::vector<std::uint8_t>, 256> candidates;
    /// Bit v of flips[m] is set when the cell that differs from m in set-number bit v is a candidate of m.
    std::array<std::uint8_t, 256> flips {};
    /// Bit j of firstOffers[m] is set when candidate j of m is where the pair scan, visiting the map
    /// column by column, first meets the pair of m and that candidate (when both cells can join): no
    /// cell visited before offered it, and no earlier candidate of m is the same cell.
    std::array<std::uint16_t, 256> firstOffers {};
};

/// The table for n variables (2 to 8), built once and shared.
const NeighbourTable& neighbourTable(int variableCount);

} // namespace tessel
