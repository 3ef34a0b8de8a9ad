// Fuzz target of the set lists: the first byte picks the variable count, the
// rest is the list. The cells written must be those that a reading of the
// list written here, straight from the rules of set lists, names: the parser
// under test is not asked which cells those are.
#include "FuzzCheck.h"
#include "grid/TesselGrid.h"
#include "input/SetList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tessel;
using fuzz::require;

/// A number by the lenient rule: an optional "-", digits up to the first other character, none read as 0.
long long numberOf(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    long long value = 0;
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), 1LL << 40); // far outside every map either way
    return negative ? -value : value;
}

/// Which cells the list names, in a map of \a n variables; nothing when it holds a forbidden character.
std::optional<std::vector<bool>> namedCells(std::string_view list, int n)
{
    std::string text;
    for (char c : list) {
        if (c == ' ')
            continue;
        if (std::string_view("0123456789-,").find(c) == std::string_view::npos)
            return std::nullopt;
        text += c;
    }
    const long long largest = (1LL << n) - 1;
    std::vector<bool> named(static_cast<std::size_t>(largest) + 1, false);
    std::size_t start = 0;
    for (std::size_t pos = 0; pos <= text.size(); ++pos) {
        if (pos < text.size() && text[pos] != ',')
            continue;
        const std::string_view item = std::string_view(text).substr(start, pos - start);
        start = pos + 1;
        if (item.empty())
            continue;
        const std::size_t dash = item.find('-');
        long long low = numberOf(item.substr(0, dash));
        long long high = dash == std::string_view::npos ? low : numberOf(item.substr(dash + 1));
        if (low > high)
            std::swap(low, high);
        if (low < 0 || high > largest)
            continue;
        for (long long m = low; m <= high; ++m)
            named[static_cast<std::size_t>(m)] = true;
    }
    return named;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int variables = 2 + data[0] % 7;
    const std::string_view list(reinterpret_cast<const char*>(data + 1), size - 1);
    const int largest = (1 << variables) - 1;

    const Result<std::vector<SetRange>> ranges = parseSetList(list, variables);
    if (ranges) {
        for (const SetRange& r : ranges.value())
            require(r.low >= 0 && r.low <= r.high && r.high <= largest);
    }

    // The map writes exactly the named cells, or nothing at all after the message.
    TTesselGrid grid;
    grid.SetVariableCount(variables);
    const bool applied = grid.AnalyzeWorkString(list, '*');
    const std::optional<std::vector<bool>> named = namedCells(list, variables);
    require(applied == named.has_value() && applied == ranges.ok());
    for (int m = 0; m <= largest; ++m)
        require(grid.CellOfSet(m) == (named && (*named)[static_cast<std::size_t>(m)] ? "*" : ""));
    return 0;
}
