// The outcome of a pass whose subtrees were searched each on its own: it must not depend on which search took which
// subtree or when, so it reads only the subtrees up to the first that found a cover of the least possible cost.
#include "engine/exact/SplitSearch.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace tessel::detail {
namespace {

constexpr std::size_t kNoneOfLeast = std::numeric_limits<std::size_t>::max();

/// A subtree's result: the cost of the cheapest cover it found below the split's incumbent (0 for none), and its nodes.
struct Subtree {
    int cost;
    long nodes;
};

struct OutcomeCase {
    std::string_view name;
    std::vector<Subtree> subtrees;
    std::size_t firstOfLeast;
    int cost; ///< of the cover given
    std::size_t from; ///< the subtree it comes from, or the number of subtrees for the split's incumbent
    long nodes;
};

constexpr int kIncumbent = 30;
constexpr long kSplitNodes = 100;

const OutcomeCase kOutcomeCases[] = {
    { "NoneCheaperKeepsTheIncumbent", { { 0, 5 }, { 0, 7 }, { 0, 1 } }, kNoneOfLeast, kIncumbent, 3, 113 },
    { "TheCheapestWins", { { 29, 5 }, { 28, 7 }, { 29, 1 } }, kNoneOfLeast, 28, 1, 113 },
    { "TheFirstAmongEqualsWins", { { 0, 5 }, { 28, 7 }, { 28, 1 } }, kNoneOfLeast, 28, 1, 113 },
    { "SubtreesAfterTheFirstOfLeastCountForNothing", { { 29, 5 }, { 27, 7 }, { 27, 1 }, { 26, 4 } }, 1, 27, 1, 112 },
    { "TheFirstOfLeastMayBeTheLast", { { 0, 5 }, { 0, 7 }, { 27, 1 } }, 2, 27, 2, 113 },
};

TEST(SplitSearch, TheOutcomeOfSubtreesSearchedAloneReadsThemInOrderUpToTheFirstOfLeast)
{
    for (const OutcomeCase& c : kOutcomeCases) {
        SCOPED_TRACE(c.name);
        const Split split { { { -1 }, kIncumbent }, kSplitNodes, BranchHistory(1) };
        std::vector<PutOff> putOff;
        for (std::size_t i = 0; i < c.subtrees.size(); ++i) {
            const Subtree& t = c.subtrees[i];
            std::optional<Cover> cheaper;
            if (t.cost != 0)
                cheaper = Cover { { static_cast<int>(i) }, t.cost };
            putOff.push_back({ SearchNode {}, 0, CoverLp(0, {}, {}, -1), cheaper, t.nodes });
        }
        const PassOutcome outcome = outcomeOfAlone(split, putOff, c.firstOfLeast);
        EXPECT_EQ(outcome.cover.cost, c.cost);
        EXPECT_EQ(
            outcome.cover.columns, std::vector<int> { c.from < c.subtrees.size() ? static_cast<int>(c.from) : -1 });
        EXPECT_EQ(outcome.nodes, c.nodes);
    }
}

} // namespace
} // namespace tessel::detail
