/*
 * Builds the table of primes against target cells and reduces it in place, writing into each row
 * and column what removed it, in which round and by what. The reduction leaves the table's rows
 * and columns where they are and tracks what remains in two sets, so indices stay valid
 * throughout. Each round takes essential primes, then drops dominated primes, then dominating
 * cells, since each step can open the way for the others. Whatever no step touches keeps its
 * initial fate and forms the core.
 */
#include "engine/teach/PrimeChart.h"

#include "engine/teach/PrimeOrder.h"

#include <algorithm>
#include <cstdint>

namespace tessel {

namespace {

/// A set of row indices of the chart, as words of 64.
class RowSet {
public:
    // Rounds up to whole words: 64 rows take one word, 65 take two.
    explicit RowSet(std::size_t rows)
        : m_words((rows + 63) / 64, 0)
    {
    }
    bool test(int i) const { return (m_words[static_cast<std::size_t>(i) >> 6] & bit(i)) != 0; }
    void set(int i) { m_words[static_cast<std::size_t>(i) >> 6] |= bit(i); }
    void reset(int i) { m_words[static_cast<std::size_t>(i) >> 6] &= ~bit(i); }
    /// Whether every row of this set, among \a within, is in \a other.
    bool isSubsetOf(const RowSet& other, const RowSet& within) const
    {
        // A bit that survives the mask is a row still in play that this set has and the other
        // lacks; one is enough to refuse. Rows outside within do not count.
        for (std::size_t w = 0; w < m_words.size(); ++w)
            if (m_words[w] & within.m_words[w] & ~other.m_words[w])
                return false;
        return true;
    }
    bool sameAs(const RowSet& other, const RowSet& within) const
    {
        return isSubsetOf(other, within) && other.isSubsetOf(*this, within);
    }
    int countWithin(const RowSet& within) const
    {
        int c = 0;
        for (std::size_t w = 0; w < m_words.size(); ++w)
            c += bitCount(m_words[w] & within.m_words[w]);
        return c;
    }
    int firstWithin(const RowSet& within) const
    {
        // Words are searched in ascending order, so the result is the lowest common row, or -1
        // when there is none. Row 70 is bit 6 of word 1 and comes back as 64 + 6.
        for (std::size_t w = 0; w < m_words.size(); ++w)
            if (const std::uint64_t both = m_words[w] & within.m_words[w])
                return static_cast<int>(64 * w) + std::countr_zero(both);
        return -1;
    }

private:
    static std::uint64_t bit(int i) { return std::uint64_t { 1 } << (i & 63); }
    std::vector<std::uint64_t> m_words;
};

/// The reduction of one chart, round by round.
class ChartReduction {
public:
    // Needs the chart's rows and columns complete, as the sets are sized and filled from them
    // here. The chart is held by reference and receives the results.
    ChartReduction(PrimeChart& chart, int variableCount)
        : m_chart(chart)
        , m_variableCount(variableCount)
        , m_primesLeft(chart.primes.size())
    {
        for (std::size_t p = 0; p < chart.primes.size(); ++p)
            m_primesLeft.set(static_cast<int>(p));
        for (const ChartCell& cell : chart.cells) {
            m_cellsLeft.set(cell.setNumber);
            RowSet primes(chart.primes.size());
            for (std::size_t p = 0; p < chart.primes.size(); ++p)
                if (chart.primes[p].covers.test(cell.setNumber))
                    primes.set(static_cast<int>(p));
            // Pushed in the order of the chart's cells, so both share an index. These sets are not
            // updated when primes go; each reading masks them with m_primesLeft instead.
            m_primesOf.push_back(std::move(primes));
        }
    }

    void run()
    {
        // All three steps run in every round, even when the first changes nothing. The loop ends
        // because each change removes a row or a column for good, and the last round, which
        // removes nothing, is not counted in rounds.
        for (int round = 1;; ++round) {
            const bool essentials = takeEssentials(round);
            const bool rows = removeDominatedPrimes(round);
            const bool columns = removeDominatingCells(round);
            if (!essentials && !rows && !columns)
                return;
            m_chart.rounds = round;
        }
    }

private:
    // Works in two passes: the first names the primes that are alone on some cell, the second
    // removes them with their cells. Removing at once would hide other cells that make the same
    // prime essential.
    bool takeEssentials(int round)
    {
        bool any = false;
        for (std::size_t c = 0; c < m_chart.cells.size(); ++c) {
            const int cell = m_chart.cells[c].setNumber;
            if (!m_cellsLeft.test(cell) || m_primesOf[c].countWithin(m_primesLeft) != 1)
                continue;
            const int p = m_primesOf[c].firstWithin(m_primesLeft);
            ChartPrime& prime = m_chart.primes[static_cast<std::size_t>(p)];
            prime.fate = PrimeFate::Essential;
            prime.round = round;
            prime.essentialCells.set(cell);
            m_taken.push_back(p);
            any = true;
        }
        // The cells an essential prime covers are covered: they leave with it, once the round has named every
        // cell that makes a prime essential.
        for (int p : m_taken) {
            // The list can name a prime twice, when two cells need it, and still holds those of
            // earlier rounds; a prime that has already left is skipped.
            if (!m_primesLeft.test(p))
                continue;
            m_primesLeft.reset(p);
            // Limited to the cells still left, so that a cell removed earlier keeps its first
            // fate, round and cause.
            const CellSet covered = m_chart.primes[static_cast<std::size_t>(p)].covers & m_cellsLeft;
            for (ChartCell& cell : m_chart.cells) {
                if (covered.test(cell.setNumber)) {
                    cell.fate = CellFate::CoveredByEssential;
                    cell.round = round;
                    cell.by = p;
                }
            }
            m_cellsLeft = m_cellsLeft & ~covered;
        }
        return any;
    }

    // Compares primes only by the cells still left, so one that was useful at the start can lose
    // to another later. A dropped prime leaves at once and can no longer dominate, so two equal
    // primes cannot remove each other and each cell left keeps a prime.
    bool removeDominatedPrimes(int round)
    {
        bool any = false;
        const auto primeCount = static_cast<int>(m_chart.primes.size());
        for (int p = 0; p < primeCount; ++p) {
            if (!m_primesLeft.test(p))
                continue;
            ChartPrime& prime = m_chart.primes[static_cast<std::size_t>(p)];
            const CellSet left = prime.covers & m_cellsLeft;
            // Tested before dominance, because an empty set is a subset of any other and the prime
            // would be put down as dominated.
            if (left.none()) {
                drop(prime, p, PrimeFate::CoversNothingLeft, round, -1);
                any = true;
                continue;
            }
            const int cost = literalCount(prime.cube, m_variableCount);
            for (int q = 0; q < primeCount; ++q) {
                if (q == p || !m_primesLeft.test(q))
                    continue;
                const ChartPrime& other = m_chart.primes[static_cast<std::size_t>(q)];
                const CellSet otherLeft = other.covers & m_cellsLeft;
                const int otherCost = literalCount(other.cube, m_variableCount);
                // With cells 3 and 7 left to it and 3 literals, a prime yields to one that has 3,
                // 7 and 5 left and 2 literals, but not to one with 4 literals.
                if (!left.isSubsetOf(otherLeft) || otherCost > cost)
                    continue;
                // Of two equal primes the first stays.
                if (left == otherLeft && otherCost == cost && q > p)
                    continue;
                drop(prime, p, PrimeFate::Dominated, round, q);
                any = true;
                break;
            }
        }
        return any;
    }

    // Removes the cell with more primes, not the one with fewer: if cell a has primes 0, 2 and 5
    // left and cell b has 2 and 5, whichever prime covers b also covers a, so a asks for nothing
    // further.
    bool removeDominatingCells(int round)
    {
        bool any = false;
        for (std::size_t a = 0; a < m_chart.cells.size(); ++a) {
            ChartCell& cell = m_chart.cells[a];
            if (!m_cellsLeft.test(cell.setNumber))
                continue;
            for (std::size_t b = 0; b < m_chart.cells.size(); ++b) {
                if (b == a || !m_cellsLeft.test(m_chart.cells[b].setNumber))
                    continue;
                if (!m_primesOf[b].isSubsetOf(m_primesOf[a], m_primesLeft))
                    continue;
                // Of two cells with the same primes the first stays.
                if (b > a && m_primesOf[a].sameAs(m_primesOf[b], m_primesLeft))
                    continue;
                cell.fate = CellFate::Dominating;
                cell.round = round;
                cell.by = static_cast<int>(b);
                // Takes effect at once, so the removed cell cannot in turn remove another that has
                // the same primes.
                m_cellsLeft.reset(cell.setNumber);
                any = true;
                break;
            }
        }
        return any;
    }

    void drop(ChartPrime& prime, int p, PrimeFate fate, int round, int by)
    {
        prime.fate = fate;
        prime.round = round;
        prime.by = by;
        m_primesLeft.reset(p);
    }

    PrimeChart& m_chart;
    int m_variableCount;
    RowSet m_primesLeft;
    CellSet m_cellsLeft;
    std::vector<RowSet> m_primesOf; ///< by column: the primes covering its cell
    std::vector<int> m_taken; ///< the essential primes, in the order taken
};

} // namespace

// Returns indices into primes, not cubes; they are meaningful as the core only after the reduction
// has run.
std::vector<int> PrimeChart::corePrimes() const
{
    std::vector<int> core;
    for (std::size_t p = 0; p < primes.size(); ++p)
        if (primes[p].fate == PrimeFate::InCore)
            core.push_back(static_cast<int>(p));
    return core;
}

std::vector<int> PrimeChart::coreCells() const
{
    std::vector<int> core;
    for (std::size_t c = 0; c < cells.size(); ++c)
        if (cells[c].fate == CellFate::InCore)
            core.push_back(static_cast<int>(c));
    return core;
}

// Rows and columns are filled in first and reduced last, as the reduction works on the finished
// table. The chosen mark is found by comparing cubes and has no influence on the reduction.
PrimeChart primeChart(const GlueInput& map, const std::vector<Cube>& chosen)
{
    const int n = map.shape.variableCount;
    PrimeChart chart;
    for (const Cube& cube : primesLargerFirst(map)) {
        ChartPrime prime;
        prime.cube = cube;
        prime.covers = cubeCells(cube, n) & map.targets;
        prime.chosen = std::find(chosen.begin(), chosen.end(), cube) != chosen.end();
        chart.primes.push_back(prime);
    }
    // Only the set number is given, so each column starts in the core with no round and no cause.
    map.targets.forEach([&](int m) { chart.cells.push_back({ m }); });
    ChartReduction(chart, n).run();
    return chart;
}

} // namespace tessel
