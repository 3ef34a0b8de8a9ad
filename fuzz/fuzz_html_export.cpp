// Fuzz target of the HTML export: variable names and cell texts of any bytes
// go into a map's page. The page must parse (every tag one of those the page
// is made of, every "&" a reference, no stray ">"), its table cells must give
// back exactly the texts put in once the references are read, and it must
// have its 11 + R lines whenever the texts hold no line break.
#include "FuzzCheck.h"
#include "map/MapSnapshot.h"
#include "storage/HtmlExport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tessel;
using fuzz::require;

/// The tag names the page is made of; a tag's name ends at its first blank.
constexpr std::array<std::string_view, 18> kTags = { "HTML", "/HTML", "HEAD", "/HEAD", "TITLE", "/TITLE", "meta",
    "BODY", "/BODY", "Table", "/Table", "TR", "/TR", "TD", "/TD", "center", "/center", "!--" };

std::string unescaped(std::string_view text)
{
    static const std::pair<std::string_view, char> kReferences[]
        = { { "&lt;", '<' }, { "&gt;", '>' }, { "&amp;", '&' }, { "&quot;", '"' } };
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        bool replaced = false;
        if (text[pos] == '&') {
            for (const auto& [reference, c] : kReferences) {
                if (text.substr(pos, reference.size()) == reference) {
                    out += c;
                    pos += reference.size();
                    replaced = true;
                    break;
                }
            }
            require(replaced); // a bare "&" in the page's text
        }
        if (!replaced)
            out += text[pos++];
    }
    return out;
}

/// Walks the page tag by tag and returns the read text of every table cell, in order.
std::vector<std::string> tableCells(std::string_view page)
{
    std::vector<std::string> cells;
    bool inCell = false;
    std::string cell;
    for (std::size_t pos = 0; pos < page.size();) {
        if (page[pos] != '<') {
            const std::size_t end = std::min(page.find('<', pos), page.size());
            const std::string_view text = page.substr(pos, end - pos);
            require(text.find('>') == std::string_view::npos);
            if (inCell)
                cell += unescaped(text);
            else
                unescaped(text); // checks the references outside the table too
            pos = end;
            continue;
        }
        const std::size_t close = page.find('>', pos);
        require(close != std::string_view::npos);
        const std::string_view tag = page.substr(pos + 1, close - pos - 1);
        require(tag.find('<') == std::string_view::npos);
        require(std::count(tag.begin(), tag.end(), '"') % 2 == 0);
        const std::string_view name = tag.substr(0, tag.find(' '));
        require(std::find(kTags.begin(), kTags.end(), name) != kTags.end());
        if (name == "TD") {
            require(!inCell);
            inCell = true;
            cell.clear();
        } else if (name == "/TD") {
            require(inCell);
            inCell = false;
            cells.push_back(cell);
        }
        pos = close + 1;
    }
    require(!inCell);
    return cells;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    MapSnapshot map;
    map.shape.variableCount = input.ConsumeIntegralInRange(2, 8);
    for (int i = 1; i <= 8; ++i)
        map.names[static_cast<std::size_t>(i)] = input.ConsumeRandomLengthString(12);
    for (int m = 0; m < map.shape.cellCount(); ++m)
        map.cells.push_back(input.ConsumeRandomLengthString(6));

    const std::string page = htmlPageText(map);
    std::vector<std::string> expected { map.variablesText() };
    for (int col = 1; col <= map.shape.width(); ++col)
        expected.push_back(map.columnLabel(col));
    for (int row = 1; row <= map.shape.height(); ++row) {
        expected.push_back(map.rowLabel(row));
        for (int col = 1; col <= map.shape.width(); ++col)
            expected.push_back(map.cell(col, row));
    }
    require(tableCells(page) == expected);

    const auto holdsLineBreak = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
    if (std::none_of(expected.begin(), expected.end(), holdsLineBreak)) {
        std::size_t lines = 0;
        for (std::size_t pos = page.find("\r\n"); pos != std::string::npos; pos = page.find("\r\n", pos + 2))
            ++lines;
        require(lines == static_cast<std::size_t>(11 + map.shape.height()));
        require(page.size() >= 2 && page.substr(page.size() - 2) == "\r\n");
        require(std::count(page.begin(), page.end(), '\n') == static_cast<long>(lines));
    }
    return 0;
}
