// The text of a request for a random function: every item read into its field, the text written back so that it
// reads as the same request, and every wrong item refused with a message that names it.
#include "engine/exercise/RandomSpec.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

// Blanks around an item, a blank before a comma and the upper-case DC are mixed in on purpose:
// none of them may change how an item is read.
TEST(RandomSpec, EveryItemReadsIntoItsField)
{
    // The seed is 2^64 - 1, the largest value of an unsigned 64-bit number, so reading it through
    // a signed type or a double would not give it back.
    const Result<RandomSpec> spec = parseRandomSpec(
        " vars=6 , ones=25%, DC=3,terms=2-5,multiple,wrap,corners,cyclic,dcmatter,tries=50,seed=18446744073709551615");
    ASSERT_TRUE(spec) << spec.error();
    EXPECT_EQ(spec->variables, 6);
    EXPECT_EQ(spec->ones, (CellShare { 25, true }));
    // Six variables make a map of 64 cells, so 25% comes to 16. The field keeps the share as
    // written, and oneCount() turns it into cells.
    EXPECT_EQ(spec->oneCount(), 16);
    EXPECT_EQ(spec->dontCares, (CellShare { 3, false }));
    // Without a percent sign the number is a count of cells already, so 3 stays 3 whatever the
    // size of the map.
    EXPECT_EQ(spec->dontCareCount(), 3);
    EXPECT_EQ(spec->terms, (TermRange { 2, 5 }));
    EXPECT_EQ(spec->covers, CoverCount::Several);
    EXPECT_TRUE(spec->wrap && spec->corners && spec->cyclic && spec->dontCaresMatter);
    EXPECT_EQ(spec->tries, 50);
    EXPECT_EQ(spec->seed, 18446744073709551615ULL);
}

// An empty text is a valid request without items; it must not be taken for the empty item that is
// refused between two commas.
TEST(RandomSpec, NothingAsksForTheDefaults)
{
    const Result<RandomSpec> spec = parseRandomSpec("");
    ASSERT_TRUE(spec);
    EXPECT_EQ(*spec, RandomSpec {});
    // The size and both shares are written even at their defaults, while terms, flags, tries and
    // seed stay out when nobody asked for them.
    EXPECT_EQ(randomSpecText(*spec), "vars=4,ones=50%,dc=0%");
}

// The cases need rounding both ways: cutting off would turn 1.6 into 1, and rounding up would turn
// 6.4 into 7. The last case names no dc, so its 0 comes from the default share.
TEST(RandomSpec, AShareIsRoundedToTheNearestCount)
{
    // 40% of 16 cells is 6.4, 10% is 1.6; 37% of 8 is 2.96, 25% is 2.
    const struct {
        std::string_view text;
        int ones;
        int dontCares;
    } cases[] = { { "vars=4,ones=40%,dc=10%", 6, 2 }, { "vars=3,ones=37%,dc=25%", 3, 2 }, { "vars=8,ones=0%", 0, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Result<RandomSpec> spec = parseRandomSpec(c.text);
        ASSERT_TRUE(spec) << spec.error();
        EXPECT_EQ(spec->oneCount(), c.ones);
        EXPECT_EQ(spec->dontCareCount(), c.dontCares);
    }
}

TEST(RandomSpec, TheTextWrittenReadsBackAsTheSameRequest)
{
    // These stand in the written order already, so they can be compared letter by letter. A given
    // seed=0 must come back although the third text, without a seed, gets none; likewise ones=100
    // stays a count of the 256 cells and does not become a percentage.
    const std::string_view texts[] = {
        "vars=4,ones=40%,dc=10%,terms=3-4,unique,seed=7",
        "vars=8,ones=100,dc=0%,terms=5,multiple,wrap,corners,cyclic,dcmatter,tries=9,seed=0",
        "vars=2,ones=0%,dc=4",
    };
    for (const std::string_view text : texts) {
        SCOPED_TRACE(text);
        const Result<RandomSpec> spec = parseRandomSpec(text);
        ASSERT_TRUE(spec) << spec.error();
        EXPECT_EQ(randomSpecText(*spec), text);
        EXPECT_EQ(*parseRandomSpec(randomSpecText(*spec)), *spec);
    }
    // Items in another order, other letter case and blanks read as the same request, written in one order.
    EXPECT_EQ(
        randomSpecText(*parseRandomSpec("seed=7, Unique ,terms=4,dc=1")), "vars=4,ones=50%,dc=1,terms=4,unique,seed=7");
}

// One text that must be refused. The name becomes part of the test's name, and the error is the
// whole message expected, not a fragment of it.
struct RefusedCase {
    std::string_view name;
    std::string_view text;
    std::string error;
};

// Limits are tried just past their ends, such as 1 and 9 variables or a seed of 2^64. Shares are
// checked singly and together: on 16 cells, 75% is 12 and dc=5 makes 17, though each would fit
// alone. An unknown item is quoted in lower case, so Loops is reported as loops.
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

class RandomSpecRefused : public ::testing::TestWithParam<RefusedCase> { };

// Messages are compared word for word, so a new item or a changed wording in the parser needs the
// table above changed with it.
TEST_P(RandomSpecRefused, NamesTheItem)
{
    const Result<RandomSpec> spec = parseRandomSpec(GetParam().text);
    // Stops here if the text was accepted, since the next line reads the error of a failed result.
    ASSERT_FALSE(spec);
    EXPECT_EQ(spec.error(), GetParam().error);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants each one
// unique, which binds the name column of the table.
INSTANTIATE_TEST_SUITE_P(Items, RandomSpecRefused, ::testing::ValuesIn(kRefused),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessel::testing
