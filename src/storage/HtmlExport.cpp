#include "storage/HtmlExport.h"

#include "map/TesselGrid.h"

namespace tessel {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string headerRow(const TTesselGrid& grid)
{
    std::string row = "  <TR><TD bgcolor=\"white\">" + escapeHtml(grid.VariablesText()) + "</TD>";
    for (int col = 1; col <= grid.DataColumns(); ++col)
        row += "<TD bgcolor=\"gray\">" + escapeHtml(grid.ColumnLabel(col)) + "</TD>";
    return row + "</TR>";
}

std::string dataRow(const TTesselGrid& grid, int row)
{
    std::string line = "  <TR><TD bgcolor=\"gray\"><center>" + escapeHtml(grid.RowLabel(row)) + "</center></TD>";
    for (int col = 1; col <= grid.DataColumns(); ++col)
        line += "<TD bgcolor=\"white\">" + escapeHtml(grid.Cells(col, row)) + "</TD>";
    return line + "</TR>";
}

} // namespace

std::string escapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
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

std::string htmlPageText(const TTesselGrid& grid)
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
    line(headerRow(grid));
    for (int row = 1; row <= grid.DataRows(); ++row)
        line(dataRow(grid, row));
    line("  </Table>");
    line("  </BODY>");
    line("</HTML>");
    return page;
}

} // namespace tessel
