// Random functions of a chosen kind: a seed makes the same maps on every machine, each function's seed makes it
// again, and every wish of a request holds on the functions found, checked against the exact analysis, every
// minimum cover, the loops as the pictures draw them and the prime chart. Requests that cannot be met end with
// their message after a bounded search, or at once when they cannot be met on their face.
#include "engine/exercise/RandomFunction.h"

#include "engine/exact/ExactMinimum.h"
#include "engine/exercise/ExerciseMaps.h"
#include "engine/teach/AnswerCheck.h"
#include "engine/teach/PrimeChart.h"

#include <gtest/gtest.h>

#include <atomic>

namespace tessel::testing {
namespace {

// The expected lists in these tests are written in ascending order, so they rely on forEach
// visiting the cells that way.
std::vector<int> members(const CellSet& cells)
{
    std::vector<int> list;
    cells.forEach([&list](int m) { list.push_back(m); });
    return list;
}

TEST(RandomFunction, ASeedMakesTheSameMapsOnEveryMachine)
{
    // The generator is defined bit for bit: these cells are what seed 7 makes wherever the program runs.
    const RandomRequest request = requestOf("vars=4,ones=6,dc=2");
    // A change to the generator, or to the order of its draws, shows up here: a seed noted down
    // earlier would then make another map.
    const RandomFunction f = candidateFunction(request, 7);
    EXPECT_EQ(members(f.ones), (std::vector<int> { 2, 4, 5, 6, 11, 14 }));
    EXPECT_EQ(members(f.dontCares), (std::vector<int> { 1, 13 }));
    EXPECT_EQ(f.seed, 7U);
    EXPECT_EQ(members(candidateFunction(request, 8).ones), (std::vector<int> { 1, 4, 5, 7, 8, 12 }));

    // Next the whole search instead of a single candidate: the same start seed must lead to the
    // same four functions in the same order, each with the same seed of its own.
    const RandomRequest wishes = requestOf("vars=5,ones=40%,dc=10%,terms=3-5,unique");
    const auto first = randomFunctions(wishes, gmDNF, 4, 12345);
    const auto again = randomFunctions(wishes, gmDNF, 4, 12345);
    ASSERT_TRUE(first) << first.error();
    ASSERT_TRUE(again);
    ASSERT_EQ(first->size(), 4U);
    for (std::size_t i = 0; i < first->size(); ++i) {
        EXPECT_TRUE((*first)[i].sameCellsAs((*again)[i]));
        EXPECT_EQ((*first)[i].seed, (*again)[i].seed);
    }
    // Another start seed must give another function, which would fail if the seed were ignored.
    const auto other = randomFunctions(wishes, gmDNF, 1, 999);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->front().sameCellsAs(first->front()));
}

TEST(RandomFunction, TheSeedOfAFunctionFoundMakesItAgain)
{
    const RandomRequest request = requestOf("vars=4,ones=50%,multiple,cyclic");
    const auto found = randomFunctions(request, gmDNF, 5, 1);
    ASSERT_TRUE(found) << found.error();
    for (const RandomFunction& f : *found) {
        SCOPED_TRACE(f.seed);
        // f.seed belongs to the function itself, not to the search that began at seed 1. A new
        // search started from it must return f as its first result, even if f was the fifth one
        // found before.
        const auto again = randomFunctions(request, gmDNF, 1, f.seed);
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->front().sameCellsAs(f));
        EXPECT_EQ(again->front().seed, f.seed);
    }
}

// A wish for a wrap counts as met only if no minimum cover gets by without such a loop, so one
// cover without it is enough to fail. With bothWays set, a single loop has to be open both across
// and down, as the four corners are.
bool everyCoverHasALoopThatWraps(const AllCovers& all, const GlueInput& map, bool bothWays)
{
    for (const auto& cover : all.covers) {
        if (std::none_of(cover.begin(), cover.end(), [&](const Cube& t) { return loopWraps(t, map, bothWays); }))
            return false;
    }
    return true;
}

/// Every wish of \a request checked on \a f from the definitions, and its shares of cells.
void expectMeets(const RandomFunction& f, const RandomRequest& request, TGlueMethod method)
{
    EXPECT_EQ(f.variableCount, request.variables);
    // The shares count the cells holding "1" and "*" whichever method is used. For a product of
    // sums the groups lie on the cells left over: 56 ones and 3 don't cares of 64 cells leave 5
    // zeros.
    EXPECT_EQ(f.ones.count(), request.oneCount());
    EXPECT_EQ(f.dontCares.count(), request.dontCareCount());
    EXPECT_FALSE(f.ones.intersects(f.dontCares));
    EXPECT_TRUE((f.ones | f.dontCares).isSubsetOf(CellSet::firstN(request.cellCount())));

    const GlueInput map = f.input(method);
    const ExactResult minimum = exactMinimum(map);
    // Without the proof the number of terms would only be an upper bound, and the range checked
    // next would mean nothing.
    ASSERT_TRUE(minimum.proven);
    const int terms = static_cast<int>(minimum.terms.size());
    if (request.terms) {
        EXPECT_GE(terms, request.terms->least);
        EXPECT_LE(terms, request.terms->most);
    }
    const AllCovers all = allMinimumCovers(map, 1000);
    // The checks below speak of every minimum cover, so the list must not have been cut short by
    // the limit of 1000.
    ASSERT_TRUE(all.complete && !all.more);
    if (request.covers == CoverCount::Unique) {
        EXPECT_EQ(all.covers.size(), 1U);
    }
    if (request.covers == CoverCount::Several) {
        EXPECT_GE(all.covers.size(), 2U);
    }
    if (request.wrap) {
        EXPECT_TRUE(everyCoverHasALoopThatWraps(all, map, false));
    }
    if (request.corners) {
        EXPECT_TRUE(everyCoverHasALoopThatWraps(all, map, true));
    }
    if (request.cyclic) {
        const PrimeChart chart = primeChart(map, minimum.terms);
        EXPECT_FALSE(chart.coreCells().empty());
        // Checks the cyclic core a second time without relying on coreCells: the essential primes
        // together must leave at least one target cell uncovered.
        CellSet essential;
        for (const ChartPrime& p : chart.primes)
            if (p.fate == PrimeFate::Essential)
                essential |= p.covers;
        EXPECT_FALSE(map.targets.isSubsetOf(essential));
    }
    if (request.dontCaresMatter) {
        GlueInput strict = map;
        // The same map with each "*" turned into a cell that must not be covered. The don't cares
        // have to be added to the opposites before they are cleared. The wish holds only if the
        // minimum then costs strictly more.
        strict.opposites |= strict.dontCares;
        strict.dontCares = {};
        const int n = request.variables;
        EXPECT_LT(costOf(minimum, n), costOf(exactMinimum(strict), n));
    }
}

struct WishCase {
    std::string_view name;
    std::string_view request;
    TGlueMethod method;
};

// Both methods appear, since the groups of a product of sums lie on the zeros and a wish has to be
// judged on those.
const WishCase kWishes[] = {
    { "TermsAndUnique", "vars=4,ones=40%,dc=10%,terms=3-4,unique", gmDNF },
    { "SeveralCoversOfACyclicCore", "vars=4,ones=50%,multiple,cyclic", gmDNF },
    { "FourCorners", "vars=4,ones=40%,corners", gmDNF },
    { "FourCornersOfFiveVariablesWithTwoCovers", "vars=5,ones=50%,dc=10%,corners,multiple", gmDNF },
    { "WrapOfAUniqueProductOfSums", "vars=5,ones=40%,dc=10%,wrap,unique", gmKNF },
    { "DontCaresThatMatter", "vars=4,ones=30%,dc=20%,dcmatter,terms=2", gmDNF },
    { "DontCaresThatMatterInAProductOfSums", "vars=4,ones=40%,dc=20%,dcmatter", gmKNF },
    { "CyclicCoreOfSixVariables", "vars=6,ones=30%,cyclic", gmDNF },
    { "FewCellsOfSixVariablesThatWrap", "vars=6,ones=5,dc=3,terms=2-3,wrap", gmDNF },
    { "FewZerosOfSixVariablesThatWrap", "vars=6,ones=56,dc=3,terms=2-3,wrap", gmKNF },
};

class RandomFunctionWishes : public ::testing::TestWithParam<WishCase> { };

TEST_P(RandomFunctionWishes, HoldOnEveryFunctionFound)
{
    const RandomRequest request = requestOf(GetParam().request);
    const auto found = randomFunctions(request, GetParam().method, 4, 2024);
    ASSERT_TRUE(found) << found.error();
    ASSERT_EQ(found->size(), 4U);
    // Besides meeting the request, each function is compared with all those before it, so a search
    // that returned the same map twice would fail.
    for (std::size_t i = 0; i < found->size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "function " << i << ", seed " << (*found)[i].seed);
        expectMeets((*found)[i], request, GetParam().method);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE((*found)[i].sameCellsAs((*found)[j])) << "the same as function " << j;
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and needs each to be
// different, which binds the name column of the table.
INSTANTIATE_TEST_SUITE_P(Requests, RandomFunctionWishes, ::testing::ValuesIn(kWishes),
    [](const ::testing::TestParamInfo<WishCase>& info) { return std::string(info.param.name); });

TEST(RandomFunction, ARequestThatCannotBeMetOnItsFaceIsRefusedAtOnce)
{
    // In the first two messages the upper bound is the smaller of the number of cells and half the
    // map: 3 ones of 16 cells give min(3, 8) = 3, and 8 ones of 8 cells give min(8, 4) = 4. A map
    // full of ones has no zeros, so its product of sums has 0 terms.
    const struct {
        std::string_view request;
        TGlueMethod method;
        std::string error;
    } cases[] = {
        { "vars=4,ones=3,terms=4-6", gmDNF,
            "the minimum of a function with 3 cells holding \"1\" on a map of 4 variables has 1 to 3 terms, never "
            "4-6" },
        { "vars=3,ones=100%,terms=5", gmDNF,
            "the minimum of a function with 8 cells holding \"1\" on a map of 3 variables has 1 to 4 terms, never 5" },
        { "vars=4,ones=100%,terms=1", gmKNF,
            "the minimum of a function with 0 cells holding \"0\" on a map of 4 variables has 0 terms, never 1" },
        { "vars=2,ones=2,wrap", gmDNF, "a map of 2 variables has no group that wraps around its edge" },
        { "vars=3,ones=4,corners", gmDNF,
            "a map of 3 variables has no group of four corners apart from the whole map" },
        { "vars=5,ones=0,cyclic", gmDNF,
            "a function without cells holding \"1\" has no groups: \"cyclic\" cannot be met" },
        { "vars=4,ones=5,dcmatter", gmDNF, "\"dcmatter\" needs cells holding \"*\" (dc=...)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        int tries = 0;
        RandomSearchOptions options;
        options.onProgress = [&tries](int, int) { ++tries; };
        const auto found = randomFunctions(requestOf(c.request), c.method, 1, 1, options);
        ASSERT_FALSE(found);
        EXPECT_EQ(found.error(), c.error);
        // No progress call at all shows that the request was refused before the first candidate
        // was made.
        EXPECT_EQ(tries, 0);
    }
}

TEST(RandomFunction, ARequestTooRareEndsWithItsMessageAfterItsTries)
{
    // One product holding 32 cells of 64 chosen at random: 12 of the 1.8e18 ways of choosing them.
    int tries = 0;
    // The 12 ways are the 6 variables, each taken plain or negated, as a product of 32 cells out
    // of 64 fixes just one variable. The request names no number of tries, so the default applies.
    RandomSearchOptions options;
    options.onProgress = [&tries](int, int) { ++tries; };
    const auto found = randomFunctions(requestOf("vars=6,ones=50%,terms=1"), gmDNF, 1, 77, options);
    ASSERT_FALSE(found);
    EXPECT_EQ(found.error(),
        "no function of this kind was found in 2000 tries from seed 77; most were turned away by \"terms\" (2000 "
        "times): ask for less, or for other shares of \"1\" and \"*\" (ones=..., dc=...), or allow more tries "
        "(tries=...)");
    EXPECT_EQ(tries, RandomRequest::kDefaultTries);

    // Only 6 maps of 2 variables have two cells holding "1": a seventh different one is not to be found.
    const auto six = randomFunctions(requestOf("vars=2,ones=2,tries=300"), gmDNF, 7, 5);
    // Two cells out of four can be chosen in 4 * 3 / 2 = 6 ways. The request has no further wish
    // to fail, so each of the 300 tries for the seventh function comes back to a map already
    // found.
    ASSERT_FALSE(six);
    // Calling rfind with position 0 tests for a prefix. The seed that follows in the message is
    // left open, because it depends on how many tries the first six functions took.
    EXPECT_EQ(
        six.error().rfind("function 7 of 7: no other function of this kind was found in 300 tries from seed ", 0), 0U)
        << six.error();
    EXPECT_NE(six.error().find("; 300 tries came back to one of the 6 already found: ask for less"), std::string::npos)
        << six.error();
}

TEST(RandomFunction, AStoppedSearchEndsAtOnceWithItsMessage)
{
    // The callback answers true from its fourth call on. The counter is atomic, so it stays right
    // even if several threads ask at once.
    std::atomic<int> asked { 0 };
    RandomSearchOptions options;
    options.shouldStop = [&asked] { return ++asked > 3; };
    // One product over 128 of 256 cells chosen at random is practically never met, so the search
    // can only end by being stopped or by running out of tries.
    const auto found = randomFunctions(requestOf("vars=8,ones=50%,terms=1"), gmDNF, 1, 3, options);
    ASSERT_FALSE(found);
    EXPECT_EQ(found.error(), "the search was stopped");
    // The bound leaves room for a few more questions after the first "stop", but not for a search
    // that carries on through its tries.
    EXPECT_LT(asked.load(), 100);
}

} // namespace
} // namespace tessel::testing
