/*
 * Draws random covering tables and half-finished covers over them, and finds the best ways to
 * finish those covers by trying every subset of columns, as a plain reference for faster code. The
 * constructor of ColumnSubsets works out the rows and the cost of each subset once, and its
 * queries only read these two arrays, indexed by a mask in which bit c stands for column c. All
 * random choices come from the caller's generator, so a seed repeats a run, and adding or moving a
 * draw changes every table after it.
 */
#include "engine/exact/SmallCoverTables.h"

#include <bit>
#include <cassert>

namespace tessel::testing {

SmallTable randomTable(std::mt19937& rng, int maxRows)
{
    // maxRows must be at least 3, or the range of the distribution is empty.
    const int rows = std::uniform_int_distribution<int>(3, maxRows)(rng);
    const int columns = std::uniform_int_distribution<int>(3, 16)(rng);
    const double density = std::uniform_real_distribution<double>(0.1, 0.45)(rng);
    std::bernoulli_distribution covers(density);
    SmallTable small;
    PrimeTable& t = small.table;
    t.primes.assign(columns, Cube {});
    for (auto& set : t.primesOf)
        set = ColumnSet(columns);
    for (int c = 0; c < columns; ++c) {
        CellSet cells;
        for (int r = 0; r < rows; ++r)
            if (covers(rng))
                cells.set(r);
        const int literals = std::uniform_int_distribution<int>(0, 8)(rng);
        t.covers.push_back(cells);
        t.cost.push_back(kTermWeight + literals);
        t.maxLiterals = std::max(t.maxLiterals, literals);
    }
    // A row no column covers goes to a column of its own choosing.
    for (int r = 0; r < rows; ++r) {
        bool covered = false;
        for (const CellSet& cells : t.covers)
            covered = covered || cells.test(r);
        if (!covered)
            t.covers[std::uniform_int_distribution<int>(0, columns - 1)(rng)].set(r);
    }
    // The row view is filled only now, after the repair above, so that it agrees with the columns.
    // With every row covered, small.rows ends up as exactly the first rows cells.
    for (int c = 0; c < columns; ++c) {
        t.covers[c].forEach([&](int r) { t.primesOf[r].set(c); });
        small.rows |= t.covers[c];
    }
    return small;
}

PartialCover randomPartialCover(const SmallTable& small, std::mt19937& rng)
{
    PartialCover cover = PartialCover::whole(small.table, small.rows);
    const int columns = small.table.columnCount();
    std::uniform_int_distribution<int> column(0, columns - 1);
    const int taken = std::uniform_int_distribution<int>(0, 2)(rng);
    const int dropped = std::uniform_int_distribution<int>(0, 3)(rng);
    // The same column may be drawn twice, so fewer columns than drawn may be taken or dropped. The
    // drops come last and may leave a row without any column, which callers have to expect.
    for (int i = 0; i < taken; ++i) {
        const int c = column(rng);
        if (cover.available.test(c))
            cover.take(small.table, c);
    }
    for (int i = 0; i < dropped; ++i)
        cover.available.reset(column(rng));
    return cover;
}

ColumnSubsets::ColumnSubsets(const PrimeTable& table)
    : m_columns(table.columnCount())
{
    assert(m_columns <= 16);
    const unsigned subsets = 1U << m_columns;
    m_rows.resize(subsets);
    m_cost.resize(subsets, 0);
    // Each subset is its lowest column added to a smaller subset, which is already filled in as s
    // counts upwards. For s = 0b0110, low is 1 and the rest is 0b0100. Subset 0 keeps no rows and
    // cost 0.
    for (unsigned s = 1; s < subsets; ++s) {
        const int low = std::countr_zero(s);
        m_rows[s] = m_rows[s & (s - 1)] | table.covers[low];
        m_cost[s] = m_cost[s & (s - 1)] + table.cost[low];
    }
}

CheapestCovers ColumnSubsets::cheapest(const PartialCover& cover, const CellSet& rows, std::optional<int> terms) const
{
    unsigned available = 0;
    for (int c = 0; c < m_columns; ++c)
        if (cover.available.test(c))
            available |= 1U << c;
    const unsigned chosen = maskOf(cover.chosen);
    CheapestCovers best;
    // Every subset of the available columns, the empty one included.
    for (unsigned s = available;; s = (s - 1) & available) {
        // The wanted number counts only the columns added here, not those already chosen.
        const bool fits = !terms || std::popcount(s) == *terms;
        if (fits && rows.isSubsetOf(m_rows[s] | m_rows[chosen])) {
            const int cost = cover.cost + m_cost[s];
            if (!best.cost || cost < *best.cost) {
                best.cost = cost;
                best.covers.clear();
            }
            if (cost == *best.cost)
                best.covers.insert(s | chosen);
        }
        // The empty subset has to end the loop, because (0 - 1) & available would be available
        // again. For available = 0b101 the masks tried are 101, 100, 001 and 000.
        if (s == 0)
            break;
    }
    return best;
}

// Gives one more than the number of columns when no subset covers the rows, and 0 when rows is
// empty.
int ColumnSubsets::fewestColumns(const CellSet& rows) const
{
    int fewest = m_columns + 1;
    for (unsigned s = 0; s < m_rows.size(); ++s)
        if (rows.isSubsetOf(m_rows[s]))
            fewest = std::min(fewest, std::popcount(s));
    return fewest;
}

// The value 0 also stands for "none found yet", so the result is 0 both when no cover exists and
// when rows is empty. Among equally dear covers the lowest mask stays, as only a higher cost
// replaces it.
unsigned ColumnSubsets::dearestOfFewest(const CellSet& rows) const
{
    const int fewest = fewestColumns(rows);
    unsigned dearest = 0;
    for (unsigned s = 0; s < m_rows.size(); ++s)
        if (std::popcount(s) == fewest && rows.isSubsetOf(m_rows[s]) && (dearest == 0 || m_cost[s] > m_cost[dearest]))
            dearest = s;
    return dearest;
}

// Column numbers must be below the bit width of unsigned. Order and repeats make no difference,
// and an empty list gives 0.
unsigned maskOf(const std::vector<int>& columns)
{
    unsigned mask = 0;
    for (int c : columns)
        mask |= 1U << c;
    return mask;
}

} // namespace tessel::testing
