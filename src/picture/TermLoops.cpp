#include "picture/TermLoops.h"

#include <cassert>

namespace tessel {

namespace {

/// A run of side-by-side positions on one axis, and whether it goes on across the axis's ends.
struct Run {
    int first = 0;
    int last = 0;
    bool openBefore = false;
    bool openAfter = false;
};

/// The runs of the marked positions 1 to \a count. When the first run starts at position 1 and the
/// last ends at \a count, the two are one group that wraps around the ends, so each is open there.
std::vector<Run> runsOf(const std::vector<bool>& marked, int count)
{
    std::vector<Run> runs;
    for (int p = 1; p <= count; ++p) {
        if (!marked[static_cast<std::size_t>(p)])
            continue;
        if (!runs.empty() && runs.back().last == p - 1)
            runs.back().last = p;
        else
            runs.push_back({ p, p, false, false });
    }
    if (runs.size() >= 2 && runs.front().first == 1 && runs.back().last == count) {
        runs.front().openBefore = true;
        runs.back().openAfter = true;
    }
    return runs;
}

} // namespace

std::vector<LoopPiece> termLoopPieces(const MapShape& shape, const TTerm& term)
{
    std::vector<bool> columns(static_cast<std::size_t>(shape.width()) + 1, false);
    std::vector<bool> rows(static_cast<std::size_t>(shape.height()) + 1, false);
    for (const TTermCell& cell : term.Cells) {
        assert(cell.Col >= 1 && cell.Col <= shape.width() && cell.Row >= 1 && cell.Row <= shape.height());
        columns[cell.Col] = true;
        rows[cell.Row] = true;
    }
    std::vector<LoopPiece> pieces;
    for (const Run& r : runsOf(rows, shape.height())) {
        for (const Run& c : runsOf(columns, shape.width()))
            pieces.push_back(
                { c.first, c.last, r.first, r.last, c.openBefore, c.openAfter, r.openBefore, r.openAfter });
    }
    return pieces;
}

LoopBox loopOutline(const LoopBox& cells, const LoopPiece& piece, int term)
{
    assert(term >= 0);
    const double inset = 3 + 1.5 * (term % 3);
    return { piece.openLeft ? cells.left - kLoopOverhang : cells.left + inset,
        piece.openTop ? cells.top - kLoopOverhang : cells.top + inset,
        piece.openRight ? cells.right + kLoopOverhang : cells.right - inset,
        piece.openBottom ? cells.bottom + kLoopOverhang : cells.bottom - inset };
}

} // namespace tessel
