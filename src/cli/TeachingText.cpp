/*
 * Builds the short texts that describe cell sets, terms and literals, and quotes text for JSON.
 * The wording of terms and literals is left to the grid's TermText, which gets either a whole term
 * or a cube cut down to one variable.
 */
#include "cli/TeachingText.h"

#include "engine/teach/TermJudgement.h"

#include <cstdio>

namespace tessel {

std::string setNumbers(const CellSet& cells, std::string_view separator)
{
    std::string text;
    // Writes one run: 4 to 4 gives "4", 4 to 5 gives "4, 5" with the default separator, and 4 to 7
    // gives "4-7".
    const auto add = [&](int low, int high) {
        if (!text.empty())
            text += separator;
        text += std::to_string(low);
        if (high > low)
            text += (high == low + 1 ? std::string(separator) : std::string("-")) + std::to_string(high);
    };
    int low = -1;
    int high = -1;
    cells.forEach([&](int m) {
        // With high still at -1, cell 0 would pass for the continuation of a run; the test of low
        // makes it start one.
        if (m != high + 1 || low < 0) {
            if (low >= 0)
                add(low, high);
            low = m;
        }
        high = m;
    });
    // No later cell closes the last run, so it is written here; for an empty set low is still -1
    // and the text stays empty.
    if (low >= 0)
        add(low, high);
    return text;
}

std::string quotedTerm(const TTesselGrid& grid, const Cube& term)
{
    const std::string text = grid.TermText(term);
    return '"' + text + '"' + (text.empty() ? " (the whole map)" : "");
}

std::string literalText(const TTesselGrid& grid, const Cube& term, int variable)
{
    const int n = grid.VariableCount();
    const unsigned all = (1U << n) - 1;
    const auto bit = variableBit(variable, n);
    // Every variable but this one is set free, so the cube's text is a single literal. With 3
    // variables the full mask is 7, and a variable on bit 4 leaves a free mask of 3.
    return grid.TermText(
        Cube { static_cast<std::uint8_t>(all & ~bit), static_cast<std::uint8_t>(term.fixedValue & bit) });
}

std::string fixedVariablesText(const TTesselGrid& grid, const Cube& term)
{
    const int n = grid.VariableCount();
    std::string text;
    for (int v = 1; v <= n; ++v) {
        const unsigned bit = variableBit(v, n);
        if (term.freeMask & bit)
            continue;
        if (!text.empty())
            text += ", ";
        text += grid.VarName(v) + " = " + ((term.fixedValue & bit) ? "1" : "0");
    }
    if (text.empty())
        text = "none";
    return text + " → " + quotedTerm(grid, term);
}

std::string_view implicantWord(TGlueMethod method)
{
    return method == gmKNF ? "implicate" : "implicant";
}

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        // As unsigned char, bytes from 0x80 up do not compare as negative, so UTF-8 text passes
        // through unescaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace tessel
