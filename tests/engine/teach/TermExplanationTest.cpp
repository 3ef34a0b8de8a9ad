// The explanation of each term of a cover against a search over every cube: which terms are prime and
// essential, the cells only they cover, the primes that could stand in for them.
#include "engine/teach/TermExplanation.h"

#include "engine/exact/ExactMinimum.h"
#include "engine/maprule/Glue.h"
#include "engine/teach/TeachMaps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tessel::testing {
namespace {

TEST(TermExplanation, EssentialPrimesAndTheCellsOnlyATermCoversMatchASearchOverEveryCube)
{
    std::mt19937 rng(41);
    int essentials = 0;
    int chosenAmongEquals = 0;
    for (int trial = 0; trial < 240; ++trial) {
        const int n = 3 + trial % 3;
        const GlueInput map = mapOfTexts(randomTexts(n, rng), trial % 2 ? gmKNF : gmDNF);
        const std::vector<Cube> primes = bruteForcePrimes(map);
        // The exact cover, and the map rule's, whose terms need not be prime.
        std::vector<Cube> mapRule;
        for (const TTerm& term : glueMap(map, nullptr).results)
            mapRule.push_back(termCube(term, map.shape));
        for (const std::vector<Cube>& cover : { exactMinimum(map).terms, mapRule }) {
            const std::vector<TermExplanation> explained = explainCover(map, cover);
            ASSERT_EQ(explained.size(), cover.size());
            for (std::size_t t = 0; t < cover.size(); ++t) {
                SCOPED_TRACE(::testing::Message() << "trial " << trial << ", term " << t);
                const TermExplanation& e = explained[t];
                const bool prime = std::find(primes.begin(), primes.end(), cover[t]) != primes.end();
                EXPECT_EQ(e.prime, prime);
                int essentialCell = -1;
                CellSet onlyIt;
                for (int m = 0; m < map.shape.cellCount(); ++m) {
                    if (!map.targets.test(m) || !inCube(cover[t], m))
                        continue;
                    int primesOfCell = 0;
                    for (const Cube& p : primes)
                        primesOfCell += inCube(p, m) ? 1 : 0;
                    if (prime && primesOfCell == 1 && essentialCell < 0)
                        essentialCell = m;
                    int termsOfCell = 0;
                    for (const Cube& u : cover)
                        termsOfCell += inCube(u, m) ? 1 : 0;
                    if (termsOfCell == 1)
                        onlyIt.set(m);
                }
                EXPECT_EQ(e.essential, essentialCell >= 0);
                EXPECT_EQ(e.essentialCell, essentialCell);
                EXPECT_EQ(e.coveredOnlyByIt, onlyIt);
                EXPECT_EQ(e.dontCares, cubeCells(cover[t], n) & map.dontCares);
                if (!prime) {
                    ASSERT_TRUE(e.primeAbove.has_value());
                    EXPECT_NE(std::find(primes.begin(), primes.end(), *e.primeAbove), primes.end());
                    EXPECT_TRUE(cubeCells(cover[t], n).isSubsetOf(cubeCells(*e.primeAbove, n)));
                }
                for (const Cube& other : e.alternatives) {
                    EXPECT_NE(other, cover[t]);
                    EXPECT_TRUE(cubeCells(other, n).intersects(onlyIt));
                }
                essentials += e.essential ? 1 : 0;
                chosenAmongEquals += !e.essential && !e.alternatives.empty() ? 1 : 0;
            }
        }
    }
    // Each kind of explanation came up.
    EXPECT_GT(essentials, 100);
    EXPECT_GT(chosenAmongEquals, 20);
}

TEST(TermExplanation, AMapRuleTermThatIsNotPrimeNamesThePrimeHoldingIt)
{
    // "1" everywhere on 8 variables: the map rule's four quarters, each held by the whole map.
    const GlueInput map = mapOfTexts(std::vector<std::string>(256, "1"), gmDNF);
    std::vector<Cube> quarters;
    for (const TTerm& term : glueMap(map, nullptr).results)
        quarters.push_back(termCube(term, map.shape));
    ASSERT_EQ(quarters.size(), 4U);
    for (const TermExplanation& e : explainCover(map, quarters)) {
        EXPECT_FALSE(e.prime);
        EXPECT_EQ(e.primeAbove, (Cube { 0xFF, 0 }));
        EXPECT_EQ(e.coveredOnlyByIt.count(), 64);
        EXPECT_EQ(e.alternatives, std::vector<Cube> { (Cube { 0xFF, 0 }) });
    }
}

TEST(TermExplanation, ACyclicMapHasNoEssentialPrimeAndEachTermHasAnAlternative)
{
    // "1" in 0, 1, 2, 5, 6, 7 of three variables: six primes of two cells in a ring, two covers of three.
    std::vector<std::string> texts { "1", "1", "1", "0", "0", "1", "1", "1" };
    const GlueInput map = mapOfTexts(texts, gmDNF);
    const ExactResult minimum = exactMinimum(map);
    ASSERT_EQ(minimum.terms.size(), 3U);
    for (const TermExplanation& e : explainCover(map, minimum.terms)) {
        EXPECT_TRUE(e.prime);
        EXPECT_FALSE(e.essential);
        EXPECT_EQ(e.alternatives.size(), 2U);
    }
}

} // namespace
} // namespace tessel::testing
