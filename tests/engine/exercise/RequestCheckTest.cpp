// The wishes about the minimum of a function, on maps whose minimum is known: the bit rule of a wrap-around and of
// the four corners against the loops the pictures draw, and each wish met and missed.
#include "engine/exercise/RequestCheck.h"

#include "engine/exercise/ExerciseMaps.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tessel::testing {
namespace {

TEST(RequestCheck, AWrapAroundIsAGroupWhoseLoopIsOpenAtAnEdge)
{
    // Every group of every map size.
    for (int n = 2; n <= 8; ++n) {
        const MapShape shape { n };
        const GlueInput map { shape, gmDNF, CellSet::firstN(shape.cellCount()), {}, {} };
        for (unsigned free = 0; free < (1U << n); ++free) {
            for (unsigned fixed = 0; fixed < (1U << n); ++fixed) {
                if (fixed & free)
                    continue;
                const Cube cube { static_cast<std::uint8_t>(free), static_cast<std::uint8_t>(fixed) };
                SCOPED_TRACE(::testing::Message() << n << " variables, free " << free << ", fixed " << fixed);
                ASSERT_EQ(wrapsAroundEdge(cube, shape), loopWraps(cube, map, false));
                ASSERT_EQ(takesFourCorners(cube, shape), loopWraps(cube, map, true));
            }
        }
    }
}

TEST(RequestCheck, EachWishIsMetOrMissedAsTheMinimumIs)
{
    // The four corners of four variables alone: |X2*|X4, one cover, which wraps both ways.
    const GlueInput corners = mapOf(4, { 0, 2, 8, 10 });
    // The cyclic map of three variables: two covers of three terms; only the second, with |X1*|X3, has a group
    // across the edge.
    const GlueInput cyclic = mapOf(3, { 0, 1, 2, 5, 6, 7 });
    // X3 with set 3 a don't care: without it the minimum takes two terms, |X2*X3 and X1*X3.
    const GlueInput dontCares = mapOf(3, { 1, 5, 7 }, { 3 });
    // Every set of six variables but the two constant ones: six terms Xi*|Xj along a cycle through the variables,
    // 120 covers, more than are looked at for a group that every cover must have.
    std::vector<int> allButConstants(62);
    std::iota(allButConstants.begin(), allButConstants.end(), 1);
    const GlueInput manyCovers = mapOf(6, allButConstants);
    const struct {
        std::string_view name;
        const GlueInput& map;
        std::string_view request;
        MissedWish missed;
    } cases[] = {
        { "corners meet corners", corners, "terms=1,unique,wrap,corners", MissedWish::None },
        { "corners are not two terms", corners, "terms=2-3", MissedWish::Terms },
        { "corners have one cover", corners, "multiple", MissedWish::Covers },
        { "corners have no cyclic core", corners, "cyclic", MissedWish::Cyclic },
        { "corners without don't cares", corners, "dcmatter", MissedWish::DontCares },
        { "cyclic is cyclic with two covers", cyclic, "terms=3,multiple,cyclic", MissedWish::None },
        { "cyclic is not unique", cyclic, "unique", MissedWish::Covers },
        { "cyclic has a cover without a wrap", cyclic, "wrap", MissedWish::Wrap },
        { "cyclic has no corners on three variables", cyclic, "corners", MissedWish::Corners },
        { "don't cares that matter", dontCares, "terms=1,dcmatter", MissedWish::None },
        { "many covers are several", manyCovers, "terms=6,multiple", MissedWish::None },
        { "many covers cannot all be shown to wrap", manyCovers, "wrap", MissedWish::Wrap },
        { "many covers cannot all be shown to take the corners", manyCovers, "corners", MissedWish::Corners },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(missedWish(c.map, requestOf(c.request)), c.missed);
    }
}

} // namespace
} // namespace tessel::testing
