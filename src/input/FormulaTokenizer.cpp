#include "input/FormulaTokenizer.h"

#include "input/Utf8Text.h"

namespace tessel {

std::string removeBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != ' ')
            out += c;
    }
    return out;
}

std::vector<FormulaToken> tokenizeFormula(std::string_view formula)
{
    const std::string text = removeBlanks(formula);
    std::vector<FormulaToken> tokens;
    FormulaToken operand {FormulaTokenKind::Operand, {}, 1};
    int characters = 0; // characters before the current byte
    for (char c : text) {
        if (c == '+' || c == '*') {
            tokens.push_back(std::move(operand));
            ++characters;
            tokens.push_back({c == '+' ? FormulaTokenKind::Plus : FormulaTokenKind::Star, {}, characters});
            operand = {FormulaTokenKind::Operand, {}, characters + 1};
            continue;
        }
        operand.text += c;
        if (!isUtf8Continuation(c))
            ++characters;
    }
    tokens.push_back(std::move(operand));
    return tokens;
}

} // namespace tessel
