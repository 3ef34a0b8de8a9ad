// The key of an exercise on maps whose minimum covers and essential primes are known from the textbooks.
#include "engine/exercise/ExerciseKey.h"

#include "engine/exercise/ExerciseMaps.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

TEST(ExerciseKey, CountsTheMinimumCoversAndNamesTheEssentialPrimes)
{
    // The cyclic map of three variables: six primes, none essential, two minimum covers of three terms each.
    const ExerciseKey cyclic = exerciseKey(mapOf(3, { 0, 1, 2, 5, 6, 7 }));
    EXPECT_EQ(cyclic.minimum.terms.size(), 3U);
    EXPECT_EQ(cyclic.coverCount, 2);
    EXPECT_FALSE(cyclic.moreCovers);
    EXPECT_TRUE(cyclic.essentials.empty());

    // The diagonals of four variables: X2*X4 and |X2*|X4, both essential, the one cover.
    const ExerciseKey diagonals = exerciseKey(mapOf(4, { 0, 2, 5, 7, 8, 10, 13, 15 }));
    EXPECT_EQ(diagonals.coverCount, 1);
    EXPECT_EQ(diagonals.essentials, (std::vector<Cube> { { 0b1010, 0b0000 }, { 0b1010, 0b0101 } }));

    // Two essential primes, |X1*|X2 and X1*X2, and set 3, which either |X1*X3 or X2*X3 covers.
    const ExerciseKey choice = exerciseKey(mapOf(3, { 0, 1, 3, 6, 7 }));
    EXPECT_EQ(choice.coverCount, 2);
    EXPECT_EQ(choice.essentials.size(), 2U);
}

TEST(ExerciseKey, SaysWhenThereAreMoreCoversThanItCounts)
{
    // The cyclic map of three variables five times over on eight, in blocks two variables apart, so that no prime
    // spans two of them: 2^5 minimum covers.
    std::vector<int> ones;
    for (const int block : { 0b00000, 0b00011, 0b00101, 0b00110, 0b01001 })
        for (const int cell : { 0, 1, 2, 5, 6, 7 })
            ones.push_back(block << 3 | cell);
    const ExerciseKey key = exerciseKey(mapOf(8, ones));
    EXPECT_EQ(key.minimum.terms.size(), 15U);
    EXPECT_EQ(key.coverCount, kKeyCoverLimit);
    EXPECT_TRUE(key.moreCovers);
    EXPECT_TRUE(key.essentials.empty());
}

} // namespace
} // namespace tessel::testing
