/*
 * Turns a map picture into TikZ commands by appending text to one string. tikzPictureEnvironment
 * names the styles and colours first, then writes the background, the grid, the loops and the
 * formula. TikZ paints in the order of the text, so this order makes the half-transparent loops
 * lie over the cell values instead of being hidden by the cells' fill. tikzPictureText puts the
 * environment in a document and picks its packages from the picture's content.
 */
#include "picture/TikzPicture.h"

#include "picture/MapPicture.h"

#include <algorithm>
#include <cstdio>

namespace tessel {

namespace {

// The HTML colour model of \definecolor takes six hex digits without a "#". The mask keeps the
// value to 24 bits, so the digits and the closing null fit in the 8 bytes; 0x1A2B3 gives "01A2B3".
std::string hexColour(std::uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

std::string point(double x, double y)
{
    return "(" + pictureNumber(x) + "," + pictureNumber(y) + ")";
}

std::string box(const LoopBox& b)
{
    return point(b.left, b.top) + " rectangle " + point(b.right, b.bottom);
}

/// The dash pattern of a loop's outline as a TikZ option after a comma; nothing for a solid one.
std::string dashPattern(LoopLineStyle style)
{
    // The pattern's entries alternate between dash and gap and are measured in outline widths.
    // With a stroke of 2, the entries 3 and 2 become a dash of 6pt and a gap of 4pt.
    const std::vector<double>& pattern = loopDashPattern(style);
    if (pattern.empty())
        return {};
    std::string option = ", dash pattern=";
    for (std::size_t i = 0; i < pattern.size(); ++i)
        option += std::string(i == 0 ? "" : " ") + (i % 2 == 0 ? "on " : "off ")
            + pictureNumber(pattern[i] * kLoopStroke) + "pt";
    return option;
}

// Terms past the last colour start again at the first: term 0 and term kLoopColourCount are both
// "loop1". The colour definitions use this same function, so a name changed here stays in step
// with them. The term must not be negative, or the name may be one that no \definecolor has made.
std::string loopColourName(int term)
{
    return "loop" + std::to_string(term % kLoopColourCount + 1);
}

} // namespace

bool pictureNeedsCyrillic(const MapPicture& picture)
{
    // In UTF-8 each byte of a character beyond ASCII is 0x80 or more, so the bytes can be tested
    // without decoding. The cast matters where char is signed: such bytes would be negative there
    // and the comparison would fail.
    const auto beyondAscii = [](const std::string& text) {
        return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    };
    if (beyondAscii(picture.rowVariables) || beyondAscii(picture.columnVariables))
        return true;
    for (const PictureCell& cell : picture.cells) {
        if (beyondAscii(cell.text))
            return true;
    }
    for (const PictureLoop& loop : picture.loops) {
        if (beyondAscii(loop.title))
            return true;
    }
    return false;
}

namespace {

void writeGrid(std::string& tex, const MapPicture& picture)
{
    const LoopBox& c = picture.corner;
    tex += "  \\draw[gridline, fill=datacell] " + box(c) + ";\n";
    // The diagonal splits the corner cell: the column variables go into its upper right half and
    // the row variables into its lower left half.
    tex += "  \\draw[gridline] " + point(c.left, c.top) + " -- " + point(c.right, c.bottom) + ";\n";
    // The names keep off the corner's frame as in the other pictures: the node's own sep and this much more.
    const double inset = 3;
    // The negative y unit turns coordinates over but not anchors: "north east" is still the node's
    // upper right corner. The text therefore hangs below and to the left of its point, and adding
    // the inset to top moves it down, into the cell.
    tex += "  \\node[anchor=north east] at " + point(c.right - inset, c.top + inset) + " {"
        + escapeLatex(picture.columnVariables) + "};\n";
    tex += "  \\node[anchor=south west] at " + point(c.left + inset, c.bottom - inset) + " {"
        + escapeLatex(picture.rowVariables) + "};\n";
    for (const PictureCell& cell : picture.cells) {
        const bool label = cell.kind == PictureCell::Kind::Label;
        tex += std::string("  \\draw[gridline, fill=") + (label ? "labelcell" : "datacell") + "] " + box(cell.box)
            + ";\n";
        // The text follows its own cell's rectangle, whose fill would otherwise cover it. An empty
        // cell gets no node.
        if (!cell.text.empty()) {
            tex += "  \\node at " + point((cell.box.left + cell.box.right) / 2, (cell.box.top + cell.box.bottom) / 2)
                + " {" + escapeLatex(cell.text) + "};\n";
        }
    }
}

void writeLoops(std::string& tex, const MapPicture& picture)
{
    if (picture.loops.empty())
        return;
    // The scope ends the clip with the loops. Without it the formula, written afterwards, would be
    // clipped to the cell area too.
    tex += "  \\begin{scope}\n";
    tex += "    \\clip " + box(picture.cellArea) + ";\n";
    for (const PictureLoop& loop : picture.loops) {
        const std::string colour = loopColourName(loop.term);
        std::string title = loop.title;
        // The title goes into a "%" comment, which ends at a line break. A break inside the title
        // would let the rest of it be read as TikZ code, so control characters become "?".
        std::replace_if(
            title.begin(), title.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
        tex += "    % Term (" + std::to_string(loop.term + 1) + ")=\"" + title + "\"\n";
        // All pieces of one term share its colour and line style. dashPattern brings its own
        // leading comma, so a solid outline leaves the option list well formed.
        for (const LoopBox& piece : loop.pieces) {
            tex += "    \\draw[" + colour + ", fill=" + colour + ", loop" + dashPattern(loop.style) + "] " + box(piece)
                + ";\n";
        }
    }
    tex += "  \\end{scope}\n";
}

/// A formula run for the picture's node. A negated literal of the system's text ("|" stands for the bar) and of
/// the overbar notation is its name under \\overline; the LaTeX notation is math already, and goes in as it is.
std::string runTex(const MapPicture& picture, const FormulaRun& run)
{
    if (picture.notation == FormulaNotation::Latex)
        return run.text;
    const bool barred = picture.notation == FormulaNotation::System || picture.notation == FormulaNotation::Overbar;
    // The \mbox returns to text mode under the bar, so the name keeps the picture's font and the
    // escapes made for text still hold.
    if (run.negated && barred)
        return "$\\overline{\\mbox{" + escapeLatex(run.name) + "}}$";
    return escapeLatex(run.text);
}

void writeFormula(std::string& tex, const MapPicture& picture)
{
    const auto runText = [&picture](const FormulaRun& run) { return runTex(picture, run); };
    const auto coloured
        = [](int term, const std::string& text) { return "\\textcolor{" + loopColourName(term) + "}{" + text + "}"; };
    // One pair of dollar signs encloses the whole line, because the runs of the LaTeX notation are
    // bare math. The other notations are set as text, and a barred literal there brings its own
    // pair.
    const std::string math = picture.notation == FormulaNotation::Latex ? "$" : "";
    for (std::size_t i = 0; i < picture.formula.size(); ++i) {
        const std::string content = formulaLineText(picture.formula[i], runText, coloured);
        // Each formula line is a node of its own. Its west anchor fixes the left edge and the
        // vertical middle, and the zero inner sep overrides the picture's 1pt, so the text begins
        // exactly at formulaLeft.
        tex += "  \\node[anchor=west, inner sep=0pt] at " + point(picture.formulaLeft, picture.formulaLineMiddle(i))
            + " {" + math + content + math + "};\n";
    }
}

} // namespace

std::string tikzPictureEnvironment(const MapPicture& picture)
{
    // One unit is one pixel of the other pictures, and y grows downwards as on the screen.
    std::string tex = "\\begin{tikzpicture}[x=1pt, y=-1pt, font=\\sffamily, text=maptext, inner sep=1pt,\n";
    // The styles and the text option merely name their colours here. TikZ looks them up when a
    // path or node uses them, so the definitions may follow inside the environment.
    tex += "    gridline/.style={draw=gridline, line width=0.5pt},\n";
    tex += "    loop/.style={line width=" + pictureNumber(kLoopStroke) + "pt, fill opacity="
        + pictureNumber(kLoopFillOpacity) + ", rounded corners=" + pictureNumber(kLoopRadius) + "pt}]\n";
    const MapPalette& palette = picture.palette();
    tex += "  \\definecolor{gridline}{HTML}{" + hexColour(palette.line) + "}\n";
    tex += "  \\definecolor{labelcell}{HTML}{" + hexColour(palette.labelCell) + "}\n";
    tex += "  \\definecolor{datacell}{HTML}{" + hexColour(palette.dataCell) + "}\n";
    tex += "  \\definecolor{maptext}{HTML}{" + hexColour(palette.text) + "}\n";
    tex += "  \\definecolor{mapbackground}{HTML}{" + hexColour(palette.background) + "}\n";
    // Defines a colour for each name loopColourName can return for a term of 0 or more, whether or
    // not this picture has that many loops.
    for (int k = 0; k < kLoopColourCount; ++k)
        tex += "  \\definecolor{" + loopColourName(k) + "}{HTML}{" + hexColour(loopColour(k, picture.theme)) + "}\n";
    // The page is the picture's background, also where nothing is drawn.
    tex += "  \\fill[mapbackground] " + box({ 0, 0, picture.width, picture.height }) + ";\n";
    writeGrid(tex, picture);
    writeLoops(tex, picture);
    writeFormula(tex, picture);
    tex += "\\end{tikzpicture}\n";
    return tex;
}

std::string tikzPictureText(const MapPicture& picture)
{
    std::string tex = "% A Karnaugh map drawn by " TESSEL_PRODUCT_LABEL "\n";
    tex += "\\documentclass[tikz,border=2pt]{standalone}\n";
    // With several encodings fontenc makes the last one the default, so T1 must stay at the end
    // while T2A is loaded for the Cyrillic letters.
    if (pictureNeedsCyrillic(picture))
        tex += "\\usepackage[T2A,T1]{fontenc}\n";
    // The LaTeX notation writes names beyond plain letters in \\text.
    if (picture.notation == FormulaNotation::Latex)
        tex += "\\usepackage{amsmath}\n";
    tex += "\\begin{document}\n";
    tex += tikzPictureEnvironment(picture);
    tex += "\\end{document}\n";
    return tex;
}

} // namespace tessel
