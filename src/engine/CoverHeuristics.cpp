/*
 * Finds good, not necessarily cheapest, covers of table rows by columns. Both methods repeatedly
 * take the column that covers the most open rows for its cost. The first starts from nothing over
 * the whole table; the second completes a partial cover, starting from the columns with negative
 * reduced cost and dropping redundant ones at the end.
 */
#include "engine/CoverHeuristics.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace tessel {

namespace {

/// The greedy cover compares rows covered per cost in fixed point: fine enough to tell every cost apart.
constexpr long kGreedyScoreScale = 100000;

} // namespace

Cover greedyCover(const PrimeTable& table, const CellSet& rows)
{
    CellSet open = rows;
    Cover cover;
    while (open.any()) {
        int pick = -1;
        long bestScore = -1;
        for (int c = 0; c < table.columnCount(); ++c) {
            const long gain = (table.covers[c] & open).count();
            // 3 open rows at cost 4 score 75000 and 2 at cost 3 score 66666, so the first column
            // wins; on equal scores the lower column number stays. Costs must be above zero.
            const long score = gain * kGreedyScoreScale / table.cost[c];
            if (gain > 0 && score > bestScore) {
                bestScore = score;
                pick = c;
            }
        }
        // The caller may ask only for rows that some column covers; otherwise no column gains and
        // there is nothing to pick.
        assert(pick >= 0);
        open = open & ~table.covers[pick];
        cover.columns.push_back(pick);
        cover.cost += table.cost[pick];
    }
    return cover;
}

std::optional<Cover> lagrangianCover(const PrimeTable& table, const PartialCover& part,
                                     const std::vector<double>& reduced)
{
    std::vector<int> added;
    CellSet open = part.active;
    part.available.forEach([&](int c) {
        // These columns are taken together even where their rows overlap; the last pass removes
        // those that turn out to be needless.
        if (reduced[c] < 0) {
            added.push_back(c);
            open = open & ~table.covers[c];
        }
    });
    while (open.any()) {
        int pick = -1;
        long pickGain = 0;
        part.available.forEach([&](int c) {
            const long gain = (table.covers[c] & open).count();
            // Compares gain per cost by cross-multiplying, without a division: 3 rows at cost 4
            // beat 2 rows at cost 3, as 9 is more than 8.
            if (gain > 0 && (pick < 0 || gain * table.cost[pick] > pickGain * table.cost[c])) {
                pick = c;
                pickGain = gain;
            }
        });
        // Some open row has no available column left, so this partial cover cannot be completed.
        if (pick < 0)
            return std::nullopt;
        added.push_back(pick);
        open = open & ~table.covers[pick];
    }
    // Dearest first, so that where two columns could each replace the other, the costlier one is
    // dropped.
    std::sort(added.begin(), added.end(), [&](int a, int b) { return table.cost[a] > table.cost[b]; });
    std::array<int, CellSet::kCapacity> coverCount {};
    for (int c : added)
        (table.covers[c] & part.active).forEach([&](int r) { ++coverCount[r]; });
    Cover cover {part.chosen, part.cost};
    for (int c : added) {
        const CellSet rows = table.covers[c] & part.active;
        bool redundant = true;
        // A column is redundant when each of its active rows is covered at least twice. The counts
        // fall as soon as it is dropped, so the next column is judged by what remains and no row
        // loses its last cover.
        rows.forEach([&](int r) { redundant = redundant && coverCount[r] > 1; });
        if (redundant) {
            rows.forEach([&](int r) { --coverCount[r]; });
        } else {
            cover.columns.push_back(c);
            cover.cost += table.cost[c];
        }
    }
    return cover;
}

} // namespace tessel
