/*
 * Turns an expression error into one line of English. The error's kind picks the opening phrase,
 * and the position and, for an overlong text, the length limit are appended to it.
 */
#include "input/ExpressionError.h"

#include "map/DisplayText.h"

namespace tessel {

namespace {

/// What the reader wanted, as the start of the English line.
std::string expectation(const ExpressionError& error)
{
    switch (error.kind) {
    case ExpressionErrorKind::ExpectedOperand:
        return "expected a variable, a constant or '('";
    case ExpressionErrorKind::ExpectedClose:
        return "expected ')'";
    case ExpressionErrorKind::ExpectedOperatorOrEnd:
        return "expected an operator or the end";
    case ExpressionErrorKind::UnknownVariable:
        return "unknown variable " + quotedForDisplay(error.found);
    case ExpressionErrorKind::TooLong:
        return "expected the end";
    case ExpressionErrorKind::TooDeep:
        return "parentheses nested deeper than " + std::to_string(kMaxExpressionDepth);
    case ExpressionErrorKind::NotSumOfProducts:
        return "not a sum of products";
    case ExpressionErrorKind::NotProductOfSums:
        return "not a product of sums";
    }
    // The switch has no default, so a compiler can warn about an unhandled kind; this return
    // serves values outside the enumerators.
    return "expected an operator or the end";
}

} // namespace

std::string expressionErrorText(const ExpressionError& error)
{
    std::string text = expectation(error) + " at position " + std::to_string(error.position);
    // An overlong text of 40000 characters gives "expected the end at position 32769: an
    // expression holds at most 32768 characters".
    if (error.kind == ExpressionErrorKind::TooLong)
        text += ": an expression holds at most " + std::to_string(kMaxExpressionLength) + " characters";
    return text;
}

} // namespace tessel
