// The text of a request for a random function: every item read into its field, the text written back so that it
// reads as the same request, and every wrong item refused with a message that names it.
#include "engine/exercise/RandomRequest.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

TEST(RandomRequest, EveryItemReadsIntoItsField)
{
    // The blanks and the upper-case DC are there on purpose, as neither may matter. "unique" is
    // the one item left out, because it excludes "multiple".
    const Result<RandomRequest> request = parseRandomRequest(
        " vars=6 , ones=25%, DC=3,terms=2-5,multiple,wrap,corners,cyclic,dcmatter,tries=50,seed=18446744073709551615");
    ASSERT_TRUE(request) << request.error();
    EXPECT_EQ(request->variables, 6);
    // The flag tells a percentage from a count: 25% of the 64 cells gives 16, while dc=3 means 3
    // cells whatever the size of the map.
    EXPECT_EQ(request->ones, (CellShare { 25, true }));
    EXPECT_EQ(request->oneCount(), 16);
    EXPECT_EQ(request->dontCares, (CellShare { 3, false }));
    EXPECT_EQ(request->dontCareCount(), 3);
    EXPECT_EQ(request->terms, (TermRange { 2, 5 }));
    EXPECT_EQ(request->covers, CoverCount::Several);
    EXPECT_TRUE(request->wrap && request->corners && request->cyclic && request->dontCaresMatter);
    EXPECT_EQ(request->tries, 50);
    // The largest unsigned 64-bit number, which a parser going through a signed type or a double
    // would not keep.
    EXPECT_EQ(request->seed, 18446744073709551615ULL);
}

TEST(RandomRequest, NothingAsksForTheDefaults)
{
    const Result<RandomRequest> request = parseRandomRequest("");
    ASSERT_TRUE(request);
    EXPECT_EQ(*request, RandomRequest {});
    // Variables and both shares are written even when they are the defaults. Tries, seed and the
    // wishes appear only when they were asked for.
    EXPECT_EQ(randomRequestText(*request), "vars=4,ones=50%,dc=0%");
}

TEST(RandomRequest, AShareIsRoundedToTheNearestCount)
{
    // 40% of 16 cells is 6.4, 10% is 1.6; 37% of 8 is 2.96, 25% is 2.
    const struct {
        std::string_view text;
        int ones;
        int dontCares;
    } cases[] = { { "vars=4,ones=40%,dc=10%", 6, 2 }, { "vars=3,ones=37%,dc=25%", 3, 2 }, { "vars=8,ones=0%", 0, 0 } };
    // The last case names no dc item, so its count of 0 comes from the default share.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Result<RandomRequest> request = parseRandomRequest(c.text);
        ASSERT_TRUE(request) << request.error();
        EXPECT_EQ(request->oneCount(), c.ones);
        EXPECT_EQ(request->dontCareCount(), c.dontCares);
    }
}

TEST(RandomRequest, TheTextWrittenReadsBackAsTheSameRequest)
{
    // Each text is already in the order and form the writer uses, because it is compared with the
    // output letter for letter. The second one keeps details that are easily lost: ones=100 is a
    // count and not a percentage, terms=5 is not written as a range, and seed=0 differs from no
    // seed at all.
    const std::string_view texts[] = {
        "vars=4,ones=40%,dc=10%,terms=3-4,unique,seed=7",
        "vars=8,ones=100,dc=0%,terms=5,multiple,wrap,corners,cyclic,dcmatter,tries=9,seed=0",
        "vars=2,ones=0%,dc=4",
    };
    for (const std::string_view text : texts) {
        SCOPED_TRACE(text);
        const Result<RandomRequest> request = parseRandomRequest(text);
        ASSERT_TRUE(request) << request.error();
        EXPECT_EQ(randomRequestText(*request), text);
        EXPECT_EQ(*parseRandomRequest(randomRequestText(*request)), *request);
    }
    // Items in another order, other letter case and blanks read as the same request, written in one order.
    EXPECT_EQ(randomRequestText(*parseRandomRequest("seed=7, Unique ,terms=4,dc=1")),
        "vars=4,ones=50%,dc=1,terms=4,unique,seed=7");
}

// The error is compared as a whole, so any change to the wording of a message has to be made in
// this table too.
struct RefusedCase {
    std::string_view name;
    std::string_view text;
    std::string error;
};

// Several values sit just outside their range: 1 and 9 variables, 101%, 0 and 100001 tries, and a
// seed one above the largest. The two shares are each allowed alone and fail only together: 75% of
// 16 cells is 12, and 5 more make 17. The unknown item is given as "Loops" but named in lower
// case, as the parser ignores letter case.
const RefusedCase kRefused[] = {
    { "UnknownItem", "vars=4,Loops=3",
        "unknown item \"loops\" (the items are vars, ones, dc, terms, unique, multiple, wrap, corners, cyclic, "
        "dcmatter, tries, seed)" },
    { "EmptyItem", "vars=4,,ones=3", "an empty item in \"vars=4,,ones=3\"" },
    { "ItemTwice", "ones=3,dc=1,ones=4", "\"ones\" is given twice" },
    { "TooManyVariables", "vars=9", "\"vars\" takes 2 to 8 variables, not \"9\"" },
    { "OneVariable", "vars=1", "\"vars\" takes 2 to 8 variables, not \"1\"" },
    { "NoValue", "vars", "\"vars\" needs a value (vars=...)" },
    { "ValueOfAFlag", "unique=yes", "\"unique\" takes no value" },
    { "ShareOverAHundred", "ones=101%",
        "\"ones\" takes a share of the map from 0% to 100% or a count of cells, not \"101%\"" },
    { "NegativeShare", "dc=-5", "\"dc\" takes a share of the map from 0% to 100% or a count of cells, not \"-5\"" },
    { "CountLargerThanTheMap", "vars=3,ones=9", "\"ones=9\" asks for more cells than the 8 of a map of 3 variables" },
    { "SharesTogetherLargerThanTheMap", "vars=4,ones=75%,dc=5",
        "\"ones=75%\" and \"dc=5\" ask for 17 cells, more than the 16 of a map of 4 variables" },
    { "TermsBackwards", "terms=4-2", "\"terms\" takes a number of terms or a range such as 3-4, not \"4-2\"" },
    { "TermsNotANumber", "terms=many", "\"terms\" takes a number of terms or a range such as 3-4, not \"many\"" },
    { "UniqueAndMultiple", "multiple,unique", "\"unique\" and \"multiple\" exclude each other" },
    { "SeedTooLarge", "seed=18446744073709551616",
        "\"seed\" takes a whole number from 0 to 18446744073709551615, not \"18446744073709551616\"" },
    { "NoTries", "tries=0", "\"tries\" takes 1 to 100000 tries, not \"0\"" },
    { "TooManyTries", "tries=100001", "\"tries\" takes 1 to 100000 tries, not \"100001\"" },
};

class RandomRequestRefused : public ::testing::TestWithParam<RefusedCase> { };

TEST_P(RandomRequestRefused, NamesTheItem)
{
    const Result<RandomRequest> request = parseRandomRequest(GetParam().text);
    // The test stops here if the text was accepted, since there would be no error message to
    // compare.
    ASSERT_FALSE(request);
    EXPECT_EQ(request.error(), GetParam().error);
}

// The name of a case becomes part of its test's name, so a failure shows which refusal broke. A
// new row needs a name not used before, made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Items, RandomRequestRefused, ::testing::ValuesIn(kRefused),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessel::testing
