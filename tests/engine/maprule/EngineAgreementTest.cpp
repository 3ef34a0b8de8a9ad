// The fast engine against the plain port of the list algorithm, on seeded
// random maps: every group list, the covered cells and the results must
// match in content and order.
#include "ReferenceGlue.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <utility>

namespace tessel::testing {
namespace {

/// Fills every data cell with "1", "0", "*" or nothing, with weights drawn per map so that sparse,
/// dense and don't-care-heavy maps all occur.
void fillRandom(TestMap& map, std::mt19937& rng)
{
    std::uniform_int_distribution<int> weight(0, 10);
    const std::array<int, 4> w { weight(rng) + 1, weight(rng), weight(rng) / 2, weight(rng) / 3 };
    std::discrete_distribution<int> pick(w.begin(), w.end());
    static const std::array<const char*, 4> kValues { "1", "0", "*", "" };
    for (int m = 0; m < map.grid.Shape().cellCount(); ++m)
        map.grid.SetCellOfSet(m, kValues[pick(rng)]);
}

std::string describe(const std::vector<TTermCell>& cells)
{
    std::string s;
    for (const auto& c : cells)
        s += "(" + std::to_string(c.Col) + "," + std::to_string(c.Row) + "," + std::to_string(c.Kind) + ")";
    return s;
}

void expectSameAnalysis(TestMap& map, TGlueMethod method)
{
    map.grid.GlueMethod = method;
    map.grid.Glue();
    const reference::Outcome ref = reference::glue(
        map.grid.DataColumns(), map.grid.DataRows(), method, [&](int c, int r) { return map.grid.Cells(c, r); });
    ASSERT_EQ(map.grid.Analysis().targetCount, ref.targetCount);
    const std::vector<TGroupList> groups = map.grid.Groups();
    ASSERT_EQ(groups.size(), ref.groups.size());
    for (std::size_t li = 0; li < groups.size(); ++li) {
        SCOPED_TRACE("group list " + std::to_string(li));
        ASSERT_EQ(groups[li].Size, ref.groups[li].Size);
        ASSERT_EQ(groups[li].Count(), ref.groups[li].Count());
        for (int t = 0; t < groups[li].Count(); ++t) {
            ASSERT_EQ(describe(groups[li].Terms[t].Cells), describe(ref.groups[li].Terms[t].Cells)) << "term " << t;
            ASSERT_EQ(groups[li].Terms[t].Used, ref.groups[li].Terms[t].Used) << "term " << t;
        }
    }
    EXPECT_EQ(describe(map.grid.Covered()), describe(ref.covered));
    ASSERT_EQ(map.grid.Results().size(), ref.results.size());
    for (std::size_t k = 0; k < ref.results.size(); ++k)
        EXPECT_EQ(describe(map.grid.Results()[k].Cells), describe(ref.results[k].Cells)) << "result " << k;
}

struct Batch {
    int variables;
    int maps;
};

class EngineAgreement : public ::testing::TestWithParam<Batch> { };

TEST_P(EngineAgreement, FastEngineMatchesThePlainPortOnRandomMaps)
{
    const Batch batch = GetParam();
    std::mt19937 rng(1234U + static_cast<unsigned>(batch.variables));
    for (int i = 0; i < batch.maps; ++i) {
        TestMap map(batch.variables);
        fillRandom(map, rng);
        SCOPED_TRACE("map " + std::to_string(i));
        expectSameAnalysis(map, gmDNF);
        expectSameAnalysis(map, gmKNF);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Engine, EngineAgreement,
    ::testing::Values(Batch { 2, 600 }, Batch { 3, 600 }, Batch { 4, 600 }, Batch { 5, 500 }, Batch { 6, 300 },
        Batch { 7, 60 }, Batch { 8, 30 }),
    [](const auto& info) { return std::to_string(info.param.variables) + "Variables"; });

/// Uniform maps stress the largest lists: every cell the same value, or all "*" but one target.
TEST(EngineAgreementDense, UniformAndNearlyUniformMapsMatch)
{
    for (int n = 2; n <= 8; ++n) {
        SCOPED_TRACE(std::to_string(n) + " variables");
        TestMap ones(n);
        ones.fill("1");
        expectSameAnalysis(ones, gmDNF);
        TestMap stars(n);
        stars.fill("*").set({ n }, "1");
        expectSameAnalysis(stars, gmDNF);
    }
}

/// Dense maps (70 to 95 % target cells, up to 20 % "*") hold nearly every sub-cube as a group, so that most pairs of
/// groups glue from both sides and most groups lie inside a larger one: the costly case of the selection.
TEST(EngineAgreementDense, DenseRandomMapsMatch)
{
    std::mt19937 rng(4321U);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (const TGlueMethod method : { gmDNF, gmKNF }) {
        SCOPED_TRACE("method " + std::to_string(method));
        const double targets = 0.70 + 0.25 * unit(rng);
        const double dontCares = std::min(0.20, 1.0 - targets) * unit(rng);
        const std::string target = method == gmDNF ? "1" : "0";
        const std::string other = method == gmDNF ? "0" : "1";
        TestMap map(8);
        for (int m = 0; m < 256; ++m) {
            const double x = unit(rng);
            map.grid.SetCellOfSet(m, x < targets ? target : x < targets + dontCares ? "*" : other);
        }
        expectSameAnalysis(map, method);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

/// A target cell whose neighbours all hold the other value is never covered by a group, so the selection
/// takes every group of every size and the pruning has to sort all of them out; "*" cells make the
/// groups mix kinds.
TEST(EngineAgreementDense, MapsWhereTheSelectionTakesEveryGroupMatch)
{
    const std::pair<int, TGlueMethod> cases[] { { 5, gmDNF }, { 5, gmKNF }, { 8, gmDNF } };
    for (const auto& [n, method] : cases) {
        SCOPED_TRACE(std::to_string(n) + " variables, method " + std::to_string(method));
        const std::string target = method == gmDNF ? "1" : "0";
        const std::string other = method == gmDNF ? "0" : "1";
        TestMap map(n);
        const int isolated = (1 << n) / 3;
        for (int m = 0; m < (1 << n); ++m) {
            const int distance = std::popcount(static_cast<unsigned>(m ^ isolated));
            map.grid.SetCellOfSet(m, distance == 1 ? other : (distance > 1 && m % 5 == 0) ? "*" : target);
        }
        expectSameAnalysis(map, method);
    }
}

} // namespace
} // namespace tessel::testing
