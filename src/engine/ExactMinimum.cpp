#include "engine/ExactMinimum.h"

#include "engine/CoverSearch.h"
#include "engine/PrimeTable.h"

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
    cubeCells(cube, input.shape.variableCount).forEach([&](int m) {
        term.Cells.push_back(input.cellOf(m));
    });
    return term;
}

namespace {

/// Nodes of the literal search priced by subgradient steps alone before the linear relaxation takes over:
/// they settle most maps, and a search that needs more is long enough to be worth the relaxation's dearer nodes.
constexpr long kQuickLiteralNodes = 20;

/// The least cover over \a table, the literal-costed table of \a primes: first the fewest terms alone, which
/// prunes far better; then the fewest literals among covers of exactly that many terms.
ExactResult minimumOver(const GlueInput& input, const std::vector<Cube>& primes, const PrimeTable& table,
                        const ExactOptions& options)
{
    ExactResult result;
    const int n = input.shape.variableCount;
    result.primeCount = static_cast<int>(primes.size());
    if (input.targets.none())
        return result;
    // Progress counts against the most the searches may still spend, so it only moves forward.
    const auto progressFrom = [&options](long before, long most) -> std::function<void(long)> {
        if (!options.onProgress)
            return {};
        return [&options, before, most](long nodes) { options.onProgress(before + nodes, most); };
    };
    const PrimeTable termsOnly = buildTable(input, primes, PrimeCost::Term);
    const long mostForTerms = 2 * options.nodeLimit;
    const SearchOptions termSearch {options.nodeLimit, Pricing::Subgradient, {}, progressFrom(0, mostForTerms),
                                    options.shouldStop};
    const CheapestCover fewestTerms = cheapestCover(termsOnly, input.targets, termSearch);
    const long spent = std::min(fewestTerms.nodes, options.nodeLimit);
    const long quickLimit = std::min(options.nodeLimit, kQuickLiteralNodes);
    const long most = spent + quickLimit + options.relaxedNodeLimit;
    std::optional<int> termCount;
    if (!fewestTerms.hitLimit)
        termCount = static_cast<int>(fewestTerms.columns.size());
    const auto fewestLiterals = [&](long limit, long before, Pricing pricing, std::vector<int> from) {
        const SearchOptions literalSearch {limit, pricing, termCount, progressFrom(before, most), options.shouldStop};
        return cheapestCover(table, input.targets, literalSearch, std::move(from));
    };
    const CheapestCover quick = fewestLiterals(quickLimit, spent, Pricing::Subgradient, fewestTerms.columns);
    std::vector<int> best = quick.columns;
    bool literalsProven = !quick.hitLimit;
    result.literalNodes = quick.nodes;
    if (!literalsProven) {
        const CheapestCover thorough
            = fewestLiterals(options.relaxedNodeLimit, spent + quick.nodes, Pricing::LinearRelaxation, best);
        best = thorough.columns;
        literalsProven = !thorough.hitLimit;
        result.literalNodes += thorough.nodes;
    }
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
                                             {options.relaxedNodeLimit, Pricing::LinearRelaxation, terms, {}, options.shouldStop});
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
