// Branch and bound over the prime table of the exact analysis: the cheapest cover of its rows, or every
// cover of a least cost known beforehand.
#pragma once

#include "engine/exact/PrimeTable.h"

#include <functional>
#include <optional>
#include <vector>

namespace tessel {

/// Where a search takes the Lagrangian prices of its nodes from.
enum class Pricing {
    Subgradient, ///< subgradient steps from the parent's prices: cheap nodes, enough to settle most maps
    LinearRelaxation, ///< the linear relaxation, solved exactly: dearer nodes, far fewer where the search is long
};

struct SearchOptions {
    long nodeLimit = 0; ///< nodes after which the search stops with what it has found
    Pricing pricing = Pricing::Subgradient;
    /// The proven least number of terms, when known: every cover worth finding then has exactly that many,
    /// which bounds the literals of the terms still to choose.
    std::optional<int> termCount;
    std::function<void(long nodes)> onProgress; ///< told the nodes spent every few nodes
    /// Asked every few nodes whether to stop now; a stopped search ends as at its node limit. A search that runs as
    /// several side by side asks from all their threads, and tells its progress from the calling thread alone.
    std::function<bool()> shouldStop;
    /// How many searches a long search priced by the relaxation runs side by side below the top of its tree, each on
    /// a thread of its own: the search for the fewest literals among covers of a known number of terms, and each pass
    /// of the search for the fewest terms. 0 for one per core; between 2 and 8 whatever is asked. The cover found is
    /// the same for any number.
    int parallelSearches = 0;
};

struct CheapestCover {
    std::vector<int> columns; ///< the cheapest cover found
    int cost = 0;
    bool hitLimit = false; ///< the search stopped at its node limit: a cheaper cover may exist
    bool stopAsked = false; ///< it stopped there because it was asked to
    long nodes = 0; ///< nodes spent: one more than the limit when it stopped there
};

/// The cheapest cover of \a rows, starting from the cheaper of a greedy cover and \a start. With the number
/// of terms known, \a start is a cover of that many terms, and a long search priced by the relaxation goes on as
/// several side by side, which give the same cover on every run.
CheapestCover cheapestCover(
    const PrimeTable& table, const CellSet& rows, const SearchOptions& options, std::vector<int> start = {});

struct CoversOfCost {
    std::vector<std::vector<int>> covers; ///< in the order found
    bool more = false; ///< there were more than the limit
    bool hitLimit = false; ///< the search stopped at its node limit: others may exist
    long nodes = 0; ///< nodes spent: one more than the limit when it stopped there
};

/// Every cover of \a rows costing \a cost, the least cost of a cover, up to \a limit of them.
CoversOfCost coversOfCost(
    const PrimeTable& table, const CellSet& rows, int cost, int limit, const SearchOptions& options);

} // namespace tessel
