// Boolean expressions over the map's variable names, read into the set of
// cells where they hold: NOT (prefix and postfix, overlines), AND (also two
// operands side by side where every name is one character or a parenthesis
// stands between them), XOR and XNOR, OR, constants (0 and 1, also as C,
// Verilog and VHDL write them) and parentheses, in several spellings each, so
// that every result formula the program writes as text reads back.
#pragma once

#include "input/ExpressionError.h"
#include "input/FormulaParser.h"
#include "map/CellSet.h"

#include <optional>
#include <string_view>

namespace tessel {

/// What reading an expression gives: its cells, or where and why it could not be read.
struct ExpressionReading {
    CellSet cells; ///< the set numbers (0 to 2^n - 1) of the cells where it holds; none after an error
    std::optional<ExpressionError> error;

    bool ok() const { return !error; }
};

/// Reads \a text over the variables \a names (1 to n, variable 1 the most significant bit of a set number).
/// NOT binds closest, then AND, then XOR and XNOR, then OR, each left to right; parentheses group. Names
/// match without regard to ASCII case, the longest one at a position wins, and a name that is a word
/// ("not", "or") is the variable. The first error stops the reading.
ExpressionReading readExpression(std::string_view text, const FormulaNames& names);

} // namespace tessel
