/*
 * Turns a term into formula text: its cells are reduced to a cube, and each variable the cube
 * fixes becomes a literal, joined by the method's operator.
 */
#include "engine/common/TermText.h"

#include <cassert>

namespace tessel {

std::string termText(const Cube& cube, int variableCount, TGlueMethod method, const VarNames& names)
{
    // A product (DNF) names a variable that is 1 plainly; a sum (KNF) names a variable that is 0 plainly.
    const bool plainWhenSet = method == gmDNF;
    const char op = method == gmDNF ? '*' : '+';
    const MapShape shape { variableCount };
    std::string text;
    text.reserve(static_cast<std::size_t>(variableCount) * 4);
    for (int i = 1; i <= variableCount; ++i) {
        const unsigned bit = shape.variableBit(i);
        if (cube.freeMask & bit)
            continue;
        if (!text.empty())
            text += op;
        // The bar marks a fixed 0 in DNF and a fixed 1 otherwise: with A fixed to 1 and B to 0,
        // DNF gives A*|B and KNF gives |A+B.
        if (((cube.fixedValue & bit) != 0) != plainWhenSet)
            text += '|';
        text += names[static_cast<std::size_t>(i)];
    }
    // Empty when the cube leaves every variable free.
    return text;
}

std::string termText(const TTerm& term, const MapShape& shape, TGlueMethod method, const VarNames& names)
{
    assert(term.Count() > 0);
    return termText(termCube(term, shape), shape.variableCount, method, names);
}

std::string resultLine(int number, const std::string& termText)
{
    return "Term (" + std::to_string(number) + ")=\"" + termText + "\"";
}

} // namespace tessel
