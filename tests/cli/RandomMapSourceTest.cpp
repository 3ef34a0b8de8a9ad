// The map source --random SPEC with the commands that read a map: the same request and seed make the same map,
// the seed that made it is told so that the request makes it again, the wishes are judged with the method of
// --method, the edits of the command line apply after it, and a request that cannot be met is refused.
#include "cli/CliRun.h"

#include "engine/exercise/RandomFunction.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

/// The seed in "information: random map ...,seed=N".
std::string toldSeed(const std::string& err)
{
    const std::size_t at = err.find(",seed=");
    return at == std::string::npos ? std::string() : err.substr(at + 6, err.find('\n', at) - at - 6);
}

TEST(RandomMapSource, ASeedMakesTheSameMapWithEveryCommand)
{
    const CliRun first({ "show", "--random", "vars=5,ones=40%,dc=10%,seed=31" });
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "information: random map vars=5,ones=40%,dc=10%,seed=31\n");
    const CliRun again({ "show", "--random", "seed=31,dc=10%,ones=40%,vars=5" });
    EXPECT_EQ(again.out, first.out);
    // The map is the function the seed makes, every other cell "0".
    const RandomFunction f = candidateFunction(*parseRandomRequest("vars=5,ones=40%,dc=10%"), 31);
    const auto list = [](const CellSet& cells) {
        std::string text;
        cells.forEach([&text](int m) { text += (text.empty() ? "" : ",") + std::to_string(m); });
        return text;
    };
    const CellSet zeros = CellSet::firstN(32) & ~(f.ones | f.dontCares);
    const CliRun written(
        { "show", "--vars", "5", "--ones", list(f.ones), "--zeros", list(zeros), "--dc", list(f.dontCares) });
    EXPECT_EQ(first.out, written.out);
}

TEST(RandomMapSource, TheSeedToldMakesTheSameMapAgain)
{
    // No seed: one is chosen, and the one that made the map is told.
    const CliRun random({ "analyze", "--exact", "--random", "vars=4,ones=50%,multiple" });
    ASSERT_EQ(random.status, 0) << random.err;
    const std::string seed = toldSeed(random.err);
    ASSERT_FALSE(seed.empty()) << random.err;
    const CliRun again({ "analyze", "--exact", "--random", "vars=4,ones=50%,multiple,seed=" + seed });
    EXPECT_EQ(again.out, random.out);
    EXPECT_EQ(toldSeed(again.err), seed);
}

TEST(RandomMapSource, TheWishesAreJudgedWithTheMethodOfTheCommand)
{
    // Twelve "1" of sixteen are never one product, but their four "0" are one sum now and then.
    const std::vector<std::string> request { "--random", "vars=4,ones=12,terms=1,seed=5" };
    std::vector<std::string> sums { "analyze", "--exact", "--formula", "--method", "knf" };
    sums.insert(sums.end(), request.begin(), request.end());
    const CliRun sum(sums);
    ASSERT_EQ(sum.status, 0) << sum.err;
    EXPECT_EQ(std::count(sum.out.begin(), sum.out.end(), '+'), 1) << sum.out; // one sum of two literals
    EXPECT_EQ(sum.out.find('*'), std::string::npos) << sum.out;

    std::vector<std::string> products { "analyze", "--exact", "--formula" };
    products.insert(products.end(), request.begin(), request.end());
    const CliRun product(products);
    EXPECT_EQ(product.status, 1);
    EXPECT_EQ(product.out, "");
    EXPECT_EQ(product.err.rfind("error: --random: no function of this kind was found in 2000 tries from seed 5", 0), 0U)
        << product.err;
}

TEST(RandomMapSource, EditsAndNamesApplyToTheRandomMap)
{
    const CliRun run({ "show", "--random", "vars=3,ones=0,seed=1", "--names", "a,b,c", "--ones", "0-7" });
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
        "A \\ B C | 00 01 11 10\n"
        "--------+------------\n"
        "      0 |  1  1  1  1\n"
        "      1 |  1  1  1  1\n");
}

TEST(RandomMapSource, ARequestThatCannotBeMetIsRefused)
{
    const CliRun face({ "analyze", "--random", "vars=2,ones=2,wrap" });
    EXPECT_EQ(face.status, 1);
    EXPECT_EQ(face.err, "error: --random: a map of 2 variables has no group that wraps around its edge\n");
    expectUsageErrors({
        { "AWrongItem", { "analyze", "--random", "vars=4,ones=4,loops" },
            "--random: unknown item \"loops\" (the items are vars, ones, dc, terms, unique, multiple, wrap, corners, "
            "cyclic, dcmatter, tries, seed)" },
        { "TwoMaps", { "analyze", "--random", "vars=4", "--vars", "4" }, "give one map only" },
    });
}

} // namespace
} // namespace tessel::testing
