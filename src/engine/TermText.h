// The formula text of a term: the literals of the variables that stay
// constant over its cells, in variable order.
#pragma once

#include "map/TermLists.h"
#include "map/GlueMethod.h"
#include "map/GrayCode.h"

#include <array>
#include <string>

namespace tessel {

/// \a rowCodes and \a colCodes are the axis tables of the map's current split; \a names[i] names variable i.
std::string termText(const TTerm& term, int variableCount, TGlueMethod method, const AxisCodes& rowCodes,
                     const AxisCodes& colCodes, const std::array<std::string, 9>& names);

/// "Term (k)="TEXT"": the result line of result term k, counted from 1.
std::string resultLine(int number, const std::string& termText);

} // namespace tessel
