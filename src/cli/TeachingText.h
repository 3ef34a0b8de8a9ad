// The English texts of the teaching commands (check, explain, primes): set numbers, literals and the findings on
// a term, shared by their plain and JSON outputs.
#pragma once

#include "grid/TesselGrid.h"
#include "map/CellSet.h"
#include "map/Cube.h"

#include <string>
#include <string_view>

namespace tessel {

/// The set numbers of \a cells, ascending, as a set list: runs of three or more as ranges ("0-3"), the rest
/// joined by \a separator.
std::string setNumbers(const CellSet& cells, std::string_view separator = ", ");

/// The text of \a term in double quotes, and for the term of the whole map (no literal) a word that says so.
std::string quotedTerm(const TTesselGrid& grid, const Cube& term);

/// The literal of variable \a variable (1 to n) of \a term as the map's method writes it.
std::string literalText(const TTesselGrid& grid, const Cube& term, int variable);

/// "X1 = 1, X3 = 0 → "X1*|X3"": the variables fixed over \a term, their values, and the term they read as.
std::string fixedVariablesText(const TTesselGrid& grid, const Cube& term);

/// "implicant" or "implicate", as the method's terms are named.
std::string_view implicantWord(TGlueMethod method);

/// A text for a JSON string: quoted, with quotes, backslashes and control characters escaped.
std::string jsonString(std::string_view text);

} // namespace tessel
