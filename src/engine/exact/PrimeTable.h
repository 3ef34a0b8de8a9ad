// The prime table of the exact analysis: a column for each prime implicant, a row for each target
// cell, and the reductions that shrink a part of it still to cover without losing a cover worth finding.
#pragma once

#include "engine/exact/PrimeImplicants.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace tessel {

/// A cover's cost: the number of terms first, then literals. A term weighs more than the literals of any
/// cover can add up to (at most 128 terms of 8 literals), so comparing costs compares terms first.
constexpr int kTermWeight = 4096;

/// A set of prime-table columns.
class ColumnSet {
public:
    ColumnSet() = default;
    explicit ColumnSet(int size)
        : m_words((size + 63) / 64, 0)
    {
    }

    bool test(int i) const { return (m_words[i >> 6] >> (i & 63)) & 1U; }
    void set(int i) { m_words[i >> 6] |= std::uint64_t { 1 } << (i & 63); }
    void reset(int i) { m_words[i >> 6] &= ~(std::uint64_t { 1 } << (i & 63)); }
    int countAnd(const ColumnSet& o) const
    {
        int n = 0;
        for (std::size_t w = 0; w < m_words.size(); ++w)
            n += bitCount(m_words[w] & o.m_words[w]);
        return n;
    }
    bool intersects(const ColumnSet& o) const
    {
        for (std::size_t w = 0; w < m_words.size(); ++w)
            if (m_words[w] & o.m_words[w])
                return true;
        return false;
    }
    void intersect(const ColumnSet& o)
    {
        for (std::size_t w = 0; w < m_words.size(); ++w)
            m_words[w] &= o.m_words[w];
    }
    bool isSubsetOf(const ColumnSet& o) const
    {
        for (std::size_t w = 0; w < m_words.size(); ++w)
            if (m_words[w] & ~o.m_words[w])
                return false;
        return true;
    }
    int count() const
    {
        int n = 0;
        for (std::uint64_t w : m_words)
            n += bitCount(w);
        return n;
    }
    /// The words ORed together: a subset's signature is a subset of the superset's.
    std::uint64_t signature() const
    {
        std::uint64_t folded = 0;
        for (std::uint64_t w : m_words)
            folded |= w;
        return folded;
    }
    /// Calls \a f with every column of both sets, in ascending order. \a f may reset the column it is given.
    template <typename F> void forEachAnd(const ColumnSet& o, F&& f) const
    {
        for (std::size_t w = 0; w < m_words.size(); ++w) {
            std::uint64_t bits = m_words[w] & o.m_words[w];
            while (bits) {
                f(static_cast<int>(64 * w) + std::countr_zero(bits));
                bits &= bits - 1;
            }
        }
    }
    /// Calls \a f with every column, in ascending order. \a f may reset the column it is given.
    template <typename F> void forEach(F&& f) const { forEachAnd(*this, std::forward<F>(f)); }

private:
    std::vector<std::uint64_t> m_words;
};

/// What a prime costs in the table.
enum class PrimeCost {
    Term, ///< one term weight each: the cheapest cover has the fewest terms
    TermAndLiterals, ///< the term weight and its literals: the cheapest cover has the fewest terms, then literals
};

/// The prime table: columns are primes, rows are target cells.
struct PrimeTable {
    std::vector<Cube> primes;
    std::vector<CellSet> covers; ///< target cells of each prime
    std::vector<int> cost;
    std::array<ColumnSet, CellSet::kCapacity> primesOf; ///< primes holding each target cell
    int maxLiterals = 0; ///< the most literals any prime is priced with

    int columnCount() const { return static_cast<int>(primes.size()); }
};

/// The table of \a primes over the target cells of \a input.
PrimeTable buildTable(const GlueInput& input, std::vector<Cube> primes, PrimeCost pricing);

/// The rows the columns \a columns cover together.
CellSet coveredRows(const PrimeTable& table, const std::vector<int>& columns);

/// What the columns \a columns cost together.
int costOf(const PrimeTable& table, const std::vector<int>& columns);

/// A part of the table still to cover: the primes taken so far, the rows they leave open and the primes
/// that may still be taken.
struct PartialCover {
    CellSet active; ///< rows still to cover (dominated rows leave it too)
    CellSet open; ///< rows no taken prime covers: the active rows and the dominated ones
    ColumnSet available; ///< primes that may still be taken
    std::vector<int> chosen; ///< primes taken, in the order taken
    int cost = 0; ///< of the primes taken

    /// All of \a rows open, every prime available, none taken.
    static PartialCover whole(const PrimeTable& table, const CellSet& rows);
    /// Takes the available prime \a column: its rows are covered.
    void take(const PrimeTable& table, int column);
};

/// The taken primes cost \a cover.cost, none is still available, and no active row is covered by one.
bool isConsistent(const PrimeTable& table, const PartialCover& cover);

/// How often a reduction looks for dominated rows and columns, each time the essential primes are taken.
enum class DominancePasses {
    UntilNoneApplies, ///< until the table stops shrinking
    One, ///< once: most of what dominance removes goes in the first pass
    None, ///< essential primes alone
};

/// Which of two primes of equal cost, one covering no open row the other does not, a reduction keeps.
enum class EqualPrimes {
    KeepOne, ///< the other goes: one cover of the least cost survives
    KeepBoth, ///< both stay: every cover of the least cost survives
};

/// Takes every prime that is the last available for a row, and drops dominated rows and columns, until none
/// of that applies; false when a row can no longer be covered. A dominated row leaves cover.active: any prime
/// that covers the row dominating it covers it too.
bool reduce(const PrimeTable& table, PartialCover& cover, DominancePasses passes, EqualPrimes equalPrimes);

} // namespace tessel
