#include "picture/MapPicture.h"

#include "engine/common/Notation.h"
#include "map/Utf8Text.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

namespace tessel {

namespace {

constexpr double kMargin = 10;
constexpr double kPadding = 14; ///< room beside the widest text of a cell
constexpr double kMinCellWidth = 30;
constexpr double kCellHeight = 26;
constexpr double kLabelRowHeight = 38; ///< two lines of names in the corner
constexpr double kLineHeight = 18;
constexpr double kFormulaGap = 12; ///< between the map and the formula
constexpr double kMinFormulaWidth = 480; ///< a narrow map still gets formula lines of a readable length
constexpr double kCornerNameShare = 0.55; ///< of the corner's width, for one line of names

/// Variables \a first to \a last in order, a blank between names.
std::string namesText(const MapSnapshot& map, int first, int last)
{
    std::string text;
    for (int i = first; i <= last; ++i)
        text += (i > first ? " " : "") + map.names[static_cast<std::size_t>(i)];
    return text;
}

struct Layout {
    double labelWidth = 0;
    double cellWidth = 0;
    double left = kMargin; ///< of the label column
    double top = kMargin; ///< of the label row

    double columnLeft(int col) const { return left + labelWidth + (col - 1) * cellWidth; }
    double rowTop(int row) const { return top + kLabelRowHeight + (row - 1) * kCellHeight; }
};

Layout layoutOf(const MapSnapshot& map, const std::string& rowNames, const std::string& columnNames)
{
    const double font = MapPicture::kFontSize;
    Layout layout;
    layout.cellWidth = std::max(kMinCellWidth, estimatedTextWidth(map.columnLabel(1), font) + kPadding);
    for (const std::string& text : map.cells)
        layout.cellWidth = std::max(layout.cellWidth, estimatedTextWidth(text, font) + kPadding);
    // The corner's diagonal must pass between the column names at its top right and the row names at its
    // bottom left: each line of names may take a little over half the corner's width.
    const double names = std::max(estimatedTextWidth(rowNames, font), estimatedTextWidth(columnNames, font));
    layout.labelWidth = std::max({ layout.cellWidth, estimatedTextWidth(map.rowLabel(1), font) + kPadding,
        (names + kPadding / 2) / kCornerNameShare });
    // Whole pixels, so that the grid lines fall on the pixels of an image.
    layout.cellWidth = std::ceil(layout.cellWidth);
    layout.labelWidth = std::ceil(layout.labelWidth);
    return layout;
}

void addCells(MapPicture& picture, const MapSnapshot& map, const Layout& layout)
{
    const int width = map.shape.width();
    const int height = map.shape.height();
    for (int col = 1; col <= width; ++col) {
        const double x = layout.columnLeft(col);
        picture.cells.push_back({ { x, layout.top, x + layout.cellWidth, layout.top + kLabelRowHeight },
            map.columnLabel(col), PictureCell::Kind::Label });
    }
    for (int row = 1; row <= height; ++row) {
        const double y = layout.rowTop(row);
        picture.cells.push_back({ { layout.left, y, layout.left + layout.labelWidth, y + kCellHeight },
            map.rowLabel(row), PictureCell::Kind::Label });
        for (int col = 1; col <= width; ++col) {
            const double x = layout.columnLeft(col);
            picture.cells.push_back(
                { { x, y, x + layout.cellWidth, y + kCellHeight }, map.cell(col, row), PictureCell::Kind::Data });
        }
    }
    picture.corner = { layout.left, layout.top, layout.left + layout.labelWidth, layout.top + kLabelRowHeight };
    picture.cellArea
        = { layout.columnLeft(1), layout.rowTop(1), layout.columnLeft(width + 1), layout.rowTop(height + 1) };
}

void addLoops(MapPicture& picture, const MapShape& shape, const PictureCover& cover, const Layout& layout,
    const PictureLook& look)
{
    for (std::size_t k = 0; k < cover.terms.size(); ++k) {
        const int term = static_cast<int>(k);
        PictureLoop loop { term, k < cover.texts.size() ? cover.texts[k] : std::string(), loopColour(term, look.theme),
            look.loopStyles ? loopLineStyle(term) : LoopLineStyle::Solid, {} };
        for (const LoopPiece& piece : termLoopPieces(shape, cover.terms[k])) {
            const LoopBox cells { layout.columnLeft(piece.firstCol), layout.rowTop(piece.firstRow),
                layout.columnLeft(piece.lastCol + 1), layout.rowTop(piece.lastRow + 1) };
            loop.pieces.push_back(loopOutline(cells, piece, term));
        }
        picture.loops.push_back(std::move(loop));
    }
}

/// A run that is no literal.
FormulaRun plainRun(std::string text, int term)
{
    return { std::move(text), term, false, {} };
}

/// The runs of the system's own text of each term. A term's text is its literals joined by the term's operator,
/// each negated by a leading "|"; names hold none of "*", "+" and "|" (variableNameFault), so the text splits
/// back into them. An empty product stands for 1, an empty sum for 0, and no term at all for the other constant.
std::vector<FormulaRun> systemRuns(const PictureCover& cover)
{
    const bool dnf = cover.method == gmDNF;
    const char termOperator = dnf ? '*' : '+';
    std::vector<FormulaRun> runs;
    if (cover.terms.empty())
        runs.push_back(plainRun(dnf ? "0" : "1", -1));
    for (std::size_t k = 0; k < cover.terms.size(); ++k) {
        const int term = static_cast<int>(k);
        if (k > 0)
            runs.push_back(plainRun(dnf ? "+" : "*", -1));
        const std::string_view text = k < cover.texts.size() ? std::string_view(cover.texts[k]) : std::string_view();
        if (text.empty())
            runs.push_back(plainRun(dnf ? "1" : "0", term));
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find(termOperator, start), text.size());
            if (start > 0)
                runs.push_back(plainRun(std::string(1, termOperator), term));
            const std::string_view literal = text.substr(start, end - start);
            const bool negated = !literal.empty() && literal[0] == '|';
            runs.push_back({ std::string(literal), term, negated, std::string(literal.substr(negated ? 1 : 0)) });
            start = end + 1;
        }
    }
    return runs;
}

/// The runs of the cover's terms written in a notation other than the system's, with the map's names.
std::vector<FormulaRun> notationRuns(const MapSnapshot& map, const PictureCover& cover)
{
    FormulaTerms terms { {}, cover.method, map.shape.variableCount, map.names };
    for (const TTerm& term : cover.terms)
        terms.terms.push_back(termCube(term, map.shape));
    std::vector<FormulaRun> runs;
    for (FormulaPiece& piece : formulaPieces(terms, cover.notation)) {
        if (!piece.text.empty())
            runs.push_back({ std::move(piece.text), piece.term, piece.negated, std::move(piece.name) });
    }
    return runs;
}

/// The runs cut before each term: a line breaks only there, and the signs after a term stay on its line.
std::vector<std::vector<FormulaRun>> unbreakableParts(std::vector<FormulaRun> runs)
{
    std::vector<std::vector<FormulaRun>> parts;
    int term = -1;
    for (FormulaRun& run : runs) {
        if (parts.empty() || (run.term >= 0 && run.term != term))
            parts.emplace_back();
        if (run.term >= 0)
            term = run.term;
        parts.back().push_back(std::move(run));
    }
    return parts;
}

double lineWidth(const std::vector<FormulaRun>& line)
{
    double width = 0;
    for (const FormulaRun& run : line)
        width += estimatedTextWidth(run.text, MapPicture::kFontSize);
    return width;
}

/// "F = " and the formula, in lines of at most \a width pixels broken only between terms.
std::vector<std::vector<FormulaRun>> formulaLines(const MapSnapshot& map, const PictureCover& cover, double width)
{
    std::vector<FormulaRun> runs
        = cover.notation == FormulaNotation::System ? systemRuns(cover) : notationRuns(map, cover);
    std::vector<std::vector<FormulaRun>> lines { { plainRun("F = ", -1) } };
    double used = estimatedTextWidth("F = ", MapPicture::kFontSize);
    bool first = true;
    for (std::vector<FormulaRun>& part : unbreakableParts(std::move(runs))) {
        const double needed = lineWidth(part);
        if (!first && used + needed > width) {
            lines.emplace_back();
            used = 0;
        }
        for (FormulaRun& run : part)
            lines.back().push_back(std::move(run));
        used += needed;
        first = false;
    }
    return lines;
}

} // namespace

std::string pictureNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string number(text);
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.')
        number.pop_back();
    return number == "-0" ? "0" : number;
}

double estimatedTextWidth(std::string_view text, double fontSize)
{
    // Wide enough for the digits, capitals and "|" of the usual sans-serif fonts.
    return 0.68 * fontSize * utf8Length(text);
}

MapPicture mapPicture(const MapSnapshot& map, const std::optional<PictureCover>& cover, const PictureLook& look)
{
    assert(static_cast<int>(map.cells.size()) == map.shape.cellCount());
    MapPicture picture;
    picture.theme = look.theme;
    const int n = map.shape.variableCount;
    picture.rowVariables = namesText(map, 1, map.shape.rowVars());
    picture.columnVariables = namesText(map, map.shape.rowVars() + 1, n);
    const Layout layout = layoutOf(map, picture.rowVariables, picture.columnVariables);
    addCells(picture, map, layout);
    double right = picture.cellArea.right;
    double bottom = picture.cellArea.bottom;
    if (cover)
        addLoops(picture, map.shape, *cover, layout, look);
    if (cover && cover->formula) {
        picture.formula = formulaLines(map, *cover, std::max(right - kMargin, kMinFormulaWidth));
        picture.notation = cover->notation;
        picture.formulaLeft = kMargin;
        picture.formulaTop = bottom + kFormulaGap;
        picture.lineHeight = kLineHeight;
        for (const auto& line : picture.formula)
            right = std::max(right, kMargin + lineWidth(line));
        bottom = picture.formulaTop + kLineHeight * static_cast<double>(picture.formula.size());
    }
    picture.width = right + kMargin;
    picture.height = bottom + kMargin;
    return picture;
}

} // namespace tessel
