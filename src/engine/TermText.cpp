#include "engine/TermText.h"

#include <cassert>

namespace tessel {

namespace {

/// Row label followed by column label: character i is the value of variable i in that cell.
std::string cellCode(const TTermCell& cell, int rowVars, int colVars, const AxisCodes& rowCodes,
                     const AxisCodes& colCodes)
{
    const std::string& row = rowCodes[cell.Row - 1];
    const std::string& col = colCodes[cell.Col - 1];
    return row.substr(row.size() - rowVars) + col.substr(col.size() - colVars);
}

} // namespace

std::string termText(const TTerm& term, int variableCount, TGlueMethod method, const AxisCodes& rowCodes,
                     const AxisCodes& colCodes, const std::array<std::string, 9>& names)
{
    assert(term.Count() > 0);
    const int n = variableCount;
    const int rowVars = n / 2;
    const int colVars = n - rowVars;
    std::string pattern = cellCode(term.Cells.front(), rowVars, colVars, rowCodes, colCodes);
    int last = n;
    if (term.Count() > 1) {
        for (std::size_t k = 1; k < term.Cells.size(); ++k) {
            const std::string code = cellCode(term.Cells[k], rowVars, colVars, rowCodes, colCodes);
            for (int i = 0; i < n; ++i) {
                if (pattern[i] != code[i])
                    pattern[i] = '*';
            }
        }
        while (last > 1 && pattern[last - 1] == '*')
            --last;
    }
    // A product (DNF) names a variable that is 1 plainly; a sum (KNF) names a variable that is 0 plainly.
    const char plainDigit = method == gmDNF ? '1' : '0';
    const char* op = method == gmDNF ? "*" : "+";
    std::string text;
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
