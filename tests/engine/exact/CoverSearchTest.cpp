// The branch and bound of the exact search on small tables against every subset of columns, for each way
// of pricing its nodes, with the number of terms known beforehand or not.
#include "engine/exact/CoverSearch.h"
#include "engine/exact/SmallCoverTables.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tessel::testing {
namespace {

struct SearchCase {
    std::string_view name;
    Pricing pricing;
    bool counted;
};

constexpr SearchCase kSearchCases[] = {
    { "Subgradient", Pricing::Subgradient, false },
    { "SubgradientCounted", Pricing::Subgradient, true },
    { "LinearRelaxation", Pricing::LinearRelaxation, false },
    { "LinearRelaxationCounted", Pricing::LinearRelaxation, true },
};

/// A seeded table and its cheapest covers.
struct Instance {
    explicit Instance(std::mt19937& rng)
        : small(randomTable(rng, 40))
        , subsets(small.table)
        , cheapest(subsets.cheapest(PartialCover::whole(small.table, small.rows), small.rows))
    {
    }

    SmallTable small;
    ColumnSubsets subsets;
    CheapestCovers cheapest;
};

SearchOptions optionsOf(const SearchCase& c, const Instance& in)
{
    SearchOptions options;
    options.nodeLimit = 100000;
    options.pricing = c.pricing;
    if (c.counted)
        options.termCount = in.subsets.fewestColumns(in.small.rows);
    return options;
}

/// Where a search starts: with the number of terms known, from the dearest cover of that many; else from a
/// greedy cover alone or from every column.
std::vector<int> startOf(const SearchCase& c, const Instance& in, int index)
{
    std::vector<int> start;
    const unsigned mask = c.counted ? in.subsets.dearestOfFewest(in.small.rows) : index % 2 ? 0U : ~0U;
    for (int col = 0; col < in.small.table.columnCount(); ++col)
        if (mask & (1U << col))
            start.push_back(col);
    return start;
}

TEST(CoverSearch, EveryPricingFindsTheCheapestCover)
{
    for (const SearchCase& c : kSearchCases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(808);
        int branched = 0;
        for (int i = 0; i < 1000; ++i) {
            const Instance in(rng);
            const SearchOptions options = optionsOf(c, in);
            const CheapestCover found = cheapestCover(in.small.table, in.small.rows, options, startOf(c, in, i));
            ASSERT_FALSE(found.hitLimit) << "table " << i;
            EXPECT_EQ(found.cost, *in.cheapest.cost) << "table " << i;
            EXPECT_EQ(in.cheapest.covers.count(maskOf(found.columns)), 1U) << "table " << i;
            branched += found.nodes > 1 ? 1 : 0;
        }
        // The seed leaves enough tables to branch on, even where swaps make the start cover the cheapest.
        EXPECT_GT(branched, 20);
    }
}

std::set<unsigned> masksOf(const std::vector<std::vector<int>>& covers)
{
    std::set<unsigned> masks;
    for (const auto& cover : covers)
        masks.insert(maskOf(cover));
    return masks;
}

TEST(CoverSearch, EveryCheapestCoverIsListedOnceUpToTheLimit)
{
    for (const SearchCase& c : kSearchCases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(909);
        int several = 0;
        for (int i = 0; i < 600; ++i) {
            const Instance in(rng);
            const int cost = *in.cheapest.cost;
            const int count = static_cast<int>(in.cheapest.covers.size());
            const CoversOfCost all = coversOfCost(in.small.table, in.small.rows, cost, count + 1, optionsOf(c, in));
            ASSERT_FALSE(all.hitLimit) << "table " << i;
            EXPECT_FALSE(all.more) << "table " << i;
            EXPECT_EQ(all.covers.size(), in.cheapest.covers.size()) << "table " << i;
            EXPECT_EQ(masksOf(all.covers), in.cheapest.covers) << "table " << i;
            if (count < 2)
                continue;
            ++several;
            const CoversOfCost some = coversOfCost(in.small.table, in.small.rows, cost, count - 1, optionsOf(c, in));
            EXPECT_TRUE(some.more) << "table " << i;
            EXPECT_EQ(static_cast<int>(some.covers.size()), count - 1) << "table " << i;
            for (unsigned mask : masksOf(some.covers))
                EXPECT_EQ(in.cheapest.covers.count(mask), 1U) << "table " << i;
        }
        EXPECT_GT(several, 30);
    }
}

} // namespace
} // namespace tessel::testing
