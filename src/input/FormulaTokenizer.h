// The tokenizer of formulas: blanks go, the operators "+" and "*" cut the rest
// into operands, and every token remembers where it stands.
#pragma once

#include "map/Utf8Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessel {

enum class FormulaTokenKind { Operand, Plus, Star };

struct FormulaToken {
    FormulaTokenKind kind = FormulaTokenKind::Operand;
    /// The operand's text as typed (empty for operators and for missing operands).
    std::string text;
    /// 1-based position of the token's first character, counted in characters of the text without blanks.
    int position = 1;

    friend bool operator==(const FormulaToken&, const FormulaToken&) = default;
};

/// Operand, operator, operand, ..., operand: the tokens always start and end with an operand,
/// which is empty where an operator stands at an end or next to another operator. An operand
/// after a final operator is placed one past the end of the text.
std::vector<FormulaToken> tokenizeFormula(std::string_view formula);

} // namespace tessel
