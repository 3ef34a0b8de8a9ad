// What a teacher asks of a random function: its variables, how many of its cells hold "1" and "*" (a share of the
// map or a count), and what its minimum must be like: how many terms, one minimum cover or several, a group that
// wraps around the map's edge or takes its four corners, a cyclic core, don't cares that make the minimum
// cheaper. Written as a list of items such as "vars=4,ones=40%,dc=10%,terms=3-4,unique,seed=7".
#pragma once

#include "map/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessel {

/// How many cells of the map hold one value: a share of the map in percent, or a count of cells.
struct CellShare {
    int value = 0;
    bool percent = true;

    /// The cells it asks for on a map of \a cellCount cells; a share is rounded to the nearest count.
    int countOf(int cellCount) const { return percent ? (value * cellCount + 50) / 100 : value; }

    friend bool operator==(const CellShare&, const CellShare&) = default;
};

/// How many minimum covers the function may have.
enum class CoverCount {
    Any,
    Unique, ///< exactly one: the minimum is unique
    Several, ///< at least two covers of the least cost
};

/// The least and the most terms of the minimum, both included.
struct TermRange {
    int least = 0;
    int most = 0;

    friend bool operator==(const TermRange&, const TermRange&) = default;
};

/// Seeds chosen for a request that names none lie below this: short enough to read out and to type again.
inline constexpr std::uint64_t kFreshSeedLimit = 1000000;

struct RandomRequest {
    /// Tries of the search for one function when the request does not say.
    static constexpr int kDefaultTries = 2000;
    static constexpr int kMaxTries = 100000;

    int variables = 4;
    CellShare ones { 50, true }; ///< cells holding "1"
    CellShare dontCares { 0, true }; ///< cells holding "*"; every other cell holds "0"
    std::optional<TermRange> terms; ///< the terms of the minimum; any number when absent
    CoverCount covers = CoverCount::Any;
    bool wrap = false; ///< every minimum cover has a group that wraps around an edge of the map
    bool corners = false; ///< every minimum cover has a group in the four corners (wrapping both ways)
    bool cyclic = false; ///< the prime chart keeps a cyclic core: no essential primes cover every target cell
    bool dontCaresMatter = false; ///< the minimum with "*" free is cheaper than with "*" read as the other value
    std::optional<std::uint64_t> seed; ///< where the search starts; the caller picks one when absent
    int tries = kDefaultTries; ///< candidate functions the search looks at, at most, for each function it gives

    int cellCount() const { return 1 << variables; }
    int oneCount() const { return ones.countOf(cellCount()); }
    int dontCareCount() const { return dontCares.countOf(cellCount()); }

    friend bool operator==(const RandomRequest&, const RandomRequest&) = default;
};

/// The request written as \a text: items joined by ",", each "name=value" or a name alone, in any order, blanks
/// around them ignored, names in either letter case. An empty text asks for the defaults. Refused, with the reason
/// naming the item, when an item is unknown, given twice, has a wrong value, or the shares do not fit the map.
Result<RandomRequest> parseRandomRequest(std::string_view text);

/// Reads the item called \a name, with \a value for an item that takes one (none for a wish alone, such as
/// "unique"), into \a request, as parseRandomRequest reads an item; the value is taken whole, commas and all. The
/// reason, naming the item, when it is refused. Whether the shares fit the map is checkRandomRequest's question.
Status readRandomRequestItem(RandomRequest& request, std::string_view name, std::optional<std::string_view> value);

/// Whether the shares of cells of \a request fit its map; the reason, naming them, when they do not.
Status checkRandomRequest(const RandomRequest& request);

/// \a request as the items parseRandomRequest reads back to it: vars, ones and dc always, then the terms, the wishes
/// for the minimum, tries when not the default, and the seed when there is one.
std::string randomRequestText(const RandomRequest& request);

/// The names of the items, for a message: "vars, ones, dc, ...".
std::string randomRequestItems();

} // namespace tessel
