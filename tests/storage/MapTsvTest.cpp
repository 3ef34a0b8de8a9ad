// The map as tab-separated text for a spreadsheet.
#include "storage/MapTsv.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

TEST(MapTsv, RowsOfLabelsAndValuesApartByTabs)
{
    TestMap map(3);
    map.set({ 0, 5 }, "1").set({ 7 }, "*");
    map.grid.SetVarName(3, "C\tD");
    EXPECT_EQ(tabSeparatedMap(map.grid.Snapshot()),
        "X1 \\ X2 C D\t00\t01\t11\t10\n"
        "0\t1\t\t\t\n"
        "1\t\t1\t*\t\n");
}

} // namespace
} // namespace tessel::testing
