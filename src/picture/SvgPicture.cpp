/*
 * Turns a laid out MapPicture into SVG markup, taking its coordinates over as user units. The
 * parts are appended to one string in painting order, because SVG draws later elements over
 * earlier ones: background, grid, texts, loops, then the formula. Font, size and text colour stand
 * on the root element and are inherited, so the writers set only what differs. Text from the
 * picture is escaped before it is wrapped in tags.
 */
#include "picture/SvgPicture.h"

#include "picture/MapPicture.h"
#include "storage/HtmlExport.h"

#include <cstdio>

namespace tessel {

namespace {

const std::string kFontFamily = "DejaVu Sans, Verdana, Arial, sans-serif";

std::string colourText(std::uint32_t rgb)
{
    // Exactly "#", six digits and the closing null. The mask below keeps the number to six digits,
    // and the padding keeps leading zeros: 0x009E73 gives "#009E73".
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

/// Text for an SVG text node or attribute: markup characters escaped, control characters (which XML
/// does not allow) shown as "?".
std::string xmlText(std::string_view text)
{
    std::string shown;
    // The cast matters where char is signed: the bytes of a UTF-8 letter from 0x80 up would be
    // negative there, count as below 0x20 and turn into "?".
    for (const char c : text)
        shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    return escapeHtml(shown);
}

std::string attribute(std::string_view name, double value)
{
    // The leading blank lets attributes be joined directly after a tag name or each other; fill
    // and dashArray keep to the same form.
    return " " + std::string(name) + "=\"" + pictureNumber(value) + "\"";
}

std::string rectangle(const LoopBox& box, const std::string& extra = {})
{
    return "<rect" + attribute("x", box.left) + attribute("y", box.top) + attribute("width", box.right - box.left)
        + attribute("height", box.bottom - box.top) + extra + "/>";
}

/// A text whose baseline puts its middle at \a middleY.
std::string textAt(double x, double middleY, std::string_view anchor, const std::string& content)
{
    // SVG places text by its baseline, so it goes 0.35 of the font size below the middle: at 12
    // pixels, a middle of 61 gives y = 65.2. The content is inserted as markup and must already be
    // escaped, since formula lines bring their own tspan elements.
    return "<text" + attribute("x", x) + attribute("y", middleY + 0.35 * MapPicture::kFontSize) + " text-anchor=\""
        + std::string(anchor) + "\">" + content + "</text>";
}

std::string fill(std::uint32_t rgb)
{
    return " fill=\"" + colourText(rgb) + "\"";
}

/// The dashes of a loop's outline in the picture's units; nothing for a solid one.
std::string dashArray(LoopLineStyle style)
{
    std::string lengths;
    // Patterns count in outline widths, but stroke-dasharray takes user units, hence the factor.
    // With a stroke of 2, the pattern 3.5, 2 would become "7 4".
    for (const double length : loopDashPattern(style))
        lengths += (lengths.empty() ? "" : " ") + pictureNumber(length * kLoopStroke);
    return lengths.empty() ? std::string() : " stroke-dasharray=\"" + lengths + "\"";
}

void writeGrid(std::string& svg, const MapPicture& picture)
{
    const MapPalette& palette = picture.palette();
    svg += "  <g stroke=\"" + colourText(palette.line) + "\" stroke-width=\"1\">\n";
    // The corner is not among the picture's cells, so it is drawn here, with a diagonal from top
    // left to bottom right that parts the column names from the row names.
    svg += "    " + rectangle(picture.corner, fill(palette.dataCell)) + "\n";
    const LoopBox& c = picture.corner;
    svg += "    <line" + attribute("x1", c.left) + attribute("y1", c.top) + attribute("x2", c.right)
        + attribute("y2", c.bottom) + "/>\n";
    for (const PictureCell& cell : picture.cells) {
        const bool label = cell.kind == PictureCell::Kind::Label;
        svg += "    " + rectangle(cell.box, fill(label ? palette.labelCell : palette.dataCell)) + "\n";
    }
    svg += "  </g>\n";
}

void writeTexts(std::string& svg, const MapPicture& picture)
{
    svg += "  <g>\n";
    const LoopBox& c = picture.corner;
    const double inset = 4;
    // Height allowed for one line of names, 14 pixels. With the inset of 4, the column names have
    // their middle 11 below the corner's top and the row names 11 above its bottom.
    const double line = MapPicture::kFontSize + 2;
    svg += "    " + textAt(c.right - inset, c.top + inset + line / 2, "end", xmlText(picture.columnVariables)) + "\n";
    svg += "    " + textAt(c.left + inset, c.bottom - inset - line / 2, "start", xmlText(picture.rowVariables)) + "\n";
    for (const PictureCell& cell : picture.cells) {
        if (cell.text.empty())
            continue;
        const double x = (cell.box.left + cell.box.right) / 2;
        const double y = (cell.box.top + cell.box.bottom) / 2;
        svg += "    " + textAt(x, y, "middle", xmlText(cell.text)) + "\n";
    }
    svg += "  </g>\n";
}

void writeLoops(std::string& svg, const MapPicture& picture)
{
    if (picture.loops.empty())
        return;
    // Pieces may reach beyond the data cells; the clip cuts them at the edge of the map, so that
    // they do not run over the labels.
    svg += "  <defs><clipPath id=\"map-cells\">" + rectangle(picture.cellArea) + "</clipPath></defs>\n";
    svg += "  <g clip-path=\"url(#map-cells)\" stroke-width=\"" + pictureNumber(kLoopStroke) + "\" fill-opacity=\""
        + pictureNumber(kLoopFillOpacity) + "\">\n";
    const std::string corners = attribute("rx", kLoopRadius) + attribute("ry", kLoopRadius);
    for (const PictureLoop& loop : picture.loops) {
        const std::string colour = colourText(loop.colour);
        svg += "    <g stroke=\"" + colour + "\" fill=\"" + colour + "\"" + dashArray(loop.style) + ">\n";
        // A title as the group's first child names the whole loop, and viewers commonly show it as
        // a tooltip.
        svg += "      <title>" + xmlText(loop.title) + "</title>\n";
        for (const LoopBox& piece : loop.pieces)
            svg += "      " + rectangle(piece, corners) + "\n";
        svg += "    </g>\n";
    }
    svg += "  </g>\n";
}

void writeFormula(std::string& svg, const MapPicture& picture)
{
    // Two bars side by side (the overbar notation's juxtaposition) would read as one bar over both names: the
    // second starts a little to the right.
    bool lastBarred = false;
    // Captured by reference because formulaLineText takes its callbacks by value: the copy still
    // shares the flag that is reset for each line. It depends on being called once per run, from
    // left to right. Any run without a bar, such as a sign, clears the flag, so only directly
    // adjacent bars are moved apart.
    const auto runText = [&picture, &lastBarred](const FormulaRun& run) {
        const bool barred = drawnWithBar(picture, run);
        const bool apart = barred && lastBarred;
        lastBarred = barred;
        if (!barred)
            return xmlText(run.text);
        // Writes the bare name, since the decoration draws the bar and run.text would add its own
        // overlines.
        return std::string(apart ? "<tspan dx=\"" + pictureNumber(kBarGap) + "\"" : "<tspan")
            + " text-decoration=\"overline\">" + xmlText(run.name) + "</tspan>";
    };
    const auto coloured = [&picture](int term, const std::string& text) {
        // The text arrives already escaped and may hold barred tspans, so it is not escaped again.
        // Runs of no term skip this and inherit the root's text colour.
        return "<tspan" + fill(loopColour(term, picture.theme)) + ">" + text + "</tspan>";
    };
    for (std::size_t i = 0; i < picture.formula.size(); ++i) {
        // A bar at the end of the previous line must not push the first name of this one to the
        // right.
        lastBarred = false;
        const std::string content = formulaLineText(picture.formula[i], runText, coloured);
        svg += "  " + textAt(picture.formulaLeft, picture.formulaLineMiddle(i), "start", content) + "\n";
    }
}

} // namespace

std::string svgPictureText(const MapPicture& picture)
{
    // The XML declaration may stand only at the very start of a document, so it is added here and
    // left out of the element, which can then be placed inside other markup.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + svgPictureElement(picture);
}

std::string svgPictureElement(const MapPicture& picture)
{
    // The viewBox repeats the width and height, so one unit is one pixel at scale 1 and the
    // drawing scales as a whole when resized.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"" + attribute("width", picture.width)
        + attribute("height", picture.height) + " viewBox=\"0 0 " + pictureNumber(picture.width) + " "
        + pictureNumber(picture.height) + "\" font-family=\"" + kFontFamily + "\" font-size=\""
        + pictureNumber(MapPicture::kFontSize) + "\"" + fill(picture.palette().text) + ">\n";
    svg += "  " + rectangle({ 0, 0, picture.width, picture.height }, fill(picture.palette().background)) + "\n";
    writeGrid(svg, picture);
    writeTexts(svg, picture);
    writeLoops(svg, picture);
    writeFormula(svg, picture);
    svg += "</svg>\n";
    return svg;
}

} // namespace tessel
