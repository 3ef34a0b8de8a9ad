// A guaranteed-minimum analysis beside the map rule: every prime implicant of
// the target cells (with "*" as don't care) by true cube adjacency, and a
// cover with the fewest terms and, among those, the fewest literals, found by
// branch and bound over the prime table.
#pragma once

#include "engine/common/GlueInput.h"
#include "engine/exact/PrimeImplicants.h"

#include <functional>
#include <vector>

namespace tessel {

struct ExactOptions {
    /// Nodes priced by subgradient steps alone, for the fewest terms and for the fewest literals: each search
    /// spends at most this many (and at most a few dozen) before the linear relaxation prices its nodes.
    long nodeLimit = 20000;
    /// Nodes for the searches priced by the exact linear relaxation, for the fewest terms, for the fewest
    /// literals and for the listing of all minimum covers, after which a search stops with the best cover
    /// found so far (not proven minimum). Most dense 8-variable maps need none, the slowest found so far up to
    /// about 1300 for each search.
    long relaxedNodeLimit = 8000;
    /// Told now and then how far the searches are: nodes spent and the most they may spend.
    std::function<void(long spent, long most)> onProgress;
    /// Asked every few nodes whether to stop now (the user cancelled, or a time allowance ran out): the
    /// searches then end as at their node limits, with a correct cover that is not proven minimum. A long search
    /// runs as several side by side, which all ask: it must be safe to call from several threads at once. Progress
    /// is told from the calling thread alone.
    std::function<bool()> shouldStop;
    /// Searches a long search for the fewest terms or for the fewest literals runs side by side: 0 for one per core
    /// (2 to 8). The terms found do not depend on it.
    int parallelSearches = 0;
};

struct ExactResult {
    std::vector<Cube> terms; ///< the chosen primes, larger ones first
    int literals = 0; ///< literals of all terms together
    int primeCount = 0; ///< prime implicants of the target cells
    bool proven = true; ///< false when the search stopped at its limit
    long termNodes = 0; ///< search nodes spent on the fewest terms
    long literalNodes = 0; ///< search nodes spent on the fewest literals among those covers
};

/// A minimum cover of the target cells: fewest terms, then fewest literals.
ExactResult exactMinimum(const GlueInput& input, const ExactOptions& options = {});

struct AllCovers {
    std::vector<std::vector<Cube>> covers; ///< every minimum cover found, up to the limit
    bool more = false; ///< there were more than the limit
    bool proven = true; ///< false when the search for the least cost stopped at its node limit
    bool complete = true; ///< false when the enumeration stopped at its node limit: others may exist
    long nodes = 0; ///< search nodes of the enumeration
};

/// Every cover with the minimum number of terms and, among those, of literals, up to \a limit covers.
AllCovers allMinimumCovers(const GlueInput& input, int limit, const ExactOptions& options = {});

/// A result term of a cube: its cells in ascending set-number order, placed on \a shape.
TTerm cubeTerm(const Cube& cube, const GlueInput& input);

} // namespace tessel
