#include "engine/CoverSearch.h"

#include "engine/BranchAndBound.h"

#include <algorithm>
#include <thread>

namespace tessel {

namespace {

/// Searches side by side: one per core, two at least as on the machines this was measured on, and no more than
/// the subtrees at the level where it splits keep busy.
constexpr int kFewestParallelSearches = 2;
constexpr int kMostParallelSearches = 8;

/// Whether a search runs as several side by side: the search for the fewest literals among covers of a known
/// number of terms, priced by the relaxation. It follows a quick search that did not settle the map, and its start
/// is nearly always the cheapest cover already, so the searches mostly share a proof of that.
bool searchesInParallel(const SearchOptions& options)
{
    return options.pricing == Pricing::LinearRelaxation && options.termCount.has_value();
}

/// How many searches side by side: as the options say, else one per core.
int parallelSearches(const SearchOptions& options)
{
    const int asked = options.parallelSearches > 0 ? options.parallelSearches
                                                   : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(asked, kFewestParallelSearches, kMostParallelSearches);
}

} // namespace

CheapestCover cheapestCover(const PrimeTable& table, const CellSet& rows, const SearchOptions& options,
                            std::vector<int> start)
{
    detail::BranchAndBound search(table, rows, options, {SearchGoal::Cheapest, 0});
    return searchesInParallel(options) ? search.searchInParallel(std::move(start), parallelSearches(options))
                                       : search.findCheapest(std::move(start));
}

CoversOfCost coversOfCost(const PrimeTable& table, const CellSet& rows, int cost, int limit,
                          const SearchOptions& options)
{
    return detail::BranchAndBound(table, rows, options, {SearchGoal::EveryCheapest, cost}).listEvery(limit);
}

} // namespace tessel
