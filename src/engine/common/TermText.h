// The formula text of a term: the literals of the variables that stay
// constant over its cells, in variable order.
#pragma once

#include "map/Cube.h"
#include "map/GlueMethod.h"
#include "map/MapShape.h"
#include "map/TermLists.h"
#include "map/VarNames.h"

#include <string>

namespace tessel {

/// The text of the sub-cube \a cube of a map of \a variableCount variables: a product of its literals (DNF)
/// or their sum (KNF); \a names[i] names variable i.
std::string termText(const Cube& cube, int variableCount, TGlueMethod method, const VarNames& names);

/// The text of a term with at least one cell, placed on a map of \a shape.
std::string termText(const TTerm& term, const MapShape& shape, TGlueMethod method, const VarNames& names);

/// "Term (k)="TEXT"": the result line of result term k, counted from 1.
std::string resultLine(int number, const std::string& termText);

} // namespace tessel
