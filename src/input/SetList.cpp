/*
 * Turns the text of a set list into ranges, and ranges into single set numbers. parseSetList and
 * itemsOutsideMap take the same path: strip the blanks, check the characters, split at the commas,
 * read each item's bounds and compare them with the largest set number. Because they share these
 * helpers, a nonempty item of a well-formed list ends up in exactly one of the two results.
 */
#include "input/SetList.h"

#include "map/Utf8Text.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace tessel {

namespace {

/// Far above the largest set number (255), and far from overflowing when one more digit is added.
constexpr std::int64_t kSaturated = std::int64_t { 1 } << 40;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool hasOnlyListCharacters(std::string_view text)
{
    // Also true for an empty text, so a list of nothing but blanks gives no ranges rather than an
    // error.
    return std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == '-' || c == ','; });
}

/// The bounds an item names, low first, or nothing when it is empty.
std::optional<std::pair<std::int64_t, std::int64_t>> itemBounds(std::string_view item)
{
    if (item.empty())
        return std::nullopt;
    // A range is cut at its first "-"; the high text may hold further "-".
    const std::size_t dash = item.find('-');
    if (dash == std::string_view::npos) {
        const std::int64_t number = readSetNumber(item);
        return std::pair { number, number };
    }
    // A dash in front leaves the low text empty, which reads as 0: "-5" becomes 0 to 5.
    std::int64_t low = readSetNumber(item.substr(0, dash));
    // Reading stops at a second dash inside the high text, so "3-5-7" becomes 3 to 5, while "3--5"
    // gives a high of -5.
    std::int64_t high = readSetNumber(item.substr(dash + 1));
    if (low > high)
        std::swap(low, high);
    return std::pair { low, high };
}

// Both ends must fit, so a range is taken or refused whole: with 4 variables "10-20" is not cut to
// 10 to 15. The test against 0 matters for "3--5", whose bounds are -5 and 3 after the swap.
bool liesInside(const std::pair<std::int64_t, std::int64_t>& bounds, std::int64_t largest)
{
    return bounds.first >= 0 && bounds.second <= largest;
}

/// Calls \a f with every item of \a text, a list with its blanks removed, in the order written.
template <typename F> void forEachItem(std::string_view text, F&& f)
{
    std::size_t start = 0;
    // Equality is allowed so that a trailing comma still yields its empty last item; after the
    // last item start is size + 1, which ends the loop.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            comma = text.size();
        f(text.substr(start, comma - start));
        start = comma + 1;
    }
}

std::int64_t largestSet(int variableCount)
{
    // The limit of 30 keeps accepted numbers within int, which the casts in parseSetList rely on.
    assert(variableCount >= 0 && variableCount <= 30);
    return (std::int64_t { 1 } << variableCount) - 1;
}

} // namespace

std::int64_t readSetNumber(std::string_view text)
{
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        pos = 1;
    std::int64_t value = 0;
    for (; pos < text.size() && isDigit(text[pos]); ++pos)
        value = std::min(kSaturated, value * 10 + (text[pos] - '0'));
    return negative ? -value : value;
}

Result<std::vector<SetRange>> parseSetList(std::string_view list, int variableCount)
{
    const std::int64_t largest = largestSet(variableCount);
    const std::string text = removeBlanks(list);
    if (!hasOnlyListCharacters(text))
        return Error { std::string(kInvalidSetListSymbol), ErrorCode::InvalidSymbol };

    std::vector<SetRange> ranges;
    forEachItem(text, [&](std::string_view item) {
        const auto bounds = itemBounds(item);
        if (bounds && liesInside(*bounds, largest))
            ranges.push_back({ static_cast<int>(bounds->first), static_cast<int>(bounds->second) });
    });
    return ranges;
}

std::vector<std::string> itemsOutsideMap(std::string_view list, int variableCount)
{
    const std::int64_t largest = largestSet(variableCount);
    const std::string text = removeBlanks(list);
    std::vector<std::string> outside;
    if (!hasOnlyListCharacters(text))
        return outside;
    forEachItem(text, [&](std::string_view item) {
        const auto bounds = itemBounds(item);
        if (bounds && !liesInside(*bounds, largest))
            outside.emplace_back(item);
    });
    return outside;
}

std::vector<int> expandSetRanges(const std::vector<SetRange>& ranges)
{
    std::vector<int> numbers;
    for (const SetRange& r : ranges) {
        // Overlaps are not merged: "1-3,2" expands to 1, 2, 3, 2.
        for (int m = r.low; m <= r.high; ++m)
            numbers.push_back(m);
    }
    return numbers;
}

} // namespace tessel
