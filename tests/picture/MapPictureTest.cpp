// The map picture: its model (cells, loops, formula lines), the SVG and TikZ
// texts drawn from it, and the file whose extension names the format.
#include "picture/MapPicture.h"
#include "picture/PictureFile.h"
#include "picture/SvgPicture.h"
#include "picture/TikzPicture.h"
#include "storage/TempFolder.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

std::size_t occurrences(const std::string& text, std::string_view what)
{
    std::size_t count = 0;
    // The search resumes one character after the last match, so overlapping matches count too:
    // "aa" is found twice in "aaa".
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

/// The two diagonals of a 4-variable map: X2*X4 in the middle and |X2*|X4 in the four corners.
struct Diagonals : TestMap {
    Diagonals()
    {
        // 5, 7, 13 and 15 are the codes with the second and fourth digit 1; 0, 2, 8 and 10 have
        // both of them 0. The analysis comes last because it works on the cells as they stand.
        fill("0").set({ 0, 2, 5, 7, 8, 10, 13, 15 }, "1");
        analyze(gmDNF);
    }
};

bool inside(const LoopBox& inner, const LoopBox& outer)
{
    // Shared borders count as inside.
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top
        && inner.bottom <= outer.bottom;
}

TEST(MapPicture, HoldsTheCellsLoopsAndFormulaOfTheAnalysis)
{
    Diagonals map;
    const MapPicture picture = map.grid.Picture(true);
    // A label row of 4, then 4 rows of a label and 4 data cells.
    ASSERT_EQ(picture.cells.size(), 4U + 4 * 5);
    EXPECT_EQ(picture.cells[0].text, "00");
    // The label row has no corner cell, so index 4 is already the label of the first data row and
    // index 5 its first value.
    EXPECT_EQ(picture.cells[4].kind, PictureCell::Kind::Label);
    EXPECT_EQ(picture.cells[5].text, "1"); // set 0
    EXPECT_EQ(picture.rowVariables, "X1 X2");
    EXPECT_EQ(picture.columnVariables, "X3 X4");

    ASSERT_EQ(picture.loops.size(), 2U);
    EXPECT_EQ(picture.loops[0].title, "X2*X4");
    EXPECT_EQ(picture.loops[0].pieces.size(), 1U);
    EXPECT_TRUE(inside(picture.loops[0].pieces[0], picture.cellArea));
    EXPECT_EQ(picture.loops[1].title, "|X2*|X4");
    EXPECT_EQ(picture.loops[1].pieces.size(), 4U); // the four corners, each open towards its edges
    for (const LoopBox& piece : picture.loops[1].pieces)
        EXPECT_FALSE(inside(piece, picture.cellArea));
    EXPECT_NE(picture.loops[0].colour, picture.loops[1].colour);

    ASSERT_EQ(picture.formula.size(), 1U);
    std::string formula;
    for (const FormulaRun& run : picture.formula[0])
        formula += run.text;
    EXPECT_EQ(formula, "F = X2*X4+|X2*|X4");
    EXPECT_GE(picture.width, picture.cellArea.right);
    EXPECT_GT(picture.height, picture.formulaTop);
}

TEST(MapPicture, DrawsNoCoverWithoutAnAnalysisOfThisShape)
{
    TestMap map;
    map.set({ 1 }, "1");
    // Asking for the cover is not enough: before an analysis there is none to draw.
    EXPECT_TRUE(map.grid.Picture(true).formula.empty());
    map.analyze(gmDNF);
    EXPECT_EQ(map.grid.Picture(true).loops.size(), 1U);
    // The argument false leaves the cover out even though a valid analysis exists.
    EXPECT_TRUE(map.grid.Picture(false).loops.empty());
    // A new shape makes the earlier analysis stale, so its loops and formula must not be drawn on
    // the new map.
    map.grid.SetVariableCount(5);
    const MapPicture reshaped = map.grid.Picture(true);
    EXPECT_TRUE(reshaped.loops.empty());
    EXPECT_TRUE(reshaped.formula.empty());
}

MapSnapshot emptyEightVariableMap()
{
    // A snapshot built by hand lets the tests below pass covers of their own to mapPicture,
    // without a grid or an analysis. Eight variables need 256 cells.
    MapSnapshot map;
    map.shape.variableCount = 8;
    map.names = defaultVariableNames();
    map.cells.assign(256, "");
    return map;
}

TEST(MapPicture, FormulaLinesBreakBetweenTermsAndNameTheConstants)
{
    const MapSnapshot map = emptyEightVariableMap();
    PictureCover cover;
    // Each text has 18 or 19 characters, far too much in total for one line. The number at the end
    // makes every text different.
    for (int k = 0; k < 40; ++k) {
        cover.terms.push_back(TTerm { { { 1, 1, kKindOne } }, false, {} });
        cover.texts.push_back("X1*|X2*X3*|X4*X5*" + std::to_string(k));
    }
    const MapPicture picture = mapPicture(map, cover);
    EXPECT_GT(picture.formula.size(), 2U);
    std::string joined;
    for (std::size_t i = 0; i < picture.formula.size(); ++i) {
        const auto& line = picture.formula[i];
        double width = 0;
        for (const FormulaRun& run : line) {
            joined += run.text;
            // Adds up the widths run by run with the library's own estimate, to check that no line
            // passes the right edge.
            width += estimatedTextWidth(run.text, MapPicture::kFontSize);
        }
        EXPECT_LE(picture.formulaLeft + width, picture.width);
        // A line after the first starts with a term, never with the separator of the line before.
        if (i > 0) {
            // A run carries the index of its term, or a negative number when it belongs to none,
            // as a separator does.
            EXPECT_GE(line.front().term, 0);
        }
    }
    // The texts hold no "+" themselves, so 40 terms give 39, and a line break neither drops nor
    // doubles one.
    EXPECT_EQ(occurrences(joined, "+"), 39U);

    // Without terms a sum of products is 0 and a product of sums is 1. A term with an empty text
    // has no literals, which turns the values around: an empty product is 1 and an empty sum is 0.
    const struct {
        std::vector<std::string> texts;
        TGlueMethod method;
        std::string formula;
    } constants[]
        = { { {}, gmDNF, "F = 0" }, { {}, gmKNF, "F = 1" }, { { "" }, gmDNF, "F = 1" }, { { "" }, gmKNF, "F = 0" } };
    for (const auto& c : constants) {
        // Terms and texts go in pairs, so there must be as many of one as of the other.
        const PictureCover constant { std::vector<TTerm>(c.texts.size(), TTerm { { { 1, 1, kKindOne } }, false, {} }),
            c.texts, c.method };
        const MapPicture picture = mapPicture(map, constant);
        std::string formula;
        for (const FormulaRun& run : picture.formula.at(0))
            formula += run.text;
        EXPECT_EQ(formula, c.formula);
    }
}

/// The text of a picture's formula, its lines joined.
std::string formulaOf(const MapPicture& picture)
{
    std::string text;
    // Lines are joined with nothing between them, so a separator at the end of one line still
    // meets the term that starts the next.
    for (const auto& line : picture.formula) {
        for (const FormulaRun& run : line)
            text += run.text;
    }
    return text;
}

TEST(MapPicture, WritesTheFormulaInTheNotationOfTheGrid)
{
    Diagonals map;
    // Changing the notation needs no new analysis: the next picture writes the same cover in the
    // new one.
    map.grid.Notation = FormulaNotation::Vhdl;
    const MapPicture vhdl = map.grid.Picture(true);
    EXPECT_EQ(vhdl.notation, FormulaNotation::Vhdl);
    EXPECT_EQ(formulaOf(vhdl), "F = (X2 and X4) or (not X2 and not X4)");
    // The loops keep the titles of the result lines, and each term's runs the term's colour.
    EXPECT_EQ(vhdl.loops[1].title, "|X2*|X4");
    // Pinned here are the separator and the opening "F = ", which belong to no term, and the plain
    // X2, which belongs to the first.
    for (const FormulaRun& run : vhdl.formula.at(0))
        EXPECT_EQ(run.term, run.text == " or " || run.text == "F = " ? -1 : (run.text == "X2" ? 0 : run.term));

    map.grid.Notation = FormulaNotation::Overbar;
    const MapPicture overbar = map.grid.Picture(true);
    std::vector<std::string> barred;
    for (const FormulaRun& run : overbar.formula.at(0)) {
        // Whether a bar is drawn depends on the picture's notation as well as on the run, so both
        // are passed. Only the second term has negated literals.
        if (drawnWithBar(overbar, run))
            barred.push_back(run.name);
    }
    EXPECT_EQ(barred, (std::vector<std::string> { "X2", "X4" }));
    // The system's own text names its negated literals too, though only the overbar notation draws them barred.
    map.grid.Notation = FormulaNotation::System;
    const MapPicture system = map.grid.Picture(true);
    EXPECT_EQ(formulaOf(system), "F = X2*X4+|X2*|X4");
    int negated = 0;
    for (const FormulaRun& run : system.formula.at(0)) {
        // The runs keep their negated mark in the system notation, while drawnWithBar says no for
        // each of them.
        negated += run.negated ? 1 : 0;
        EXPECT_FALSE(drawnWithBar(system, run));
    }
    EXPECT_EQ(negated, 2);
}

TEST(MapPicture, EveryNotationBreaksItsLinesBetweenTermsAndNamesItsConstants)
{
    const MapSnapshot map = emptyEightVariableMap();
    PictureCover cover;
    cover.method = gmKNF;
    cover.notation = FormulaNotation::Vhdl;
    for (int m = 0; m < 40; ++m) {
        // Cells of no two neighbours, so that each sum is one of eight literals.
        const int cell = m * 5;
        TTerm term { { cellRecord(map.shape, cell, kKindZero) }, false, {} };
        cover.terms.push_back(term);
        // The VHDL formula is written from the cells of the terms, so this text must not show up
        // in it.
        cover.texts.push_back("unused");
    }
    const MapPicture picture = mapPicture(map, cover);
    ASSERT_GT(picture.formula.size(), 2U);
    // Starts at the second line, as the first begins with "F = ".
    for (std::size_t i = 1; i < picture.formula.size(); ++i) {
        EXPECT_EQ(picture.formula[i].front().text, "(") << i;
        EXPECT_GE(picture.formula[i].front().term, 0);
    }
    // Inside a sum the literals are joined by "or", so this text occurs only between sums: 40 of
    // them give 39.
    EXPECT_EQ(occurrences(formulaOf(picture), ") and ("), 39U);

    const struct {
        FormulaNotation notation;
        TGlueMethod method;
        std::size_t terms;
        std::string formula;
    } constants[] = {
        { FormulaNotation::Verilog, gmDNF, 0, "F = 1'b0" },
        { FormulaNotation::Vhdl, gmKNF, 0, "F = '1'" },
        { FormulaNotation::C, gmDNF, 0, "F = false" },
        { FormulaNotation::Logic, gmKNF, 0, "F = 1" },
    };
    for (const auto& c : constants) {
        const PictureCover constant { std::vector<TTerm>(c.terms), {}, c.method, c.notation };
        EXPECT_EQ(formulaOf(mapPicture(map, constant)), c.formula);
    }
}

TEST(SvgPicture, OneTitledGroupPerTermAndEscapedTexts)
{
    Diagonals map;
    // Variables 1 and 3 occur in neither term, so their odd names reach the axis texts but leave
    // the loop titles as they were.
    map.grid.SetVarName(1, "A<&\"1");
    // The control character must come out as "?", since XML 1.0 does not allow it even when
    // escaped.
    map.grid.SetVarName(3, std::string("B\x01", 2));
    map.analyze(gmDNF); // the cover is drawn only for the map as it is, names included
    const std::string svg = svgPictureText(map.grid.Picture(true));
    // A search backwards from position 0 can match only at the start, so this tests the beginning
    // of the text.
    EXPECT_EQ(
        svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0U);
    EXPECT_EQ(occurrences(svg, "<title>"), 2U);
    // The title is the group's first child, with the term's text exactly as its result line shows it.
    EXPECT_NE(svg.find("\" fill=\"#0072B2\">\n      <title>X2*X4</title>"), std::string::npos);
    EXPECT_NE(svg.find("<title>|X2*|X4</title>"), std::string::npos);
    EXPECT_NE(svg.find("A&lt;&amp;&quot;1 X2"), std::string::npos);
    EXPECT_NE(svg.find(">B? X4<"), std::string::npos);
    // One clip serves all loops, cutting the pieces that reach past the map.
    EXPECT_EQ(occurrences(svg, "clip-path=\"url(#map-cells)\""), 1U);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(TikzPicture, OneStandalonePictureWithTheLoopsAndEscapedTexts)
{
    Diagonals map;
    const std::string tex = tikzPictureText(map.grid.Picture(true));
    EXPECT_NE(tex.find("\\documentclass[tikz,border=2pt]{standalone}\n"), std::string::npos);
    EXPECT_EQ(occurrences(tex, "\\begin{tikzpicture}"), 1U);
    EXPECT_EQ(occurrences(tex, "\\end{tikzpicture}"), 1U);
    EXPECT_EQ(occurrences(tex, "\\clip "), 1U);
    EXPECT_EQ(occurrences(tex, ", loop] "), 5U); // one piece and four corners
    EXPECT_NE(tex.find("% Term (2)=\"|X2*|X4\""), std::string::npos);
    // The system's "|" stands for the bar over the name.
    EXPECT_NE(tex.find("\\textcolor{loop2}{$\\overline{\\mbox{X2}}$*$\\overline{\\mbox{X4}}$}"), std::string::npos);
    EXPECT_EQ(tex.find("\\textbar"), std::string::npos);
    // With plain ASCII names the Cyrillic font encoding is not loaded.
    EXPECT_EQ(tex.find("T2A"), std::string::npos);

    map.grid.SetVarName(2, "Ж_1");
    // A Cyrillic name brings the encoding in even when the cover is left out, because the axis
    // texts show the name.
    EXPECT_NE(tikzPictureText(map.grid.Picture(false)).find("\\usepackage[T2A,T1]{fontenc}"), std::string::npos);
    // The braces that belong to a replacement such as \textbackslash{} stay as they are, while
    // braces of the source are escaped; escaping the output a second time would break this.
    EXPECT_EQ(escapeLatex("a\\b{c}#$%&_~^|<>"),
        "a\\textbackslash{}b\\{c\\}\\#\\$\\%\\&\\_\\textasciitilde{}\\textasciicircum{}\\textbar{}"
        "\\textless{}\\textgreater{}");
}

TEST(SvgPicture, DrawsTheBarsOfTheOverbarNotationAsLines)
{
    Diagonals map;
    map.grid.Notation = FormulaNotation::Overbar;
    const std::string svg = svgPictureText(map.grid.Picture(true));
    // The bar is an attribute on the name alone, so the dot between two barred names stays without
    // a line.
    EXPECT_NE(svg.find(">F = <tspan fill=\"#0072B2\">X2·X4</tspan> + <tspan fill=\"#B87400\">"
                       "<tspan text-decoration=\"overline\">X2</tspan>·<tspan text-decoration=\"overline\">X4</tspan>"
                       "</tspan></text>"),
        std::string::npos)
        << svg;
    EXPECT_EQ(svg.find("\u0305"), std::string::npos); // no combining overline: the bar is drawn

    // Single letters side by side: the second bar starts apart from the first, or the two would read as one.
    for (int i = 1; i <= 4; ++i)
        map.grid.SetVarName(i, std::string(1, static_cast<char>('A' + i - 1)));
    // Renaming makes the earlier cover stale; without this call the picture would hold no loops or
    // formula.
    map.analyze(gmDNF);
    EXPECT_NE(svgPictureText(map.grid.Picture(true))
                  .find("<tspan text-decoration=\"overline\">B</tspan><tspan dx=\"1.5\" "
                        "text-decoration=\"overline\">D</tspan>"),
        std::string::npos);
}

TEST(TikzPicture, WritesEveryNegationAsABarOrInTheSignOfItsNotation)
{
    Diagonals map;
    // The underscore is special in LaTeX and shows that names are escaped in every notation.
    map.grid.SetVarName(4, "D_1");
    map.analyze(gmDNF);
    const struct {
        FormulaNotation notation;
        std::string formulaNode;
    } cases[] = {
        { FormulaNotation::System,
            "{F = \\textcolor{loop1}{X2*D\\_1}+\\textcolor{loop2}{$\\overline{\\mbox{X2}}$*"
            "$\\overline{\\mbox{D\\_1}}$}}" },
        { FormulaNotation::Overbar,
            "{F = \\textcolor{loop1}{X2\\ensuremath{\\cdot}D\\_1} + \\textcolor{loop2}{$\\overline{\\mbox{X2}}$"
            "\\ensuremath{\\cdot}$\\overline{\\mbox{D\\_1}}$}}" },
        // The LaTeX source is long, and breaks into two lines: each node is math of its own.
        { FormulaNotation::Latex,
            "{$F = \\textcolor{loop1}{\\mathit{X2} \\cdot \\mathit{D\\_1}} + $};\n"
            "  \\node[anchor=west, inner sep=0pt] at (10,191) {$\\textcolor{loop2}{\\overline{\\mathit{X2}} \\cdot "
            "\\overline{\\mathit{D\\_1}}}$}" },
        { FormulaNotation::Logic,
            "{F = \\textcolor{loop1}{X2 \\ensuremath{\\wedge} D\\_1} \\ensuremath{\\vee} \\textcolor{loop2}{"
            "\\ensuremath{\\neg}X2 \\ensuremath{\\wedge} \\ensuremath{\\neg}D\\_1}}" },
        { FormulaNotation::Verilog,
            "{F = \\textcolor{loop1}{X2 \\& D\\_1} \\textbar{} \\textcolor{loop2}{\\textasciitilde{}X2 \\& "
            "\\textasciitilde{}D\\_1}}" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(notationName(c.notation)));
        // One analysis serves all the cases; only the notation changes between pictures.
        map.grid.Notation = c.notation;
        const std::string tex = tikzPictureText(map.grid.Picture(true));
        // The semicolon and line feed make sure the node ends here, with nothing after the
        // expected text.
        EXPECT_NE(tex.find(c.formulaNode + ";\n"), std::string::npos) << tex;
        // The package is loaded for the LaTeX notation and left out for the others.
        EXPECT_EQ(tex.find("\\usepackage{amsmath}") != std::string::npos, c.notation == FormulaNotation::Latex);
    }
}

TEST(PictureFile, TheExtensionNamesTheFormat)
{
    const struct {
        std::string_view name;
        std::optional<PictureFormat> format;
    } cases[] = {
        { "map.svg", PictureFormat::Svg },
        { "MAP.SVG", PictureFormat::Svg },
        { "a/b.Png", PictureFormat::Png },
        { "slide.tex", PictureFormat::Tex },
        { "map.jpg", std::nullopt },
        { "svg", std::nullopt },
        { "folder.svg/map", std::nullopt },
        { "map.svg.bak", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureFormatOf(c.name), c.format) << c.name;
}

TEST(PictureFile, WritesByExtensionAndRefusesWhatItCannotDraw)
{
    Diagonals map;
    TempFolder folder;
    const MapPicture picture = map.grid.Picture(true);
    // SVG and TeX need no PNG encoder, so an empty one is passed.
    ASSERT_TRUE(writePictureFile(folder.path("map.svg"), picture, {}).ok());
    EXPECT_EQ(folder.read("map.svg"), svgPictureText(picture));
    ASSERT_TRUE(writePictureFile(folder.path("map.TEX"), picture, {}).ok());
    EXPECT_EQ(folder.read("map.TEX"), tikzPictureText(picture));

    // The encoder is handed in by the caller, so these tests need no painter: one always fails,
    // the other returns fixed bytes that must reach the file unchanged.
    const PngEncoder failing = [](const MapPicture&) -> Result<std::string> { return Error { "no painter." }; };
    const PngEncoder fake = [](const MapPicture&) -> Result<std::string> { return std::string("PNG bytes"); };
    const struct {
        std::string name;
        PngEncoder png;
        std::string error;
    } refusals[] = {
        { "map.png", {}, "PNG pictures need the desktop build" },
        { "map.png", failing, ": no painter." },
        { "map.jpg", fake, "the name must end in .svg, .png or .tex." },
    };
    for (const auto& r : refusals) {
        const Status written = writePictureFile(folder.path(r.name), picture, r.png);
        ASSERT_FALSE(written.ok()) << r.name;
        EXPECT_NE(written.error().find("\"" + folder.path(r.name) + "\""), std::string::npos) << written.error();
        EXPECT_NE(written.error().find(r.error), std::string::npos) << written.error();
    }
    // Still only map.svg and map.TEX: a refused write leaves no file behind.
    EXPECT_EQ(folder.fileCount(), 2);
    ASSERT_TRUE(writePictureFile(folder.path("map.png"), picture, fake).ok());
    EXPECT_EQ(folder.read("map.png"), "PNG bytes");

    // The folder "none" does not exist, so the write fails, and the grid reports that through its
    // messages.
    map.grid.SavePicture(folder.path("none/map.svg"), true, {});
    ASSERT_EQ(map.messages.shown.size(), 2U); // "Analyze Complete." and the error
    EXPECT_NE(map.messages.shown.back().text.find(folder.path("none/map.svg")), std::string::npos);
}

TEST(PictureNumber, AtMostTwoDecimals)
{
    EXPECT_EQ(pictureNumber(12), "12");
    EXPECT_EQ(pictureNumber(-4.5), "-4.5");
    // The third decimal is rounded, not cut: 0.126 gives 0.13.
    EXPECT_EQ(pictureNumber(0.126), "0.13");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(pictureNumber(-0.001), "0");
    // Only zeros after the decimal point may be dropped, so 100 keeps both of its own.
    EXPECT_EQ(pictureNumber(100), "100");
}

} // namespace
} // namespace tessel::testing
