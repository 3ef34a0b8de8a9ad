// Formulas in disjunctive or conjunctive normal form over the map's variable
// names: the syntax check with the position of the first bad operand, and the
// reading of a valid formula into one requirement per term.
#pragma once

#include "map/Result.h"
#include "map/VarNames.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// Which operator separates the terms: "+" in a DNF (sum of products), "*" in a KNF (product of sums).
enum class FormulaForm { Dnf = 0, Knf = 1 };

/// The names of variables 1 to n, in order; only these are variables of a formula.
using FormulaNames = std::vector<std::string>;

/// What a term demands of a cell, as masks over the bits of its set number
/// (variable 1 is the most significant of n bits). Free variables are in neither mask.
struct TermRequirement {
    unsigned ones = 0;
    unsigned zeros = 0;

    /// True when the cell of set number \a m lies in the term's region.
    constexpr bool covers(unsigned m) const { return (m & ones) == ones && (m & zeros) == 0; }

    friend bool operator==(const TermRequirement&, const TermRequirement&) = default;
};

/// The variable (1 to n) that one operand names, after upper-casing a to z and dropping
/// one leading "|"; 0 when it names none or is longer than a name can be (kNameCapacity). \a inverted tells whether a
/// "|" was dropped.
int literalVariable(std::string_view operand, const FormulaNames& names, bool* inverted = nullptr);

/// 0 when every operand of \a formula is a literal of one of \a names, otherwise the 1-based
/// position (in characters of the text without blanks) of the first operand that is not.
/// An empty text is valid; a text of blanks is not. Positions count characters (UTF-8 code points),
/// not bytes, because the user sees them next to names in any script; texts of any length are read
/// whole, so positions go past 255.
int formulaErrorPosition(std::string_view formula, const FormulaNames& names);

/// "Unknown variable in line.", a line break and "Position: P.": the report of a bad formula.
std::string formulaErrorText(int position);

/// A term of a formula as the user wrote it.
struct FormulaTerm {
    std::string text; ///< its literals and operators, without blanks
    /// Its region, where a literal of a variable written twice keeps the later one (as parseFormula reads it).
    TermRequirement requirement;
    /// It names a variable both plain and inverted: a product that is never true, a sum that is always true. Its
    /// region is empty.
    bool contradictory = false;
    int literals = 0; ///< its literals, each written more than once counted once
};

/// The terms of a formula that formulaErrorPosition accepts, as written; a bad formula gives formulaErrorText.
Result<std::vector<FormulaTerm>> readFormulaTerms(
    std::string_view formula, FormulaForm form, const FormulaNames& names);

/// The terms of a formula that formulaErrorPosition accepts, in the order written. A literal
/// sets its variable's requirement; a later literal of the same variable replaces it. In a DNF
/// a plain literal demands 1 and an inverted one 0; in a KNF the other way round, because a
/// sum term's region is where it is false. A bad formula gives formulaErrorText.
Result<std::vector<TermRequirement>> parseFormula(
    std::string_view formula, FormulaForm form, const FormulaNames& names);

} // namespace tessel
