// The lowest member of a cell set, in each of its words.
#include "map/CellSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessel::testing {
namespace {

TEST(CellSet, FirstIsTheLowestMemberInAnyWord)
{
    struct Case {
        std::vector<int> members;
        int first;
    };
    const Case cases[] = {
        { {}, -1 },
        { { 0 }, 0 },
        { { 63 }, 63 },
        { { 64, 200 }, 64 },
        { { 255, 130 }, 130 },
        { { 255 }, 255 },
        { { 5, 64, 255 }, 5 },
    };
    for (const Case& c : cases) {
        CellSet cells;
        for (int m : c.members)
            cells.set(m);
        EXPECT_EQ(cells.first(), c.first) << ::testing::PrintToString(c.members);
    }
}

} // namespace
} // namespace tessel::testing
