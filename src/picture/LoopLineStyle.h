// The line styles that tell loops apart without their colours, for readers who
// do not tell the colours apart and for prints in grey scale: beside its
// colour, the loop of result term k takes style k modulo the number of
// styles. Eight colours and five styles repeat together only after forty
// terms.
#pragma once

#include <string_view>
#include <vector>

namespace tessel {

enum class LoopLineStyle { Solid, Dashed, Dotted, DashDot, DashDotDot };

inline constexpr int kLoopLineStyleCount = 5;

/// The style of the loop of result term \a term (from 0) while styles are on.
LoopLineStyle loopLineStyle(int term);

/// The lengths of the dashes and gaps, in widths of the outline, starting with a dash; empty for a solid line.
const std::vector<double>& loopDashPattern(LoopLineStyle style);

/// "solid", "dashed", "dotted", "dash-dot" or "dash-dot-dot".
std::string_view loopLineStyleName(LoopLineStyle style);

} // namespace tessel
