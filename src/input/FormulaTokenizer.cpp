/*
 * Cuts a formula into alternating operand and operator tokens in one pass over its bytes, holding
 * the current operand open until an operator or the end of the text closes it.
 */
#include "input/FormulaTokenizer.h"

#include "map/Utf8Text.h"

namespace tessel {

std::vector<FormulaToken> tokenizeFormula(std::string_view formula)
{
    const std::string text = removeBlanks(formula);
    std::vector<FormulaToken> tokens;
    FormulaToken operand { FormulaTokenKind::Operand, {}, 1 };
    int characters = 0; // characters before the current byte
    for (char c : text) {
        if (c == '+' || c == '*') {
            tokens.push_back(std::move(operand));
            ++characters;
            tokens.push_back({ c == '+' ? FormulaTokenKind::Plus : FormulaTokenKind::Star, {}, characters });
            operand = { FormulaTokenKind::Operand, {}, characters + 1 };
            continue;
        }
        operand.text += c;
        // Continuation bytes join the text but not the count, so in "Ä+B" the plus stands at 2 and
        // B at 3.
        if (!isUtf8Continuation(c))
            ++characters;
    }
    tokens.push_back(std::move(operand));
    return tokens;
}

} // namespace tessel
