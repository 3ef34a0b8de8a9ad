// The tokenizer of expressions: a scanner that knows whether an operand or an
// operator is due, because "|" is a NOT before an operand and an OR after
// one, and because two operands side by side are an AND only where every
// name is one character. Names are matched first and the longest one wins.
#pragma once

#include "input/FormulaParser.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessel {

enum class ExpressionTokenKind {
    Variable, ///< a name of the map, perhaps written with an overline over every character
    Constant, ///< "0" or "1"
    Open, ///< "("
    Close, ///< ")"
    Not, ///< a prefix NOT: "!", "~", "¬", "|" or "not"
    PostfixNot, ///< "'", "’", or a combining overline after a constant, a ")" or another postfix NOT
    And, ///< "*", "&", "&&", "·", "∧", "and", or nothing between two operands (then its text is empty)
    Or, ///< "+", "|", "||", "∨", "or"
    Xor, ///< "^", "⊕", "xor"
    Xnor, ///< "⊙", "xnor"
    End, ///< past the last character
    Unknown, ///< an identifier where an operand is due that names no variable; the scan stops there
    Unexpected, ///< a character that cannot stand where it stands; the scan stops there
};

struct ExpressionToken {
    ExpressionTokenKind kind = ExpressionTokenKind::End;
    /// 1-based position of its first character, in code points of the text as typed (blanks included).
    int position = 1;
    std::string text; ///< as typed
    int variable = 0; ///< 1 to n for a variable
    /// A variable written with overlines (its complement), or the value of a constant.
    bool flag = false;

    friend bool operator==(const ExpressionToken&, const ExpressionToken&) = default;
};

/// The tokens of \a text over the variables \a names (1 to n). They end with End, or with the
/// Unknown or Unexpected token at which the scan stopped. An operand where an operator is due is
/// joined by an And with empty text when every name is one character, and is Unexpected otherwise.
std::vector<ExpressionToken> tokenizeExpression(std::string_view text, const FormulaNames& names);

} // namespace tessel
