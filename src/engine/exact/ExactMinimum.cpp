#include "engine/exact/ExactMinimum.h"

#include "engine/exact/CoverSearch.h"
#include "engine/exact/PrimeTable.h"

#include <algorithm>
#include <optional>

namespace tessel {

namespace {

/// Larger terms first, then by their cube, so that equal inputs give equal orders.
std::vector<Cube> sortedCubes(const PrimeTable& table, const std::vector<int>& columns, int variableCount)
{
    std::vector<Cube> cubes;
    for (int c : columns)
        cubes.push_back(table.primes[c]);
    std::sort(cubes.begin(), cubes.end(), [&](const Cube& a, const Cube& b) {
        const int la = literalCount(a, variableCount);
        const int lb = literalCount(b, variableCount);
        return la != lb ? la < lb : a < b;
    });
    return cubes;
}

} // namespace

TTerm cubeTerm(const Cube& cube, const GlueInput& input)
{
    TTerm term;
    cubeCells(cube, input.shape.variableCount).forEach([&](int m) { term.Cells.push_back(input.cellOf(m)); });
    return term;
}

namespace {

/// Nodes of a search priced by subgradient steps alone, for the fewest terms and for the fewest literals, before
/// the linear relaxation takes over: they settle most maps, and a search that needs more is long enough to be
/// worth the relaxation's dearer nodes, which prune far better and let it branch on single primes.
constexpr long kQuickTermNodes = 256;
constexpr long kQuickLiteralNodes = 20;

/// The least cover over \a table, the literal-costed table of \a primes: first the fewest terms alone, which
/// prunes far better; then the fewest literals among covers of exactly that many terms.
ExactResult minimumOver(
    const GlueInput& input, const std::vector<Cube>& primes, const PrimeTable& table, const ExactOptions& options)
{
    ExactResult result;
    const int n = input.shape.variableCount;
    result.primeCount = static_cast<int>(primes.size());
    if (input.targets.none())
        return result;
    const long quickTerms = std::min(options.nodeLimit, kQuickTermNodes);
    const long quickLiterals = std::min(options.nodeLimit, kQuickLiteralNodes);
    // Progress counts against the most the searches may spend, so it only moves forward.
    const long most = quickTerms + quickLiterals + 2 * options.relaxedNodeLimit;
    long spent = 0;
    // The cheapest cover over one table: quick nodes first, then the linear relaxation's when they do not settle it.
    const auto cheapest = [&](const PrimeTable& over, std::optional<int> termCount, long quickNodes,
                              std::vector<int> start) {
        const auto search = [&](long limit, Pricing pricing, std::vector<int> from) {
            std::function<void(long)> progress;
            if (options.onProgress)
                progress = [&options, before = spent, most](long nodes) { options.onProgress(before + nodes, most); };
            const SearchOptions searchOptions { limit, pricing, termCount, std::move(progress), options.shouldStop,
                options.parallelSearches };
            CheapestCover found = cheapestCover(over, input.targets, searchOptions, std::move(from));
            spent += std::min(found.nodes, limit);
            return found;
        };
        const CheapestCover quick = search(quickNodes, Pricing::Subgradient, std::move(start));
        if (!quick.hitLimit || quick.stopAsked)
            return quick;
        CheapestCover thorough = search(options.relaxedNodeLimit, Pricing::LinearRelaxation, quick.columns);
        thorough.nodes += quick.nodes;
        return thorough;
    };
    const CheapestCover fewestTerms = cheapest(buildTable(input, primes, PrimeCost::Term), {}, quickTerms, {});
    std::optional<int> termCount;
    if (!fewestTerms.hitLimit)
        termCount = static_cast<int>(fewestTerms.columns.size());
    const CheapestCover fewestLiterals = cheapest(table, termCount, quickLiterals, fewestTerms.columns);
    const std::vector<int>& best = fewestLiterals.columns;
    result.literalNodes = fewestLiterals.nodes;
    const bool literalsProven = !fewestLiterals.hitLimit;
    result.proven = !fewestTerms.hitLimit && literalsProven;
    result.termNodes = fewestTerms.nodes;
    result.terms = sortedCubes(table, best, n);
    for (const Cube& c : result.terms)
        result.literals += literalCount(c, n);
    return result;
}

} // namespace

ExactResult exactMinimum(const GlueInput& input, const ExactOptions& options)
{
    const std::vector<Cube> primes = primeImplicants(input);
    return minimumOver(input, primes, buildTable(input, primes, PrimeCost::TermAndLiterals), options);
}

AllCovers allMinimumCovers(const GlueInput& input, int limit, const ExactOptions& options)
{
    AllCovers all;
    if (input.targets.none()) {
        all.covers.push_back({});
        return all;
    }
    // The two searches settle the least cost; the enumeration then only looks for covers of that cost.
    const std::vector<Cube> primes = primeImplicants(input);
    const PrimeTable table = buildTable(input, primes, PrimeCost::TermAndLiterals);
    const ExactResult minimum = minimumOver(input, primes, table, options);
    if (!minimum.proven) {
        all.proven = false;
        all.complete = false;
        all.covers.push_back(minimum.terms);
        return all;
    }
    const int n = input.shape.variableCount;
    const int terms = static_cast<int>(minimum.terms.size());
    const CoversOfCost listed = coversOfCost(table, input.targets, terms * kTermWeight + minimum.literals, limit,
        { options.relaxedNodeLimit, Pricing::LinearRelaxation, terms, {}, options.shouldStop });
    all.complete = !listed.hitLimit;
    all.nodes = listed.nodes;
    all.more = listed.more;
    for (const auto& cover : listed.covers)
        all.covers.push_back(sortedCubes(table, cover, n));
    // An enumeration cut short may not have come across a cover yet: the one already found is minimum.
    if (all.covers.empty())
        all.covers.push_back(minimum.terms);
    return all;
}

} // namespace tessel
