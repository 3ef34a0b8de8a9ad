// The check of an answer against the definitions, read cell by cell: the differing cells on every answer for
// every map of two variables, the judgement of each term on random maps, and the comparison with the exact minimum.
#include "engine/teach/AnswerCheck.h"

#include "engine/maprule/Glue.h"
#include "engine/teach/TeachMaps.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

// Pairs each cube with its literal count, which goes into the cost of the answer.
std::vector<AnswerTerm> answerOf(const std::vector<Cube>& cubes, int n)
{
    std::vector<AnswerTerm> answer;
    for (const Cube& c : cubes)
        answer.push_back({ c, literalCount(c, n) });
    return answer;
}

/// The function a map gives on cell \a m: an empty cell reads as the method's other value.
int mapValue(const std::vector<std::string>& texts, int m, TGlueMethod method)
{
    // A "*" cell would read as 0 here, so callers have to leave such cells out themselves.
    return texts[m] == "1" || (texts[m].empty() && method == gmKNF) ? 1 : 0;
}

TEST(AnswerCheck, EveryAnswerOnEveryTwoVariableMapNamesExactlyTheCellsThatDiffer)
{
    static const char* const kValues[] = { "1", "0", "*", "" };
    const std::vector<Cube> cubes = everyCube(2);
    for (TGlueMethod method : { gmDNF, gmKNF }) {
        // A code spells the map in base 4, two bits a cell with cell 0 lowest: code 6 gives "*" in
        // cell 0, "0" in cell 1 and "1" in cells 2 and 3.
        for (int code = 0; code < 256; ++code) {
            std::vector<std::string> texts(4);
            for (int m = 0; m < 4; ++m)
                texts[m] = kValues[(code >> (2 * m)) & 3];
            const GlueInput map = mapOfTexts(texts, method);
            // Two variables have 9 cubes, so the bits of subset run through 512 answers, from no
            // term at all to every cube at once.
            for (unsigned subset = 0; subset < (1U << cubes.size()); ++subset) {
                std::vector<Cube> chosen;
                for (std::size_t i = 0; i < cubes.size(); ++i)
                    if (subset & (1U << i))
                        chosen.push_back(cubes[i]);
                std::vector<CellDifference> expected;
                // Cells are visited in ascending order, and the comparison below holds the checked
                // list to that order too.
                for (int m = 0; m < 4; ++m) {
                    bool covered = false;
                    for (const Cube& c : chosen)
                        covered = covered || inCube(c, m);
                    // A product is true on its cells; a sum is false on its cells.
                    const int answer = method == gmDNF ? covered : !covered;
                    if (texts[m] != "*" && answer != mapValue(texts, m, method))
                        expected.push_back({ m, mapValue(texts, m, method), answer });
                }
                // The minimum is passed empty because no cost is looked at here.
                const AnswerCheck check = checkAnswer(map, answerOf(chosen, 2), {});
                ASSERT_EQ(check.differences, expected) << "map " << code << ", answer " << subset;
                EXPECT_EQ(check.equivalent(), expected.empty());
            }
        }
    }
}

TEST(AnswerCheck, EachTermIsJudgedAsTheDefinitionsSay)
{
    std::mt19937 rng(29);
    for (int trial = 0; trial < 600; ++trial) {
        const int n = 3 + trial % 3;
        const GlueInput map = mapOfTexts(randomTexts(n, rng), trial % 2 ? gmKNF : gmDNF);
        const std::vector<Cube> cubes = everyCube(n);
        // One to five cubes, drawn with replacement. If a cube comes twice, each copy is redundant
        // through the other.
        std::vector<Cube> answer(1 + rng() % 5);
        for (Cube& c : answer)
            c = cubes[rng() % cubes.size()];
        const AnswerCheck check = checkAnswer(map, answerOf(answer, n), {});
        // A mismatch must end the test here, since the loop below indexes check.terms by position
        // in the answer.
        ASSERT_EQ(check.terms.size(), answer.size());
        for (std::size_t t = 0; t < answer.size(); ++t) {
            SCOPED_TRACE(::testing::Message() << "trial " << trial << ", term " << t);
            const Cube& c = answer[t];
            const TermJudgement& judged = check.terms[t].judged;
            int firstOff = -1;
            // Holds until a target cell turns up that no other term covers, so a term without
            // target cells stays redundant.
            bool redundant = true;
            for (int m = 0; m < map.shape.cellCount(); ++m) {
                if (!inCube(c, m))
                    continue;
                // Cells ascend, so this keeps the lowest cell the term must not cover; an
                // implicant leaves it at -1.
                if (!allowed(map, m) && firstOff < 0)
                    firstOff = m;
                bool elsewhere = false;
                for (std::size_t u = 0; u < answer.size(); ++u)
                    elsewhere = elsewhere || (u != t && inCube(answer[u], m));
                redundant = redundant && (!map.targets.test(m) || elsewhere);
            }
            EXPECT_EQ(judged.implicant, firstOff < 0);
            EXPECT_EQ(judged.offCell, firstOff);
            EXPECT_EQ(judged.redundant, redundant);
            // A term that covers a wrong cell is no implicant, so whether it is prime is not
            // compared.
            if (firstOff >= 0)
                continue;
            int droppable = 0;
            for (int v = 1; v <= n && droppable == 0; ++v) {
                // Variable 1 has the highest bit: with n = 4, v = 1 gives 8 and v = 4 gives 1. The
                // loop stops at the lowest variable that can be dropped.
                const unsigned bit = 1U << (n - v);
                if (c.freeMask & bit)
                    continue;
                // The freed bit must be cleared in fixedValue too. inCube() masks it out of the
                // cell number, so a bit left set would match no cell and isImplicant() would
                // return true for an empty cube.
                const Cube wider { static_cast<std::uint8_t>(c.freeMask | bit),
                    static_cast<std::uint8_t>(c.fixedValue & ~bit) };
                if (isImplicant(map, wider))
                    droppable = v;
            }
            // Freeing one variable at a time is enough: any larger implicant around the term also
            // contains the term with just one variable freed, and that cube is then an implicant
            // itself.
            EXPECT_EQ(judged.prime, droppable == 0);
            EXPECT_EQ(judged.droppableVariable, droppable);
        }
    }
}

TEST(AnswerCheck, AnAnswerIsMinimumWhenItGivesTheMapAndCostsWhatTheExactMinimumCosts)
{
    std::mt19937 rng(7);
    int notMinimum = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const int n = 4 + trial % 2;
        const GlueInput map = mapOfTexts(randomTexts(n, rng), trial % 3 ? gmDNF : gmKNF);
        const ExactResult minimum = exactMinimum(map);
        const AnswerCheck best = checkAnswer(map, answerOf(minimum.terms, n), minimum);
        EXPECT_TRUE(best.equivalent());
        EXPECT_TRUE(best.isMinimum);
        EXPECT_EQ(best.answer, best.minimum);
        for (const AnswerJudgement& t : best.terms) {
            EXPECT_TRUE(t.judged.implicant && t.judged.prime);
            EXPECT_FALSE(t.judged.redundant);
        }
        // The map rule's cover gives the map too, and is minimum only where it costs no more.
        std::vector<Cube> mapRule;
        for (const TTerm& term : glueMap(map, nullptr).results)
            mapRule.push_back(termCube(term, map.shape));
        const AnswerCheck rule = checkAnswer(map, answerOf(mapRule, n), minimum);
        EXPECT_TRUE(rule.equivalent());
        // Both covers give the map, so the cost alone decides.
        EXPECT_EQ(rule.isMinimum, rule.answer == rule.minimum);
        notMinimum += rule.isMinimum ? 0 : 1;
        // A term more makes it cost more, and that term is redundant.
        if (minimum.terms.empty())
            continue;
        // Repeating the first term adds no cells, so the answer still gives the map at the price
        // of one more term. A minimum without terms has nothing to repeat and is skipped above.
        std::vector<Cube> twice = minimum.terms;
        twice.push_back(minimum.terms.front());
        const AnswerCheck extra = checkAnswer(map, answerOf(twice, n), minimum);
        EXPECT_TRUE(extra.equivalent());
        EXPECT_FALSE(extra.isMinimum);
        EXPECT_TRUE(extra.terms.back().judged.redundant);
    }
    EXPECT_GT(notMinimum, 10); // the comparison was tried where it fails too
}

TEST(AnswerCheck, ATermNamingAVariableBothWaysHoldsNoCellAndStillCounts)
{
    // "1" on the diagonals of a 4-variable map; the answer X2*X4 + X1*|X1 covers half of them.
    std::vector<std::string> texts(16, "0");
    // These are the cells where X2 and X4 are equal, that is, where bits 2 and 0 of the number
    // agree.
    for (int m : { 0, 2, 5, 7, 8, 10, 13, 15 })
        texts[m] = "1";
    const GlueInput map = mapOfTexts(texts, gmDNF);
    const AnswerCheck check
        = checkAnswer(map, { { Cube { 0b1010, 0b0101 }, 2 }, { std::nullopt, 1 } }, exactMinimum(map));
    EXPECT_FALSE(check.equivalent());
    // With X1 and X3 free and X2 and X4 set, the first term holds 5, 7, 13 and 15. The second adds
    // nothing, so the other four "1" cells read 0.
    EXPECT_EQ(check.differences, (std::vector<CellDifference> { { 0, 1, 0 }, { 2, 1, 0 }, { 8, 1, 0 }, { 10, 1, 0 } }));
    EXPECT_TRUE(check.terms[1].empty);
    // Two terms with 2 + 1 literals, against 2 + 2 for X2*X4 + |X2*|X4. The answer is cheaper and
    // still no minimum, because it does not give the map.
    EXPECT_EQ(check.answer, (Cost { 2, 3 }));
    EXPECT_EQ(check.minimum, (Cost { 2, 4 }));
    EXPECT_FALSE(check.isMinimum);
}

} // namespace
} // namespace tessel::testing
