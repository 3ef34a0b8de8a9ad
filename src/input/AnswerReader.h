// An answer for a map read term by term: in the formula syntax, or as an expression in the usual notations (!, ~,
// ', &, and, or, parentheses, ...) that is a sum of products, or a product of sums. The check of an answer judges
// each of its terms, so the answer must have the two levels; any function of the map reads, but only as such.
#pragma once

#include "input/ExpressionError.h"
#include "input/FormulaParser.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tessel {

struct AnswerReading {
    std::vector<FormulaTerm> terms; ///< as written, in their order
    std::optional<ExpressionError> error;

    bool ok() const { return !error; }
};

/// The terms of the answer \a text, a sum of products for FormulaForm::Dnf and a product of sums for
/// FormulaForm::Knf, over \a names. The formula syntax reads first, as the formula dialog reads it; a text it
/// refuses is read as an expression, and must then be two levels deep: products joined by OR (a product may stand
/// in parentheses), or sums in parentheses (a sum of one literal without them) joined by AND, or one sum. A constant
/// 1 in a product and 0 in a sum drop out; a 0 in a product or a 1 in a sum leaves a term of no cell.
AnswerReading readAnswer(std::string_view text, FormulaForm form, const FormulaNames& names);

} // namespace tessel
