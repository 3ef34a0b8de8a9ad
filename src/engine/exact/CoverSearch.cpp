#include "engine/exact/CoverSearch.h"

#include "engine/exact/CoverEnumeration.h"
#include "engine/exact/SerialSearch.h"
#include "engine/exact/SplitSearch.h"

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

/// Whether the passes of a search run as several side by side below the top of its tree: the search for the fewest
/// terms priced by the relaxation, which follows a quick search that did not settle the map.
bool passesSideBySide(const PrimeTable& table, const SearchOptions& options)
{
    return options.pricing == Pricing::LinearRelaxation && !options.termCount && table.maxLiterals == 0;
}

/// How many searches side by side: as the options say, else one per core.
int parallelSearches(const SearchOptions& options)
{
    const int asked = options.parallelSearches > 0 ? options.parallelSearches
                                                   : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(asked, kFewestParallelSearches, kMostParallelSearches);
}

} // namespace

CheapestCover cheapestCover(
    const PrimeTable& table, const CellSet& rows, const SearchOptions& options, std::vector<int> start)
{
    if (searchesInParallel(options))
        return detail::SplitSearch(table, rows, options, parallelSearches(options))
            .cheapestOfTermCount(std::move(start));
    if (passesSideBySide(table, options))
        return detail::SplitSearch(table, rows, options, parallelSearches(options)).fewestPrimes(std::move(start));
    return detail::SerialSearch(table, rows, options).find(std::move(start));
}

CoversOfCost coversOfCost(
    const PrimeTable& table, const CellSet& rows, int cost, int limit, const SearchOptions& options)
{
    return detail::CoverEnumeration(table, rows, options, cost).list(limit);
}

} // namespace tessel
