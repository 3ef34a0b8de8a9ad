#include "engine/exact/CoverHeuristics.h"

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
            const long score = gain * kGreedyScoreScale / table.cost[c];
            if (gain > 0 && score > bestScore) {
                bestScore = score;
                pick = c;
            }
        }
        assert(pick >= 0);
        open = open & ~table.covers[pick];
        cover.columns.push_back(pick);
        cover.cost += table.cost[pick];
    }
    return cover;
}

std::optional<Cover> lagrangianCover(
    const PrimeTable& table, const PartialCover& part, const std::vector<double>& reduced)
{
    std::vector<int> added;
    CellSet open = part.active;
    part.available.forEach([&](int c) {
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
            if (gain > 0 && (pick < 0 || gain * table.cost[pick] > pickGain * table.cost[c])) {
                pick = c;
                pickGain = gain;
            }
        });
        if (pick < 0)
            return std::nullopt;
        added.push_back(pick);
        open = open & ~table.covers[pick];
    }
    std::sort(added.begin(), added.end(), [&](int a, int b) { return table.cost[a] > table.cost[b]; });
    std::array<int, CellSet::kCapacity> coverCount {};
    for (int c : added)
        (table.covers[c] & part.active).forEach([&](int r) { ++coverCount[r]; });
    Cover cover { part.chosen, part.cost };
    for (int c : added) {
        const CellSet rows = table.covers[c] & part.active;
        bool redundant = true;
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

namespace {

/// The rows a cover's primes hold exactly once and exactly twice.
struct Holdings {
    CellSet once;
    CellSet twice;

    Holdings(const PrimeTable& table, const std::vector<int>& columns)
    {
        CellSet atLeastOnce, atLeastTwice, atLeastThrice;
        for (int c : columns) {
            const CellSet& held = table.covers[c];
            atLeastThrice |= atLeastTwice & held;
            atLeastTwice |= atLeastOnce & held;
            atLeastOnce |= held;
        }
        once = atLeastOnce & ~atLeastTwice;
        twice = atLeastTwice & ~atLeastThrice;
    }

    /// The rows of \a rows that no prime of the cover holds but \a a and \a b (\a a == \a b for one prime).
    CellSet heldOnlyBy(const PrimeTable& table, const CellSet& rows, int a, int b) const
    {
        if (a == b)
            return rows & once & table.covers[a];
        return rows & ((once & (table.covers[a] | table.covers[b])) | (twice & table.covers[a] & table.covers[b]));
    }
};

/// Puts a cheaper prime, or pair, for the primes at \a a and \a b of \a columns that alone hold \a only; true
/// when it found one.
bool swapPair(const PrimeTable& table, const CellSet& only, std::vector<int>& columns, std::size_t a, std::size_t b)
{
    if (only.none())
        return false;
    const int budget = table.cost[columns[a]] + (a != b ? table.cost[columns[b]] : 0);
    bool swapped = false;
    table.primesOf[only.first()].forEach([&](int q1) {
        if (swapped || table.cost[q1] >= budget)
            return;
        const CellSet rest = only & ~table.covers[q1];
        if (a == b) {
            if (rest.none()) {
                columns[a] = q1;
                swapped = true;
            }
            return;
        }
        if (rest.none())
            return; // one prime for two: fewer terms, which a fixed count does not allow
        table.primesOf[rest.first()].forEach([&](int q2) {
            if (swapped || table.cost[q1] + table.cost[q2] >= budget || !rest.isSubsetOf(table.covers[q2]))
                return;
            columns[a] = q1;
            columns[b] = q2;
            swapped = true;
        });
    });
    return swapped;
}

} // namespace

Cover cheaperBySwaps(const PrimeTable& table, const CellSet& rows, Cover cover)
{
    // The pairs (a, b), a <= b, go round in order; a swap changes the holdings, and the round goes on from where it
    // was until every pair has been looked at since the last swap.
    const std::size_t n = cover.columns.size();
    const std::size_t pairs = n * (n + 1) / 2;
    Holdings holdings(table, cover.columns);
    std::size_t a = 0;
    std::size_t b = 0;
    std::size_t unchanged = 0;
    while (unchanged < pairs) {
        const CellSet only = holdings.heldOnlyBy(table, rows, cover.columns[a], cover.columns[b]);
        if (swapPair(table, only, cover.columns, a, b)) {
            // Every swap lowers the cost, so the rounds end; the same pair may swap again.
            holdings = Holdings(table, cover.columns);
            unchanged = 0;
            continue;
        }
        ++unchanged;
        if (++b == n) {
            a = (a + 1) % n;
            b = a;
        }
    }
    cover.cost = costOf(table, cover.columns);
    return cover;
}

} // namespace tessel
