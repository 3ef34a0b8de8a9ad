#include "picture/LoopLineStyle.h"

#include <array>
#include <cassert>

namespace tessel {

namespace {

struct StyleEntry {
    std::string_view name;
    std::vector<double> pattern;
};

/// Dashes long enough to read as dashes around one small cell; dots as long as the line is wide.
const std::array<StyleEntry, kLoopLineStyleCount>& styles()
{
    static const std::array<StyleEntry, kLoopLineStyleCount> kStyles { {
        { "solid", {} },
        { "dashed", { 3.5, 2 } },
        { "dotted", { 1, 1.5 } },
        { "dash-dot", { 3.5, 1.5, 1, 1.5 } },
        { "dash-dot-dot", { 3.5, 1.5, 1, 1.5, 1, 1.5 } },
    } };
    return kStyles;
}

const StyleEntry& entryOf(LoopLineStyle style)
{
    const auto index = static_cast<std::size_t>(style);
    assert(index < styles().size());
    return styles()[index];
}

} // namespace

LoopLineStyle loopLineStyle(int term)
{
    assert(term >= 0);
    return static_cast<LoopLineStyle>(term % kLoopLineStyleCount);
}

const std::vector<double>& loopDashPattern(LoopLineStyle style)
{
    return entryOf(style).pattern;
}

std::string_view loopLineStyleName(LoopLineStyle style)
{
    return entryOf(style).name;
}

} // namespace tessel
