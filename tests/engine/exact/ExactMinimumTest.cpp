// The exact analysis: prime implicants, proven minimum covers against
// independent brute-force searches, all minimum covers, and the result check
// for both kinds of analysis.
#include "engine/exact/ExactMinimum.h"
#include "engine/common/ResultCheck.h"
#include "engine/exact/CoverSearch.h"
#include "engine/exact/ExactMaps.h"
#include "engine/exact/PrimeTable.h"
#include "map/HexText.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <functional>
#include <random>
#include <string_view>

namespace tessel::testing {
namespace {

/// Every cube of the map inside the target and don't-care cells, found by trying each one.
std::vector<Cube> allowedCubes(const GlueInput& in)
{
    const int n = in.shape.variableCount;
    std::vector<Cube> cubes;
    for (unsigned mask = 0; mask < (1U << n); ++mask)
        for (unsigned value = 0; value < (1U << n); ++value) {
            // A value bit under the mask would only name the same cube a second time, so such
            // pairs are skipped. That leaves 3^n cubes, 27 of the 64 pairs for three variables,
            // each tried once.
            if (value & mask)
                continue;
            const Cube c { static_cast<std::uint8_t>(mask), static_cast<std::uint8_t>(value) };
            if (cubeCells(c, n).isSubsetOf(in.targets | in.dontCares))
                cubes.push_back(c);
        }
    return cubes;
}

/// The lexicographically smallest (terms, literals) of any cover, by relaxation over covered subsets.
std::pair<int, int> bruteForceCost(const GlueInput& in)
{
    const int n = in.shape.variableCount;
    std::vector<int> targetCells;
    in.targets.forEach([&](int m) { targetCells.push_back(m); });
    // Bit i of a state stands for targetCells[i], so the table doubles with every target. The
    // shift and the memory limit this to small maps: eight targets, the most that three variables
    // can have, give 256 states.
    const int states = 1 << targetCells.size();
    std::vector<std::pair<int, int>> best(states, { INT_MAX, INT_MAX });
    // Only the empty state is reached at the start. A map without targets has this one state, so
    // its cost comes out as no terms and no literals.
    best[0] = { 0, 0 };
    std::vector<std::pair<int, int>> cubes; // (covered mask, literals)
    for (const Cube& c : allowedCubes(in)) {
        const CellSet cells = cubeCells(c, n);
        int covered = 0;
        for (std::size_t i = 0; i < targetCells.size(); ++i)
            if (cells.test(targetCells[i]))
                covered |= 1 << i;
        // A cube that holds only don't-care cells would add a term and leave the state as it was,
        // so it can't be part of a cheapest cover and is dropped.
        if (covered)
            cubes.push_back({ covered, literalCount(c, n) });
    }
    // Adding a cube never clears a bit, so s | covered is never below s. A sweep in rising order
    // therefore meets each state after everything that can improve it; the loop then needs one
    // more sweep, which changes nothing, to stop.
    for (bool changed = true; changed;) {
        changed = false;
        for (int s = 0; s < states; ++s) {
            // States not reached yet are passed over, which also keeps INT_MAX from overflowing
            // when a term is added to it.
            if (best[s].first == INT_MAX)
                continue;
            for (auto [covered, literals] : cubes) {
                const std::pair<int, int> cost { best[s].first + 1, best[s].second + literals };
                // Pairs compare by terms first and literals second. From (1, 2), a cube of three
                // literals gives (2, 5), which replaces (2, 6) but not (1, 7).
                if (cost < best[s | covered]) {
                    best[s | covered] = cost;
                    changed = true;
                }
            }
        }
    }
    return best[states - 1];
}

// Cost of the exact result in the form the brute-force searches return, so that a test can compare
// the two directly. On the way it expects the result to be proven, each term to stay off the cells
// of the other value, and the terms together to hold every target.
std::pair<int, int> exactCost(const GlueInput& in)
{
    const ExactResult r = exactMinimum(in);
    EXPECT_TRUE(r.proven);
    CellSet covered;
    for (const Cube& c : r.terms) {
        EXPECT_TRUE(cubeCells(c, in.shape.variableCount).isSubsetOf(in.targets | in.dontCares));
        covered |= cubeCells(c, in.shape.variableCount);
    }
    EXPECT_TRUE(in.targets.isSubsetOf(covered));
    return { static_cast<int>(r.terms.size()), r.literals };
}

TEST(ExactMinimum, EveryMapOfTwoAndThreeVariablesIsMinimal)
{
    for (int n : { 2, 3 }) {
        const int cells = 1 << n;
        int maps = 1;
        for (int i = 0; i < cells; ++i)
            maps *= 3;
        // The map's number is read in base 3, one digit per cell, so that each of the 81 maps of
        // two variables and the 6561 of three comes up once. With two variables, map 5 has the
        // digits 2, 1, 0, 0: cell 0 has the other value, cell 1 is a don't care, cells 2 and 3 are
        // targets.
        for (int code = 0; code < maps; ++code) {
            std::vector<int> cls(cells);
            for (int m = 0, x = code; m < cells; ++m, x /= 3)
                cls[m] = x % 3;
            const GlueInput in = inputOf(n, cls);
            ASSERT_EQ(exactCost(in), bruteForceCost(in)) << n << " variables, map " << code;
        }
    }
}

/// The maximal cubes inside the target and don't-care cells that hold a target: every term of a minimum
/// cover can be one of them.
std::vector<Cube> maximalCubes(const GlueInput& in)
{
    const int n = in.shape.variableCount;
    std::vector<Cube> maximal;
    const auto cubes = allowedCubes(in);
    for (const Cube& a : cubes) {
        const CellSet ca = cubeCells(a, n);
        bool isMaximal = true;
        // Every cube is a subset of itself, so it must be left out of its own comparison or none
        // would stay maximal. Two different cubes never have the same cells, so they can't rule
        // each other out.
        for (const Cube& b : cubes)
            if (!(a == b) && ca.isSubsetOf(cubeCells(b, n)))
                isMaximal = false;
        if (isMaximal && ca.intersects(in.targets))
            maximal.push_back(a);
    }
    return maximal;
}

// Gives the first cell that forEach visits, or -1 for an empty set. The searches below test for an
// empty set before they call it, since -1 is no cell to look up.
int lowestCell(const CellSet& cells)
{
    int first = -1;
    cells.forEach([&](int m) {
        if (first < 0)
            first = m;
    });
    return first;
}

/// Smallest number of cubes covering the targets, by iterative deepening: the lowest open target
/// must lie in one of the maximal allowed cubes that hold it.
int iterativeDeepeningTerms(const GlueInput& in)
{
    const int n = in.shape.variableCount;
    std::vector<CellSet> maximal;
    for (const Cube& c : maximalCubes(in))
        maximal.push_back(cubeCells(c, n));
    std::function<bool(CellSet, int)> search = [&](CellSet open, int depth) {
        if (open.none())
            return true;
        if (depth == 0)
            return false;
        const int first = lowestCell(open);
        // Some cube of any cover must hold this one open target, so trying only the cubes that
        // hold it loses no cover. It also spares the search from trying the same cubes in every
        // order.
        for (const CellSet& c : maximal)
            if (c.test(first) && search(open & ~c, depth - 1))
                return true;
        return false;
    };
    // Depth 0 succeeds only without targets. The first depth that succeeds is the least, as all
    // smaller ones have failed. The loop ends because each target lies in at least one maximal
    // cube, so a depth equal to the number of targets is always enough.
    for (int depth = 0;; ++depth)
        if (search(in.targets, depth))
            return depth;
}

/// Fewest terms, then the fewest literals among covers of that many terms, by trying every such cover
/// (again always covering the lowest open target next).
std::pair<int, int> exhaustiveCost(const GlueInput& in)
{
    const int n = in.shape.variableCount;
    const int terms = iterativeDeepeningTerms(in);
    std::vector<std::pair<CellSet, int>> maximal;
    for (const Cube& c : maximalCubes(in))
        maximal.push_back({ cubeCells(c, n), literalCount(c, n) });
    int best = INT_MAX;
    std::function<void(CellSet, int, int)> search = [&](CellSet open, int left, int literals) {
        // Literals only add up along a branch, so one that has reached the best total can't beat
        // it. Ties are cut as well, because only the cost is wanted here and not the covers that
        // have it.
        if (literals >= best)
            return;
        if (open.none()) {
            best = literals;
            return;
        }
        if (left == 0)
            return;
        const int first = lowestCell(open);
        for (const auto& [cells, cost] : maximal)
            if (cells.test(first))
                search(open & ~cells, left - 1, literals + cost);
    };
    // The depth is set to the least number of terms, so the literals are compared only among
    // covers of that size. A cover with more terms but fewer literals doesn't count.
    search(in.targets, terms, 0);
    return { terms, best };
}

std::vector<int> randomClasses(int n, std::mt19937& rng, double targets, double dontCares)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<int> cls(1 << n);
    for (int& c : cls) {
        const double x = u(rng);
        // One draw decides each cell. With 0.3 for targets and 0.15 for don't cares, a draw of 0.2
        // gives a target, 0.4 a don't care and 0.45 or more the other value.
        c = x < targets ? 0 : x < targets + dontCares ? 1 : 2;
    }
    return cls;
}

TEST(ExactMinimum, SeededRandomMapsUpToSixVariablesMatchAnExhaustiveSearch)
{
    std::mt19937 rng(2024);
    for (int n = 4; n <= 6; ++n) {
        const int maps = n == 6 ? 300 : 800;
        for (int i = 0; i < maps; ++i) {
            const double density = std::uniform_real_distribution<double>(0.1, n == 6 ? 0.45 : 0.7)(rng);
            const GlueInput in = inputOf(n, randomClasses(n, rng, density, 0.15));
            const ExactResult r = exactMinimum(in);
            ASSERT_TRUE(r.proven);
            // Only the number of terms is compared here; the literals of larger maps are compared
            // in the tests that follow.
            ASSERT_EQ(static_cast<int>(r.terms.size()), iterativeDeepeningTerms(in)) << n << " variables, map " << i;
        }
    }
}

// Dense maps have the widest choice among covers of the fewest terms: the literal count is where a
// pruning rule of the search would first go wrong.
TEST(ExactMinimum, DenseMapsHaveTheFewestLiteralsOfAnExhaustiveSearch)
{
    std::mt19937 rng(515);
    for (int n = 4; n <= 6; ++n) {
        const int maps = n == 6 ? 60 : 300;
        for (int i = 0; i < maps; ++i) {
            const double dontCares = std::uniform_real_distribution<double>(0.0, 0.2)(rng);
            // The range depends on the don't-care share, so that share is drawn first. At its
            // largest, 0.2, the range is still 0.55 to 0.75, and targets and don't cares together
            // stay at or below 0.95, which leaves room for cells of the other value.
            const double density = std::uniform_real_distribution<double>(0.55, 0.95 - dontCares)(rng);
            const GlueInput in = inputOf(n, randomClasses(n, rng, density, dontCares));
            ASSERT_EQ(exactCost(in), exhaustiveCost(in)) << n << " variables, map " << i;
        }
    }
}

TEST(ExactMinimum, EightVariableMapsMatchAnExhaustiveSearchOverThePrimes)
{
    std::mt19937 rng(88);
    int compared = 0;
    for (int i = 0; i < 400 && compared < 60; ++i) {
        const GlueInput in = inputOf(8, randomClasses(8, rng, 0.06, 0.05));
        const std::vector<Cube> primes = primeImplicants(in);
        // Every subset of the primes is tried below, and 22 primes already mean about four million
        // of them. Maps with more are passed over without being counted as compared.
        if (primes.size() > 22)
            continue;
        ++compared;
        // Smallest subsets first; among the covers of that size, the fewest literals. A cover of the least
        // cost has no redundant prime, so the subsets of that cost are exactly the minimum covers.
        std::pair<int, int> best { INT_MAX, INT_MAX };
        std::vector<unsigned> bestSubsets;
        for (unsigned subset = 0; subset < (1U << primes.size()); ++subset) {
            const int size = std::popcount(subset);
            if (size > best.first)
                continue;
            CellSet covered;
            int literals = 0;
            for (std::size_t p = 0; p < primes.size(); ++p) {
                if (subset & (1U << p)) {
                    covered |= cubeCells(primes[p], 8);
                    literals += literalCount(primes[p], 8);
                }
            }
            if (!in.targets.isSubsetOf(covered) || std::make_pair(size, literals) > best)
                continue;
            // A strictly better cost makes the subsets gathered so far worthless, while an equal
            // one joins them. After (3, 8), a subset of (3, 7) empties the list and starts it
            // again.
            if (std::make_pair(size, literals) < best)
                bestSubsets.clear();
            best = { size, literals };
            bestSubsets.push_back(subset);
        }
        EXPECT_EQ(exactCost(in), best) << "map " << i;
        std::vector<std::vector<Cube>> expected;
        for (unsigned subset : bestSubsets) {
            std::vector<Cube> cover;
            for (std::size_t p = 0; p < primes.size(); ++p)
                if (subset & (1U << p))
                    cover.push_back(primes[p]);
            std::sort(cover.begin(), cover.end());
            expected.push_back(cover);
        }
        const AllCovers all = allMinimumCovers(in, 100000);
        EXPECT_TRUE(all.proven && all.complete && !all.more);
        std::vector<std::vector<Cube>> found;
        // Neither the order of the terms nor that of the covers matters, so both sides are sorted
        // on both levels. The covers are copied for this because the result is const. Nothing
        // removes duplicates, so a cover listed twice would make the comparison fail.
        for (std::vector<Cube> cover : all.covers) {
            std::sort(cover.begin(), cover.end());
            found.push_back(cover);
        }
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected) << "map " << i;
    }
    // Guards against a test that passes because nearly all maps were skipped for having too many
    // primes.
    EXPECT_GE(compared, 30);
}

/// An 8-variable map from its "1" cells and its "*" cells, each as 64 hex digits: digit i holds cells 4i to
/// 4i + 3, the lowest cell in its lowest bit.
TEST(ExactMinimum, TheSlowestMapsFoundAreProvenAtTheirLeastCost)
{
    for (const SlowMap& map : kSlowMaps) {
        SCOPED_TRACE(map.ones);
        const GlueInput in = hexMap(map.ones, map.dontCares);
        const ExactResult r = exactMinimum(in);
        EXPECT_TRUE(r.proven);
        EXPECT_EQ(r.terms.size(), map.terms);
        EXPECT_EQ(r.literals, map.literals);
        EXPECT_TRUE(coversTheTargets(in, r.terms));
    }
}

TEST(ExactMinimum, ASearchStoppedAtItsLimitStillGivesACoverButNotProven)
{
    const GlueInput in = hardEightVariableMap();
    const ExactResult full = exactMinimum(in);
    ASSERT_TRUE(full.proven);
    // The largest limit below is 100 nodes, so the full search must need more than that for every
    // limit to stop it early.
    ASSERT_GT(full.literalNodes, 100);
    for (long limit : { 1L, 10L, 100L }) {
        ExactOptions options;
        options.nodeLimit = limit;
        options.relaxedNodeLimit = limit;
        const ExactResult stopped = exactMinimum(in, options);
        EXPECT_FALSE(stopped.proven) << limit;
        EXPECT_TRUE(coversTheTargets(in, stopped.terms)) << limit;
        // Pairs compare by terms and then literals: a stopped search may happen to hold a cover of
        // the least cost, but never a cheaper one.
        EXPECT_GE(
            std::make_pair(stopped.terms.size(), stopped.literals), std::make_pair(full.terms.size(), full.literals));
        const AllCovers all = allMinimumCovers(in, 20, options);
        EXPECT_FALSE(all.proven) << limit;
        // Without a proven least cost there is nothing to enumerate against, so one cover comes
        // back although 20 were allowed.
        ASSERT_EQ(all.covers.size(), 1U) << limit;
        EXPECT_TRUE(coversTheTargets(in, all.covers[0])) << limit;
    }
}

TEST(ExactMinimum, AnEnumerationStoppedAtItsLimitShowsOnlyMinimumCovers)
{
    // 16 minimum covers, listed in a few dozen nodes; the least cost is proven in far fewer.
    std::mt19937 rng(2);
    const GlueInput in = inputOf(8, randomClasses(8, rng, 0.85, 0.0));
    const AllCovers every = allMinimumCovers(in, 1000);
    ASSERT_TRUE(every.proven && every.complete && !every.more);
    ExactOptions options;
    // Half the nodes of the complete listing is enough to prove the least cost but too few to
    // finish the list, which is the case wanted here.
    options.relaxedNodeLimit = every.nodes / 2;
    const AllCovers some = allMinimumCovers(in, 1000, options);
    EXPECT_TRUE(some.proven);
    EXPECT_FALSE(some.complete);
    ASSERT_FALSE(some.covers.empty());
    for (const auto& cover : some.covers)
        EXPECT_NE(std::find(every.covers.begin(), every.covers.end(), cover), every.covers.end());
}

TEST(ExactMinimum, ProgressOnlyMovesForwardAndEndsFull)
{
    const GlueInput in = hardEightVariableMap();
    TestMap map(8);
    for (int m = 0; m < 256; ++m)
        map.grid.SetCellOfSet(m, in.targets.test(m) ? "1" : "0");
    map.grid.ExactMinimum = true;
    map.analyze(gmDNF);
    ASSERT_TRUE(map.grid.Summary().proven);
    const std::vector<int>& shown = map.progress.positions;
    // The bar moves while the search runs, not only at its end.
    EXPECT_GT(std::count_if(shown.begin(), shown.end(), [&](int p) { return p > 0 && p < map.progress.max; }), 0);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // Has to stop the test when nothing was reported, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), map.progress.max);
}

TEST(ExactMinimum, SymmetricMapHasFiveHundredSeventySixPrimes)
{
    std::vector<int> cls(256);
    for (int m = 0; m < 256; ++m) {
        const int ones = std::popcount(static_cast<unsigned>(m));
        cls[m] = (ones == 1 || ones == 3 || ones == 4 || ones == 5 || ones == 7) ? 0 : 2;
    }
    const GlueInput in = inputOf(8, cls);
    // Cells with three to five ones form a band whose primes fix three variables to 1 and three to
    // 0, leaving two free: 8! / (3! 3! 2!) = 560. The 8 cells with a single one and the 8 with
    // seven have no neighbour in the map, so each is a prime by itself, which makes 576.
    EXPECT_EQ(primeImplicants(in).size(), 576U);
    const ExactResult r = exactMinimum(in);
    EXPECT_TRUE(r.proven);
    EXPECT_TRUE(resultReproducesMap(in, [&] {
        std::vector<TTerm> terms;
        for (const Cube& c : r.terms)
            terms.push_back(cubeTerm(c, in));
        return terms;
    }()));
}

TEST(ExactMinimum, CyclicMapHasTwoMinimumCovers)
{
    // "1" on 0, 1, 5, 7, 6, 2: a ring of six cells, covered by three pairs in two ways.
    std::vector<int> cls(8, 2);
    for (int m : { 0, 1, 2, 5, 6, 7 })
        cls[m] = 0;
    const GlueInput in = inputOf(3, cls);
    // The two covers are the alternate pairs of the ring: 0-1, 5-7, 6-2 and 1-5, 7-6, 2-0. All
    // pairs have the same number of literals, so neither cover is cheaper.
    const AllCovers all = allMinimumCovers(in, 20);
    EXPECT_TRUE(all.proven);
    EXPECT_FALSE(all.more);
    ASSERT_EQ(all.covers.size(), 2U);
    for (const auto& cover : all.covers)
        EXPECT_EQ(cover.size(), 3U);
    EXPECT_NE(all.covers[0], all.covers[1]);
    const AllCovers limited = allMinimumCovers(in, 1);
    EXPECT_EQ(limited.covers.size(), 1U);
    EXPECT_TRUE(limited.more);
}

TEST(ExactMinimum, EightVariablesAllOnesIsTheWholeMap)
{
    TestMap map(8);
    map.fill("1");
    map.grid.ExactMinimum = true;
    EXPECT_EQ(map.analyze(gmDNF), (std::vector<std::string> { R"(Term (1)="")" }));
    EXPECT_EQ(map.grid.Summary().terms, 1);
    // The summary keeps the cost by the map rule beside the exact one: four terms with eight
    // literals here, against one term with none.
    EXPECT_EQ(map.grid.Summary().mapRuleTerms, 4);
    EXPECT_EQ(map.grid.Summary().mapRuleLiterals, 8);
    EXPECT_EQ(map.grid.Summary().literals, 0);
}

TEST(ExactMinimum, WorkedExampleGivesTheSameTermsAsTheMapRule)
{
    TestMap map(4);
    // Cells 0, 2, 8, 10 have bits 0 and 2 clear, and cells 5, 7, 13, 15 have both set. Each group
    // is one term of two literals, hence two terms and four literals.
    map.fill("0").set({ 0, 2, 5, 7, 8, 10, 13, 15 }, "1");
    map.grid.ExactMinimum = true;
    const auto lines = map.analyze(gmDNF);
    EXPECT_EQ(lines.size(), 2U);
    EXPECT_EQ(map.grid.Summary().terms, 2);
    EXPECT_EQ(map.grid.Summary().literals, 4);
    EXPECT_TRUE(map.grid.Summary().proven);
}

/// Both kinds of analysis and both methods give formulas that reproduce the map.
TEST(ResultCheck, EveryAnalysisReproducesSeededRandomMaps)
{
    std::mt19937 rng(77);
    static const std::array<const char*, 4> kValues { "1", "0", "*", "" };
    for (int n = 2; n <= 8; ++n) {
        for (int i = 0; i < (n >= 7 ? 20 : 60); ++i) {
            TestMap map(n);
            std::discrete_distribution<int> pick({ 4, 4, 1, 1 });
            for (int m = 0; m < (1 << n); ++m)
                map.grid.SetCellOfSet(m, kValues[pick(rng)]);
            // The same cells are analysed four times, so each run must replace the summary of the
            // one before.
            for (bool exact : { false, true }) {
                for (TGlueMethod method : { gmDNF, gmKNF }) {
                    map.grid.ExactMinimum = exact;
                    map.grid.GlueMethod = method;
                    map.grid.Glue();
                    ASSERT_TRUE(map.grid.Summary().checked) << n << " " << i << " " << exact << " " << method;
                    if (exact) {
                        // Only the terms are compared: fewer terms take precedence, so the exact
                        // result may have more literals than the map rule's.
                        EXPECT_LE(map.grid.Summary().terms, map.grid.Summary().mapRuleTerms);
                    }
                }
            }
        }
    }
}

TEST(ResultCheck, AWrongTermFailsTheCheck)
{
    // Cells 0 and 1 are targets, cell 2 has the other value and cell 3 is a don't care. The term
    // for the whole map fails because it takes in cell 2, and an empty list fails because it
    // leaves the targets open.
    const GlueInput in = inputOf(2, { 0, 0, 2, 1 });
    TTerm wholeMap;
    for (int m = 0; m < 4; ++m)
        wholeMap.Cells.push_back(
            { static_cast<std::uint8_t>(in.shape.columnOf(m)), static_cast<std::uint8_t>(in.shape.rowOf(m)), 0 });
    EXPECT_FALSE(resultReproducesMap(in, { wholeMap }));
    EXPECT_FALSE(resultReproducesMap(in, {}));
}

} // namespace
} // namespace tessel::testing
