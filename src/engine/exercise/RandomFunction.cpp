/*
 * Finds functions by trial. randomFunctions first turns away a request that plainlyImpossible can
 * refute by counting, then builds one candidate per seed and has missedWish analyse it. The next
 * seed runs on across the functions sought, so a call does not try a seed twice, while the tally
 * of reasons starts afresh for each function. When the tries for one function run out,
 * nothingFound turns the tally into the message, and functions found before it are not returned.
 * The shares of the request must already fit its map, which candidateFunction asserts.
 */
#include "engine/exercise/RandomFunction.h"

#include "engine/exercise/RequestCheck.h"
#include "engine/exercise/SeededRandom.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <numeric>

namespace tessel {

namespace {

/// The cells of the method's target value: "1" for a sum of products, "0" for a product of sums.
int targetCount(const RandomRequest& request, TGlueMethod method)
{
    // With 16 cells, 8 of them "1" and 2 of them "*", gmDNF gives 8 and the other branch 16 - 8 -
    // 2 = 6. The difference stays at zero or above only while the two shares fit the map.
    return method == gmDNF ? request.oneCount() : request.cellCount() - request.oneCount() - request.dontCareCount();
}

std::string targetWord(TGlueMethod method)
{
    return method == gmDNF ? "\"1\"" : "\"0\"";
}

std::string termsText(const TermRange& terms)
{
    return std::to_string(terms.least) + (terms.most > terms.least ? "-" + std::to_string(terms.most) : "");
}

/// Why the request cannot be met whatever the search finds, or nothing when it may be.
std::optional<std::string> plainlyImpossible(const RandomRequest& request, TGlueMethod method)
{
    const int n = request.variables;
    const int targets = targetCount(request, method);
    const std::string map = "a map of " + std::to_string(n) + " variables";
    if (request.terms) {
        // A minimum takes at least one term for any target cell, never more than the cells, and never more than the
        // 2^(n-1) of the parity function, whose cells have no neighbour of the same value.
        const int least = targets > 0 ? 1 : 0;
        // Either bound can be the tighter one: on 4 variables, 5 target cells give min(5, 8) = 5,
        // while 16 give min(16, 8) = 8. Without target cells least and most are both 0, so only a
        // range that starts at 0 passes.
        const int most = std::min(targets, 1 << (n - 1));
        if (request.terms->most < least || request.terms->least > most)
            return "the minimum of a function with " + std::to_string(targets) + " cells holding " + targetWord(method)
                + " on " + map + " has " + std::to_string(least) + (most > least ? " to " + std::to_string(most) : "")
                + " terms, never " + termsText(*request.terms);
    }
    // When several of these wishes are set the message names one of them: cyclic before corners,
    // corners before wrap.
    if ((request.wrap || request.corners || request.cyclic) && targets == 0)
        return "a function without cells holding " + targetWord(method) + " has no groups: \""
            + std::string(request.cyclic ? "cyclic"
                    : request.corners    ? "corners"
                                         : "wrap")
            + "\" cannot be met";
    if (request.wrap && n < 3)
        return map + " has no group that wraps around its edge";
    if (request.corners && n < 4)
        return map + " has no group of four corners apart from the whole map";
    // The count is tested, not the share, because a small share can round to no cells: dc=3% on 16
    // cells gives (48 + 50) / 100 = 0.
    if (request.dontCaresMatter && request.dontCareCount() == 0)
        return "\"dcmatter\" needs cells holding \"*\" (dc=...)";
    return std::nullopt;
}

std::string_view wishName(MissedWish wish, const RandomRequest& request)
{
    // Only Covers needs the request, since one missed wish stands for two items there. Unproven
    // and None have no item and give an empty name, which is why nothingFound words Unproven
    // itself.
    switch (wish) {
    case MissedWish::Terms:
        return "terms";
    case MissedWish::Covers:
        return request.covers == CoverCount::Unique ? "unique" : "multiple";
    case MissedWish::Wrap:
        return "wrap";
    case MissedWish::Corners:
        return "corners";
    case MissedWish::Cyclic:
        return "cyclic";
    case MissedWish::DontCares:
        return "dcmatter";
    case MissedWish::Unproven:
    case MissedWish::None:
        break;
    }
    return {};
}

// The counters are indexed by the wish's own value, so DontCares must stay the highest value of
// MissedWish. A wish placed after it would be counted past the end of the array.
constexpr std::size_t kWishes = static_cast<std::size_t>(MissedWish::DontCares) + 1;

/// What the search for one function came across, for the message when it finds none.
struct SearchTally {
    std::array<int, kWishes> missed {};
    int repeated = 0; ///< candidates that met every wish but were a function already found
};

std::string nothingFound(const RandomRequest& request, const SearchTally& tally, std::uint64_t from, std::size_t found)
{
    std::string text = std::string(found > 0 ? "no other function" : "no function") + " of this kind was found in "
        + std::to_string(request.tries) + " tries from seed " + std::to_string(from);
    // The first counter is left out of the comparison. The distance from the start of the array,
    // not from the first counter compared, is what turns back into a wish; on equal counts
    // max_element keeps the earlier one.
    const auto most = std::max_element(tally.missed.begin() + 1, tally.missed.end());
    const auto wish = static_cast<MissedWish>(most - tally.missed.begin());
    // A wish is blamed when its count at least equals that of the repeats, so a tie goes to the
    // wish. The repeats are named only when they outnumber the misses of every single wish.
    if (*most > 0 && *most >= tally.repeated && wish == MissedWish::Unproven) {
        text += "; most were turned away because the exact analysis stopped at its limit (" + std::to_string(*most)
            + " times)";
    } else if (*most > 0 && *most >= tally.repeated) {
        text += "; most were turned away by \"" + std::string(wishName(wish, request)) + "\" (" + std::to_string(*most)
            + " times)";
    } else if (tally.repeated > 0) {
        text += "; " + std::to_string(tally.repeated) + " tries came back to one of the " + std::to_string(found)
            + " already found";
    }
    return text
        + ": ask for less, or for other shares of \"1\" and \"*\" (ones=..., dc=...), or allow more tries "
          "(tries=...)";
}

} // namespace

GlueInput RandomFunction::input(TGlueMethod method) const
{
    return GlueInput::fromCells(MapShape { variableCount }, method, [this](int m) { return cellText(m); });
}

RandomFunction candidateFunction(const RandomRequest& request, std::uint64_t seed)
{
    const int cells = request.cellCount();
    const int ones = request.oneCount();
    const int dontCares = request.dontCareCount();
    assert(ones + dontCares <= cells);
    std::vector<int> order(static_cast<std::size_t>(cells));
    std::iota(order.begin(), order.end(), 0);
    SeededRandom random(seed);
    // One shuffle decides both kinds of cells. Changing how it is drawn, or the order in which the
    // ranges below are taken from it, would make known seeds give other functions.
    random.shuffle(order);
    RandomFunction function { request.variables, {}, {}, seed };
    for (int i = 0; i < ones; ++i)
        function.ones.set(order[static_cast<std::size_t>(i)]);
    // This range starts where the ones end, so no cell gets both values. With 8 ones and 2 don't
    // cares, positions 0 to 7 hold "1", 8 and 9 hold "*", and the cells at the other positions are
    // in neither set.
    for (int i = ones; i < ones + dontCares; ++i)
        function.dontCares.set(order[static_cast<std::size_t>(i)]);
    return function;
}

Result<std::vector<RandomFunction>> randomFunctions(
    const RandomRequest& request, TGlueMethod method, int count, std::uint64_t seed, const RandomSearchOptions& options)
{
    assert(count >= 1);
    if (const std::optional<std::string> impossible = plainlyImpossible(request, method))
        return Error { *impossible };
    // An empty shouldStop counts as never asking to stop.
    const auto stopped = [&options] { return options.shouldStop && options.shouldStop(); };
    std::vector<RandomFunction> found;
    std::uint64_t next = seed;
    while (static_cast<int>(found.size()) < count) {
        const std::uint64_t from = next;
        SearchTally tally;
        bool met = false;
        for (int tries = 1; tries <= request.tries && !met; ++tries) {
            if (stopped())
                return Error { "the search was stopped" };
            // The seed moves on whether or not the candidate is kept. If seed 7 starts the search
            // and 9 gives the first function, the search for the second starts at 10.
            RandomFunction candidate = candidateFunction(request, next++);
            const bool repeated = std::any_of(
                found.begin(), found.end(), [&](const RandomFunction& f) { return f.sameCellsAs(candidate); });
            // A repeat skips the analysis, and None is only a filler for it. That is why the
            // branches below must test repeated before they look at missed.
            const MissedWish missed
                = repeated ? MissedWish::None : missedWish(candidate.input(method), request, options.shouldStop);
            if (repeated)
                ++tally.repeated;
            else if (missed != MissedWish::None)
                ++tally.missed[static_cast<std::size_t>(missed)];
            else {
                found.push_back(std::move(candidate));
                met = true;
            }
            if (options.onProgress)
                options.onProgress(static_cast<int>(found.size()), tries);
        }
        if (!met) {
            // The analysis is handed shouldStop too, so a stop may come during the last try.
            // Without this second test it would be reported as a search that found nothing.
            if (stopped())
                return Error { "the search was stopped" };
            const std::string which = count > 1
                ? "function " + std::to_string(found.size() + 1) + " of " + std::to_string(count) + ": "
                : std::string();
            return Error { which + nothingFound(request, tally, from, found.size()) };
        }
    }
    return found;
}

} // namespace tessel
