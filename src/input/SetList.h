// Set lists: decimal set numbers and ranges joined by ",", as the set input
// dialog and the command line hand them to the map.
#pragma once

#include "map/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// One item of a set list that lies inside the map: the set numbers low to high, both included.
struct SetRange {
    int low = 0;
    int high = 0;

    friend bool operator==(const SetRange&, const SetRange&) = default;
};

/// The message shown for a list that holds a character other than a blank, a digit, "-" or ",".
inline constexpr std::string_view kInvalidSetListSymbol = "Invalid symbol in string.";

/// Reads a decimal number the lenient way of the set lists: an optional leading "-",
/// then digits up to the first other character; no digits read as 0. Long digit
/// strings saturate far outside every map instead of overflowing.
std::int64_t readSetNumber(std::string_view text);

/// The ranges a set list names for a map of \a variableCount variables, in the order
/// they are written. Blanks are removed first; items outside 0 to 2^n - 1 and empty
/// items are left out silently. A character outside "0123456789-," gives an error.
/// Lists of any length are read whole.
Result<std::vector<SetRange>> parseSetList(std::string_view list, int variableCount);

/// The items of a set list, as written without their blanks, that name a set outside a map of \a variableCount
/// variables: parseSetList leaves them out without a word, and the command line warns of them. None for a list
/// with a bad character, which writes nothing anyway.
std::vector<std::string> itemsOutsideMap(std::string_view list, int variableCount);

/// Every set number of \a ranges, in write order.
std::vector<int> expandSetRanges(const std::vector<SetRange>& ranges);

} // namespace tessel
