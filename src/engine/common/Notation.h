// The result formula written in one of the formula notations: the same terms
// as the system's own text, with the signs, parentheses and constants of the
// notation asked for, as text and as pieces that a widget or a picture can
// draw (a negated literal then knows its variable, so a real bar can go over it).
#pragma once

#include "map/Cube.h"
#include "map/FormulaNotation.h"
#include "map/GlueMethod.h"
#include "map/VarNames.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

/// The terms of a result with what their formula needs to name them.
struct FormulaTerms {
    std::vector<Cube> terms; ///< the result terms as sub-cubes of the map, in order
    TGlueMethod method = gmDNF; ///< gmDNF: a sum of products; gmKNF: a product of sums
    int variableCount = 4; ///< the map's variables, 2 to 8
    VarNames names; ///< entry i names variable i
};

/// One piece of a written formula. The formula's text is the pieces' texts in order.
struct FormulaPiece {
    enum class Kind : std::uint8_t {
        Literal, ///< a variable, plain or negated
        Constant, ///< 0 or 1: the formula of no term, or a term of no literal
        Operator, ///< a sign between literals or terms, or a parenthesis; may be empty (juxtaposition)
    };
    Kind kind = Kind::Operator;
    std::string text; ///< as the notation writes it, negation sign included
    int term = -1; ///< the result term (from 0) it belongs to; -1 for the signs between terms and a lone constant
    int variable = 0; ///< Literal: the variable, 1 to n
    bool negated = false; ///< Literal: the variable stands negated
    std::string name; ///< Literal: the variable's name as the notation writes it, without a negation

    friend bool operator==(const FormulaPiece&, const FormulaPiece&) = default;
};

/// \a terms written in \a notation, piece by piece.
///
/// A sum of products joins its products by the notation's "or"; a product of sums joins its sums by its "and",
/// each sum of two or more literals in parentheses. VHDL, whose "and" and "or" have one precedence, also puts
/// every product of two or more literals in parentheses when there are several. The overbar, prime and LaTeX
/// notations write a product by juxtaposition while every one of the map's names is a single character other
/// than a digit, and with "·" (LaTeX "\cdot") otherwise.
///
/// Every notation but the system's names the constants: the sum of no product is 0, the product of no sum 1,
/// a product of no literal 1 and a sum of no literal 0 (Verilog 1'b0 and 1'b1, VHDL '0' and '1', C false and
/// true, the others 0 and 1). The system's own text writes them as the result formula does, as nothing.
std::vector<FormulaPiece> formulaPieces(const FormulaTerms& terms, FormulaNotation notation);

/// The text of formulaPieces: for FormulaNotation::System exactly the result formula ("X1*|X2+X3";
/// "X1+X2*|X3" for a product of sums).
std::string formulaText(const FormulaTerms& terms, FormulaNotation notation);

} // namespace tessel
