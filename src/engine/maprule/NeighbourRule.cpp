/*
 * Turns a positional rule for one axis into candidate lists for each cell of every map size, then
 * flattens those lists into the offers that the pair scan reads. Positions become set numbers, and
 * the one bit in which a candidate differs is recorded both by cell and by bit. Flattening looks
 * up the lists of other cells, so it needs all lists of the map filled first.
 */
#include "engine/maprule/NeighbourRule.h"

#include "engine/maprule/GlueCubes.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace tessel {

namespace {

/// Position of \a pos inside its block of kBlockSize, from 1.
int blockPosition(int pos)
{
    // The last position of a block stays 4 instead of becoming 0: 4 gives 4, 5 gives 1.
    while (pos > kBlockSize)
        pos -= kBlockSize;
    return pos;
}

void appendIfInside(std::vector<int>& out, int pos, int length)
{
    if (pos >= 1 && pos <= length)
        out.push_back(pos);
}

/// Lists, in scan order, the offers of the candidate lists at which the pair scan meets a pair first.
void listPairOffers(const MapShape& shape, NeighbourTable& table)
{
    std::array<int, 256> visited {}; // position of each cell in the scan order
    int order = 0;
    for (int c = 1; c <= shape.width(); ++c) {
        for (int r = 1; r <= shape.height(); ++r) {
            const int m = shape.setNumber(c, r);
            table.scanOrder[order] = static_cast<std::uint8_t>(m);
            visited[m] = order++;
        }
    }
    auto offers = [&](int from, int to) {
        const auto& list = table.candidates[from];
        return std::find(list.begin(), list.end(), to) != list.end();
    };
    for (int s = 0; s < shape.cellCount(); ++s) {
        const int m = table.scanOrder[s];
        const auto& list = table.candidates[m];
        for (std::size_t j = 0; j < list.size(); ++j) {
            const int other = list[j];
            // The rule is not symmetric: on an axis of 8, position 1 offers 4, but 4 offers only 3
            // and 5. An earlier visit alone therefore does not show that the pair was already
            // offered.
            const bool offeredBefore = visited[other] < visited[m] && offers(other, m);
            // Only the first copy in a list counts; a second offer of the pair would make the pair
            // scan set the same cube key twice, which setNew asserts against.
            const bool repeated = std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(j), other)
                != list.begin() + static_cast<std::ptrdiff_t>(j);
            if (offeredBefore || repeated)
                continue;
            const unsigned freeBit = static_cast<unsigned>(m ^ other);
            // With flips 0111 and 0101 and free bit 0001, bit 0100 remains, which spreads to digit
            // 16.
            const unsigned offered = kDigits[table.flips[m] & table.flips[other] & ~freeBit];
            table.pairOffers.push_back({ static_cast<std::uint8_t>(other), static_cast<std::uint8_t>(freeBit),
                static_cast<std::uint16_t>(cubeKey(freeBit, static_cast<unsigned>(m) & ~freeBit)),
                static_cast<std::uint16_t>(offered) });
        }
        table.offerStarts[s + 1] = static_cast<std::uint16_t>(table.pairOffers.size());
    }
}

NeighbourTable buildTable(int variableCount)
{
    const MapShape shape { variableCount };
    NeighbourTable table;
    for (int c = 1; c <= shape.width(); ++c) {
        for (int r = 1; r <= shape.height(); ++r) {
            const int m = shape.setNumber(c, r);
            auto& list = table.candidates[m];
            for (int col : forwardCandidates(c, shape.width()))
                list.push_back(static_cast<std::uint8_t>(shape.setNumber(col, r)));
            for (int col : backwardCandidates(c, shape.width()))
                list.push_back(static_cast<std::uint8_t>(shape.setNumber(col, r)));
            // Up precedes Down, the reverse of the horizontal order; this sequence carries through
            // to the order of the stored pairs.
            for (int row : backwardCandidates(r, shape.height()))
                list.push_back(static_cast<std::uint8_t>(shape.setNumber(c, row)));
            for (int row : forwardCandidates(r, shape.height()))
                list.push_back(static_cast<std::uint8_t>(shape.setNumber(c, row)));
            for (int candidate : list) {
                const unsigned diff = static_cast<unsigned>(candidate ^ m);
                assert(std::popcount(diff) == 1);
                table.flips[m] |= static_cast<std::uint8_t>(diff);
                table.flipOffered[std::countr_zero(diff)].set(m);
            }
        }
    }
    listPairOffers(shape, table);
    return table;
}

} // namespace

std::vector<int> forwardCandidates(int pos, int length)
{
    std::vector<int> out;
    if (blockPosition(pos) == 1) {
        // The steps run 1, 3, 7: on an axis of 8, position 1 yields 2, 4 and 8, and position 5
        // yields 6 and 8.
        for (int step = 1; pos + step <= length; step = 2 * step + 1)
            out.push_back(pos + step);
    } else {
        appendIfInside(out, pos + 1, length);
        // The mirror position can equal the next one: position 2 of 4 gets 3 twice.
        appendIfInside(out, length - pos + 1, length);
    }
    return out;
}

std::vector<int> backwardCandidates(int pos, int length)
{
    std::vector<int> out;
    appendIfInside(out, pos - 1, length);
    appendIfInside(out, length - pos + 1, length);
    return out;
}

const NeighbourTable& neighbourTable(int variableCount)
{
    assert(MapShape::isValidCount(variableCount));
    // The first call builds the tables of all sizes; later calls only index them, so the returned
    // reference stays valid.
    static const auto tables = [] {
        std::array<NeighbourTable, MapShape::kMaxVariables + 1> all;
        for (int n = MapShape::kMinVariables; n <= MapShape::kMaxVariables; ++n)
            all[n] = buildTable(n);
        return all;
    }();
    return tables[variableCount];
}

} // namespace tessel
