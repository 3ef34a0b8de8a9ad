/*
 * Builds the whole page as one string: fixed markup around a table whose rows are read from a
 * MapSnapshot. Texts taken from the map pass through escapeHtml before they join the markup. The
 * result holds no byte-order mark of its own.
 */
#include "storage/HtmlExport.h"

#include "map/MapSnapshot.h"

namespace tessel {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string headerRow(const MapSnapshot& map)
{
    std::string row = "  <TR><TD bgcolor=\"white\">" + escapeHtml(map.variablesText()) + "</TD>";
    // Columns and rows count from 1, here and in dataRow, so a label and the cells under it share
    // an index.
    for (int col = 1; col <= map.shape.width(); ++col)
        row += "<TD bgcolor=\"gray\">" + escapeHtml(map.columnLabel(col)) + "</TD>";
    return row + "</TR>";
}

std::string dataRow(const MapSnapshot& map, int row)
{
    std::string line = "  <TR><TD bgcolor=\"gray\"><center>" + escapeHtml(map.rowLabel(row)) + "</center></TD>";
    for (int col = 1; col <= map.shape.width(); ++col)
        line += "<TD bgcolor=\"white\">" + escapeHtml(map.cell(col, row)) + "</TD>";
    return line + "</TR>";
}

} // namespace

std::string escapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // One pass over the input means that the '&' of a reference just written is not escaped again:
    // "a<b" becomes "a&lt;b". Bytes of multi-byte UTF-8 characters match no case and pass
    // unchanged.
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string htmlPageText(const MapSnapshot& map)
{
    std::string page;
    const auto line = [&page](std::string_view text) {
        page += text;
        page += kLineEnd;
    };
    line("<HTML>");
    line("  <HEAD>");
    line("  <TITLE>Tessel Card</TITLE>");
    line("   <meta name=\"GENERATOR\" content=\"" + escapeHtml(TESSEL_PRODUCT_LABEL) + "\">");
    line("  </HEAD>");
    line("  <BODY>");
    line("  <Table Border=\"1\" bordercolor=\"#C0C0C0\" cellspacing=\"0\" cellpadding=\"2\">");
    line(headerRow(map));
    // The header row is among the 11 fixed lines, so a map of height 4 gives 15.
    for (int row = 1; row <= map.shape.height(); ++row)
        line(dataRow(map, row));
    line("  </Table>");
    line("  </BODY>");
    line("</HTML>");
    return page;
}

} // namespace tessel
