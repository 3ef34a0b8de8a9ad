// Small covering tables for the tests of the exact search's parts: seeded random tables, random points of a
// search over them, and their covers found by trying every subset of columns.
#pragma once

#include "engine/exact/PrimeTable.h"

#include <optional>
#include <random>
#include <set>
#include <vector>

namespace tessel::testing {

/// A table with every row covered by some column, and those rows.
struct SmallTable {
    PrimeTable table;
    CellSet rows;
};

/// Up to 16 columns over up to \a maxRows rows, each column covering rows at random and priced as a term
/// with up to 8 literals.
SmallTable randomTable(std::mt19937& rng, int maxRows = 20);

/// A point of a search over \a small: a few columns taken and a few dropped, at random.
PartialCover randomPartialCover(const SmallTable& small, std::mt19937& rng);

/// The cheapest covers of a part of a table, as sets of all their columns (the taken ones too).
struct CheapestCovers {
    std::optional<int> cost; ///< of the whole cover; none when no cover exists
    std::set<unsigned> covers; ///< by column bit mask
};

/// Every subset of a small table's columns, by bit mask: the rows it covers and its cost.
class ColumnSubsets {
public:
    explicit ColumnSubsets(const PrimeTable& table);

    /// The cheapest covers that complete \a cover with its available columns, covering \a rows, with
    /// \a terms columns added when given.
    CheapestCovers cheapest(const PartialCover& cover, const CellSet& rows, std::optional<int> terms = {}) const;
    /// The fewest columns of a cover of \a rows.
    int fewestColumns(const CellSet& rows) const;
    /// The dearest cover of \a rows with the fewest columns, by column bit mask.
    unsigned dearestOfFewest(const CellSet& rows) const;

private:
    int m_columns;
    std::vector<CellSet> m_rows;
    std::vector<int> m_cost;
};

/// The bit mask of \a columns.
unsigned maskOf(const std::vector<int>& columns);

} // namespace tessel::testing
