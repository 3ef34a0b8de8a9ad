// The prime implicant chart and its reductions: the essential primes are those of a search over every cube, and
// what the reductions take and leave still gives the exact minimum.
#include "engine/teach/PrimeChart.h"

#include "engine/exact/ExactMinimum.h"
#include "engine/teach/TeachMaps.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

namespace tessel::testing {
namespace {

/// The cheapest (terms, literals) of the essential primes with a cover of the core's cells by its primes, trying
/// every subset of the core's primes.
std::pair<int, int> reducedCost(const PrimeChart& chart, int n)
{
    std::pair<int, int> taken { 0, 0 };
    for (const ChartPrime& p : chart.primes)
        if (p.fate == PrimeFate::Essential)
            taken = { taken.first + 1, taken.second + literalCount(p.cube, n) };
    const std::vector<int> primes = chart.corePrimes();
    CellSet coreCells;
    for (int c : chart.coreCells())
        coreCells.set(chart.cells[static_cast<std::size_t>(c)].setNumber);
    std::pair<int, int> best { INT_MAX, INT_MAX };
    for (unsigned subset = 0; subset < (1U << primes.size()); ++subset) {
        CellSet covered;
        std::pair<int, int> cost { 0, 0 };
        for (std::size_t i = 0; i < primes.size(); ++i) {
            if (!(subset & (1U << i)))
                continue;
            const ChartPrime& p = chart.primes[static_cast<std::size_t>(primes[i])];
            covered |= p.covers;
            cost = { cost.first + 1, cost.second + literalCount(p.cube, n) };
        }
        if (coreCells.isSubsetOf(covered))
            best = std::min(best, cost);
    }
    return { taken.first + best.first, taken.second + best.second };
}

TEST(PrimeChart, TheReductionsKeepTheMinimumAndTakeTheEssentialPrimesFirst)
{
    std::mt19937 rng(53);
    int withCore = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const int n = 4 + trial % 3;
        const GlueInput map = mapOfTexts(denseTexts(n, rng), trial % 2 ? gmKNF : gmDNF);
        const ExactResult minimum = exactMinimum(map);
        const PrimeChart chart = primeChart(map, minimum.terms);
        SCOPED_TRACE(::testing::Message() << "trial " << trial);
        const std::vector<Cube> primes = bruteForcePrimes(map);
        ASSERT_EQ(chart.primes.size(), primes.size());
        ASSERT_EQ(chart.cells.size(), static_cast<std::size_t>(map.targets.count()));
        if (chart.corePrimes().size() > 16)
            continue; // the subsets below would take too long
        withCore += chart.corePrimes().empty() ? 0 : 1;
        int literals = 0;
        for (const Cube& t : minimum.terms)
            literals += literalCount(t, n);
        EXPECT_EQ(reducedCost(chart, n), std::make_pair(static_cast<int>(minimum.terms.size()), literals));
        for (const ChartPrime& p : chart.primes) {
            // Essential in the first round means the only prime of some target cell.
            bool onlyPrime = false;
            for (int m = 0; m < map.shape.cellCount(); ++m) {
                int count = 0;
                for (const Cube& q : primes)
                    count += map.targets.test(m) && inCube(q, m) ? 1 : 0;
                onlyPrime = onlyPrime || (count == 1 && inCube(p.cube, m));
            }
            EXPECT_EQ(p.fate == PrimeFate::Essential && p.round == 1, onlyPrime);
            EXPECT_EQ(p.chosen, std::find(minimum.terms.begin(), minimum.terms.end(), p.cube) != minimum.terms.end());
        }
        // Every cell removed as covered lies in the essential prime named.
        for (const ChartCell& c : chart.cells)
            EXPECT_TRUE(c.fate != CellFate::CoveredByEssential
                || chart.primes[static_cast<std::size_t>(c.by)].covers.test(c.setNumber));
    }
    EXPECT_GT(withCore, 20); // cyclic cores came up and were solved too
}

TEST(PrimeChart, ACyclicMapIsItsOwnCore)
{
    // "1" in 0, 1, 2, 5, 6, 7 of three variables: six primes in a ring, none essential, none dominated.
    const GlueInput map = mapOfTexts({ "1", "1", "1", "0", "0", "1", "1", "1" }, gmDNF);
    const PrimeChart chart = primeChart(map, exactMinimum(map).terms);
    EXPECT_EQ(chart.rounds, 0);
    EXPECT_EQ(chart.corePrimes().size(), 6U);
    EXPECT_EQ(chart.coreCells().size(), 6U);
}

TEST(PrimeChart, AnEssentialPrimeTakesItsCellsAndLeavesAPrimeWithNothingToCover)
{
    // "1" in 0, 1, 3 of two variables (X1 on the rows): |X1 and X2 are essential, and no other prime exists.
    const GlueInput map = mapOfTexts({ "1", "1", "0", "1" }, gmDNF);
    const PrimeChart chart = primeChart(map, {});
    ASSERT_EQ(chart.primes.size(), 2U);
    for (const ChartPrime& p : chart.primes)
        EXPECT_EQ(p.fate, PrimeFate::Essential);
    for (const ChartCell& c : chart.cells)
        EXPECT_EQ(c.fate, CellFate::CoveredByEssential);
    EXPECT_EQ(chart.rounds, 1);
}

} // namespace
} // namespace tessel::testing
