// The neighbour rule of the gluing: which cells a cell is offered as
// candidate partners, and in which order. The rule works on column and row
// positions; every candidate differs from its cell in exactly one variable.
#pragma once

#include "map/CellSet.h"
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

/// A pair that the pair scan stores when both of its cells can join: the offer at which the scan, visiting
/// the map column by column, meets the pair first (no cell visited before offered it, and no earlier
/// candidate of the cell is the same cell).
struct PairOffer {
    std::uint8_t partner = 0; ///< set number of the candidate, the pair's second cell
    std::uint8_t freeBit = 0; ///< the set-number bit in which the two cells differ
    std::uint16_t key = 0; ///< the pair's cube key
    std::uint16_t offered = 0; ///< digits of the fixed variables whose flip the rule offers to both cells
};

/// The rule for every cell of one map shape, by set number.
struct NeighbourTable {
    /// Candidate set numbers of each cell in rule order: Right, Left, Up, Down.
    std::array<std::vector<std::uint8_t>, 256> candidates;
    /// Bit v of flips[m] is set when the cell that differs from m in set-number bit v is a candidate of m.
    std::array<std::uint8_t, 256> flips {};
    /// flipOffered[v]: the cells m to which the rule offers the cell that differs from m in set-number bit v.
    std::array<CellSet, 8> flipOffered {};
    /// The cells in the order of the pair scan: column by column, each column from its first row.
    std::array<std::uint8_t, 256> scanOrder {};
    /// The first offers of the cell at scan position s, in rule order, are
    /// pairOffers[offerStarts[s] .. offerStarts[s + 1]).
    std::vector<PairOffer> pairOffers;
    std::array<std::uint16_t, 257> offerStarts {};
};

/// The table for n variables (2 to 8), built once and shared.
const NeighbourTable& neighbourTable(int variableCount);

} // namespace tessel
