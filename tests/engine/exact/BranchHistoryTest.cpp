// The rises the branch trials learn, per unit of a prime moved, and what they expect of primes not tried yet.
#include "engine/exact/BranchHistory.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

TEST(BranchHistory, ExpectsTheMeanRisePerUnitOfItsOwnTrialsScaledByTheMove)
{
    BranchHistory history(4);
    history.record(1, true, 0.5, 1.0); // 2 per unit
    history.record(1, true, 0.25, 1.0); // 4 per unit
    history.record(1, false, 0.5, 0.5); // 1 per unit
    EXPECT_DOUBLE_EQ(history.expectedRise(1, true, 0.5), 1.5);
    EXPECT_DOUBLE_EQ(history.expectedRise(1, true, 1.0), 3.0);
    // The two directions are learnt apart.
    EXPECT_DOUBLE_EQ(history.expectedRise(1, false, 0.5), 0.5);
}

TEST(BranchHistory, APrimeNotTriedYetIsExpectedToRiseAsTheAverageTrialDid)
{
    BranchHistory history(4);
    // Before any trial, every prime alike: the order stays how much of each the relaxation takes.
    EXPECT_DOUBLE_EQ(history.expectedRise(0, true, 0.5), history.expectedRise(3, true, 0.5));
    EXPECT_GT(history.expectedRise(0, true, 0.5), 0.0);
    history.record(0, false, 0.5, 1.0); // 2 per unit
    history.record(2, false, 0.5, 3.0); // 6 per unit
    EXPECT_DOUBLE_EQ(history.expectedRise(3, false, 0.5), 2.0);
    // A prime tried keeps its own rise, however far the others' average lies.
    EXPECT_DOUBLE_EQ(history.expectedRise(0, false, 0.5), 1.0);
    // A rise of nothing is learnt too: such a branch is a poor one.
    history.record(3, true, 0.5, 0.0);
    EXPECT_DOUBLE_EQ(history.expectedRise(3, true, 0.5), 0.0);
}

} // namespace
} // namespace tessel::testing
