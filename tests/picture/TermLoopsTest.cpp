// The pieces in which a term's loop is drawn: one rectangle, wrap-around at the
// edges, the four corners, and rows or columns apart in the Gray-code order.
#include "picture/TermLoops.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace tessel::testing {
namespace {

/// The term of the cells whose set numbers satisfy \a inTerm.
TTerm termOf(const MapShape& shape, const std::function<bool(int)>& inTerm)
{
    TTerm term;
    for (int m = 0; m < shape.cellCount(); ++m) {
        if (inTerm(m))
            term.Cells.push_back(
                { static_cast<std::uint8_t>(shape.columnOf(m)), static_cast<std::uint8_t>(shape.rowOf(m)), kKindOne });
    }
    return term;
}

/// Bit of variable \a i (1 = most significant) in set number \a m of a map of \a n variables.
bool bit(int m, int n, int i)
{
    return (m >> (n - i)) & 1;
}

struct Case {
    std::string_view name;
    int variables;
    std::function<bool(int)> inTerm;
    std::vector<LoopPiece> pieces;
};

TEST(TermLoops, PiecesFollowTheDrawnMap)
{
    const Case cases[] = {
        { "OneRectangle", 4, [](int m) { return bit(m, 4, 2) && bit(m, 4, 4); }, { { 2, 3, 2, 3 } } },
        { "WrapsLeftAndRight", 4, [](int m) { return !bit(m, 4, 4); },
            { { 1, 1, 1, 4, true, false, false, false }, { 4, 4, 1, 4, false, true, false, false } } },
        { "FourCorners", 4, [](int m) { return !bit(m, 4, 2) && !bit(m, 4, 4); },
            { { 1, 1, 1, 1, true, false, true, false }, { 4, 4, 1, 1, false, true, true, false },
                { 1, 1, 4, 4, true, false, false, true }, { 4, 4, 4, 4, false, true, false, true } } },
        { "WholeMap", 2, [](int) { return true; }, { { 1, 2, 1, 2 } } },
        // Columns 001 and 101 of a three-digit axis are positions 2 and 7: apart, and not across an edge.
        { "ColumnsApart", 6, [](int m) { return !bit(m, 6, 5) && bit(m, 6, 6) && bit(m, 6, 1); },
            { { 2, 2, 5, 8 }, { 7, 7, 5, 8 } } },
        // Rows 0001, 0101, 1101 and 1001 of an eight-variable map: positions 2, 7, 10 and 15.
        { "RowsApartOnEightVariables", 8, [](int m) { return !bit(m, 8, 3) && bit(m, 8, 4) && bit(m, 8, 8); },
            { { 2, 3, 2, 2 }, { 6, 7, 2, 2 }, { 10, 11, 2, 2 }, { 14, 15, 2, 2 }, { 2, 3, 7, 7 }, { 6, 7, 7, 7 },
                { 10, 11, 7, 7 }, { 14, 15, 7, 7 }, { 2, 3, 10, 10 }, { 6, 7, 10, 10 }, { 10, 11, 10, 10 },
                { 14, 15, 10, 10 }, { 2, 3, 15, 15 }, { 6, 7, 15, 15 }, { 10, 11, 15, 15 }, { 14, 15, 15, 15 } } },
        { "Empty", 3, [](int) { return false; }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MapShape shape { c.variables };
        EXPECT_EQ(termLoopPieces(shape, termOf(shape, c.inTerm)), c.pieces);
    }
}

TEST(TermLoops, PiecesCoverExactlyTheTermsCells)
{
    // Every sub-cube of a 6-variable map: the pieces hold each of its cells once and nothing else.
    const MapShape shape { 6 };
    for (int freeMask = 0; freeMask < 64; ++freeMask) {
        const int fixed = 0b101101 & ~freeMask;
        const TTerm term = termOf(shape, [&](int m) { return (m & ~freeMask) == fixed; });
        std::multiset<std::pair<int, int>> drawn;
        for (const LoopPiece& p : termLoopPieces(shape, term)) {
            for (int c = p.firstCol; c <= p.lastCol; ++c)
                for (int r = p.firstRow; r <= p.lastRow; ++r)
                    drawn.insert({ c, r });
        }
        std::multiset<std::pair<int, int>> cells;
        for (const TTermCell& cell : term.Cells)
            cells.insert({ cell.Col, cell.Row });
        EXPECT_EQ(drawn, cells) << "free mask " << freeMask;
    }
}

TEST(TermLoops, ColoursRepeatAfterEight)
{
    std::set<std::uint32_t> distinct;
    for (int k = 0; k < kLoopColourCount; ++k)
        distinct.insert(loopColour(k));
    EXPECT_EQ(distinct.size(), std::size_t(kLoopColourCount));
    EXPECT_EQ(loopColour(kLoopColourCount + 3), loopColour(3));
}

TEST(TermLoops, OutlinesLieInsideTheirCellsAndRunPastOpenEdges)
{
    const LoopBox cells { 100, 50, 160, 80 };
    const LoopPiece closed { 1, 2, 1, 1 };
    const LoopPiece openLeftAndBottom { 1, 1, 1, 1, true, false, false, true };
    EXPECT_EQ(loopOutline(cells, closed, 0), (LoopBox { 103, 53, 157, 77 }));
    // Loops of the next terms around the same cells lie further in, then the steps begin again.
    EXPECT_EQ(loopOutline(cells, closed, 1), (LoopBox { 104.5, 54.5, 155.5, 75.5 }));
    EXPECT_EQ(loopOutline(cells, closed, 3), loopOutline(cells, closed, 0));
    EXPECT_EQ(loopOutline(cells, openLeftAndBottom, 0), (LoopBox { 100 - kLoopOverhang, 53, 157, 80 + kLoopOverhang }));
}

} // namespace
} // namespace tessel::testing
