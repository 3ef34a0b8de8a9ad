/*
 * Lays the map out in two passes over the grid. The first measures every cell and column label,
 * since a column's width must be known before its header is written; the second writes header,
 * rule and rows from those widths. Both passes take cell texts from the same helper, so the
 * measured text is the printed one.
 */
#include "cli/MapTableText.h"

#include "map/DisplayText.h"
#include "map/Utf8Text.h"

#include <algorithm>
#include <vector>

namespace tessel {

namespace {

std::string cellText(const TTesselGrid& grid, int col, int row)
{
    const std::string& text = grid.Cells(col, row);
    return text.empty() ? "." : displayText(text);
}

/// \a text with blanks in front up to \a width characters.
std::string rightAligned(const std::string& text, int width)
{
    // A text longer than the width gets no blanks and is not cut; "10" in width 4 gets two.
    return std::string(static_cast<std::size_t>(std::max(0, width - utf8Length(text))), ' ') + text;
}

/// The corner text: the variable names in axis order, without the trailing blank.
std::string cornerText(const TTesselGrid& grid)
{
    std::string text = displayText(grid.VariablesText());
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

std::string mapTableText(const TTesselGrid& grid)
{
    const std::string corner = cornerText(grid);
    const int labelWidth = std::max(utf8Length(corner), grid.RowVars());
    std::vector<int> widths;
    for (int c = 1; c <= grid.DataColumns(); ++c) {
        int width = utf8Length(grid.ColumnLabel(c));
        for (int r = 1; r <= grid.DataRows(); ++r)
            width = std::max(width, utf8Length(cellText(grid, c, r)));
        // Columns count from 1 but widths from 0, hence the c - 1 below.
        widths.push_back(width);
    }

    std::string out = corner + std::string(static_cast<std::size_t>(labelWidth - utf8Length(corner)), ' ') + " |";
    for (int c = 1; c <= grid.DataColumns(); ++c)
        out += " " + rightAligned(grid.ColumnLabel(c), widths[c - 1]);
    // One dash more than the label width puts the "+" under the "|": with labels 4 wide, both
    // follow five characters.
    out += "\n" + std::string(static_cast<std::size_t>(labelWidth + 1), '-') + "+";
    for (int width : widths)
        out += std::string(static_cast<std::size_t>(width + 1), '-');
    out += "\n";
    for (int r = 1; r <= grid.DataRows(); ++r) {
        out += rightAligned(grid.RowLabel(r), labelWidth) + " |";
        for (int c = 1; c <= grid.DataColumns(); ++c)
            out += " " + rightAligned(cellText(grid, c, r), widths[c - 1]);
        out += "\n";
    }
    return out;
}

} // namespace tessel
