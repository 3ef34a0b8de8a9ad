#include "engine/TermText.h"

#include "map/CellSet.h"

#include <cassert>

namespace tessel {

std::string termText(const TTerm& term, int variableCount, TGlueMethod method, const AxisCodes& rowCodes,
                     const AxisCodes& colCodes, const std::array<std::string, 9>& names)
{
    assert(term.Count() > 0);
    const int n = variableCount;
    const int rowVars = n / 2;
    const int colVars = n - rowVars;
    // Character i of a cell's code is the value of variable i: the last rowVars digits of its row label
    // followed by the last colVars digits of its column label. A digit varies over the term when it
    // differs between two of its rows or two of its columns, so each row and column is read once.
    CellSet rows;
    CellSet cols;
    for (const TTermCell& cell : term.Cells) {
        rows.set(cell.Row - 1);
        cols.set(cell.Col - 1);
    }
    const TTermCell& first = term.Cells.front();
    std::string pattern = rowCodes[first.Row - 1].substr(rowCodes[first.Row - 1].size() - rowVars)
        + colCodes[first.Col - 1].substr(colCodes[first.Col - 1].size() - colVars);
    auto markVarying = [&pattern](const std::string& code, int digits, int offset) {
        const std::size_t from = code.size() - static_cast<std::size_t>(digits);
        for (int i = 0; i < digits; ++i) {
            if (code[from + i] != pattern[offset + i])
                pattern[offset + i] = '*';
        }
    };
    rows.forEach([&](int r) { markVarying(rowCodes[r], rowVars, 0); });
    cols.forEach([&](int c) { markVarying(colCodes[c], colVars, rowVars); });
    int last = n;
    if (term.Count() > 1) {
        while (last > 1 && pattern[last - 1] == '*')
            --last;
    }
    // A product (DNF) names a variable that is 1 plainly; a sum (KNF) names a variable that is 0 plainly.
    const char plainDigit = method == gmDNF ? '1' : '0';
    const char op = method == gmDNF ? '*' : '+';
    std::string text;
    text.reserve(static_cast<std::size_t>(n) * 4);
    for (int i = 1; i <= n; ++i) {
        const char digit = pattern[i - 1];
        if (digit != '0' && digit != '1')
            continue;
        if (digit != plainDigit)
            text += '|';
        text += names[i];
        if (i != last)
            text += op;
    }
    return text;
}

std::string resultLine(int number, const std::string& termText)
{
    return "Term (" + std::to_string(number) + ")=\"" + termText + "\"";
}

} // namespace tessel
