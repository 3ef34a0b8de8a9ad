// Why an expression cannot be read: where the reading stopped, what it
// expected there and what it found, as a value that the window turns into its
// own message and caret, plus the English line the command line prints.
#pragma once

#include <string>

namespace tessel {

/// The most characters (code points, blanks included) an expression may hold: room for every result formula the
/// program writes (128 products of 8 overlined ten-character names), a bound for a hostile text.
inline constexpr int kMaxExpressionLength = 32768;

/// The most parentheses an expression may open inside each other.
inline constexpr int kMaxExpressionDepth = 64;

/// What the reader expected where it stopped.
enum class ExpressionErrorKind {
    ExpectedOperand, ///< a variable, a constant, "(" or a NOT
    ExpectedClose, ///< the ")" of an open parenthesis
    ExpectedOperatorOrEnd, ///< an operator after a complete operand, or nothing more
    UnknownVariable, ///< an identifier that names none of the map's variables
    TooLong, ///< the text holds more than kMaxExpressionLength characters
    TooDeep, ///< a "(" opens more than kMaxExpressionDepth parentheses inside each other
    /// An answer that reads as an expression but is no sum of products, or no product of sums: what stands at
    /// the position (an XOR, a NOT over parentheses, a sum inside a product) leaves the two levels.
    NotSumOfProducts,
    NotProductOfSums,
};

struct ExpressionError {
    /// 1-based, in characters (UTF-8 code points) of the text as typed, blanks and tabs included;
    /// one past the last character when the text ended too early.
    int position = 1;
    ExpressionErrorKind kind = ExpressionErrorKind::ExpectedOperand;
    /// What stands at the position: the identifier of an unknown variable, otherwise the one character
    /// found there; empty at the end of the text.
    std::string found;

    friend bool operator==(const ExpressionError&, const ExpressionError&) = default;
};

/// The error as the command line writes it: "expected ')' at position 9",
/// "unknown variable \"Y\" at position 5".
std::string expressionErrorText(const ExpressionError& error);

} // namespace tessel
