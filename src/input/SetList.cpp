#include "input/SetList.h"

#include "map/Utf8Text.h"

#include <algorithm>
#include <optional>
#include <cassert>
#include <string>

namespace tessel {

namespace {

/// Far above the largest set number (255), and far from overflowing when one more digit is added.
constexpr std::int64_t kSaturated = std::int64_t {1} << 40;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool hasOnlyListCharacters(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == '-' || c == ','; });
}

/// The range an item names, or nothing when it is empty or leaves the map.
std::optional<SetRange> readItem(std::string_view item, std::int64_t largest)
{
    if (item.empty())
        return std::nullopt;
    std::int64_t low = 0;
    std::int64_t high = 0;
    // A range is cut at its first "-"; the high text may hold further "-".
    const std::size_t dash = item.find('-');
    if (dash == std::string_view::npos) {
        low = high = readSetNumber(item);
    } else {
        low = readSetNumber(item.substr(0, dash));
        high = readSetNumber(item.substr(dash + 1));
        if (low > high)
            std::swap(low, high);
    }
    if (low < 0 || high > largest)
        return std::nullopt;
    return SetRange {static_cast<int>(low), static_cast<int>(high)};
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
    assert(variableCount >= 0 && variableCount <= 30);
    const std::string text = removeBlanks(list);
    if (!hasOnlyListCharacters(text))
        return Error {std::string(kInvalidSetListSymbol), ErrorCode::InvalidSymbol};

    const std::int64_t largest = (std::int64_t {1} << variableCount) - 1;
    std::vector<SetRange> ranges;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        if (auto range = readItem(std::string_view(text).substr(start, comma - start), largest))
            ranges.push_back(*range);
        start = comma + 1;
    }
    return ranges;
}

std::vector<int> expandSetRanges(const std::vector<SetRange>& ranges)
{
    std::vector<int> numbers;
    for (const SetRange& r : ranges) {
        for (int m = r.low; m <= r.high; ++m)
            numbers.push_back(m);
    }
    return numbers;
}

} // namespace tessel
