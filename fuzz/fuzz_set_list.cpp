// Fuzz target of the set lists: the first byte picks the variable count, the
// rest is the list. A crash, a sanitizer report or a broken invariant (a trap)
// is a finding.
#include "input/SetList.h"
#include "grid/TesselGrid.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace tessel;

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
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
    require(applied == ranges.ok());
    std::vector<bool> named(static_cast<std::size_t>(largest) + 1, false);
    if (ranges) {
        for (int m : expandSetRanges(ranges.value()))
            named[static_cast<std::size_t>(m)] = true;
    }
    for (int m = 0; m <= largest; ++m)
        require(grid.CellOfSet(m) == (named[static_cast<std::size_t>(m)] ? "*" : ""));
    return 0;
}
