// The prime implicant chart of a map (the table of the tabular method): the prime implicants of its target cells,
// with the "*" cells free, as rows and the target cells as columns. Its textbook reductions run in rounds until
// none applies: essential primes are taken with the cells they cover, a prime whose cells left another covers at
// no higher cost goes (row dominance), and a cell whose primes include all of another cell's goes, as covering
// that one covers it too (column dominance). What is left is the cyclic core, where a choice has to be made.
#pragma once

#include "engine/common/GlueInput.h"
#include "map/Cube.h"

#include <vector>

namespace tessel {

/// What became of a row of the chart.
enum class PrimeFate {
    InCore, ///< left for the choice
    Essential, ///< the only prime left of some cell: taken
    Dominated, ///< another prime covers its cells left at no higher cost
    CoversNothingLeft, ///< the essential primes took every cell it covers
};

/// What became of a column of the chart.
enum class CellFate {
    InCore, ///< left for the choice
    CoveredByEssential, ///< an essential prime covers it
    Dominating, ///< every prime of another cell covers it too
};

struct ChartPrime {
    Cube cube;
    CellSet covers; ///< the target cells it covers
    PrimeFate fate = PrimeFate::InCore;
    int round = 0; ///< of the reduction that took or removed it, from 1
    int by = -1; ///< Dominated: the prime that dominates it
    CellSet essentialCells; ///< Essential: the cells of which it was the only prime left
    bool chosen = false; ///< in the cover shown beside the chart
};

struct ChartCell {
    int setNumber = 0;
    CellFate fate = CellFate::InCore;
    int round = 0; ///< of the reduction that removed it, from 1
    int by = -1; ///< CoveredByEssential: the prime that covers it; Dominating: the cell it dominates
};

struct PrimeChart {
    std::vector<ChartPrime> primes; ///< the rows, larger primes first
    std::vector<ChartCell> cells; ///< the columns, by ascending set number
    int rounds = 0; ///< the rounds that removed something

    /// The rows and columns of the cyclic core.
    std::vector<int> corePrimes() const;
    std::vector<int> coreCells() const;
};

/// The chart of \a map's target cells, reduced, with the primes of \a chosen marked.
PrimeChart primeChart(const GlueInput& map, const std::vector<Cube>& chosen);

} // namespace tessel
