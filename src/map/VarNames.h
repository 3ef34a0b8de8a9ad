// The names of the map's variables and the rules that every name follows,
// wherever it comes from: the options dialog, the command line or a file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessel {

/// Entry i (1 to 8) names variable i; entry 0 is unused.
using VarNames = std::array<std::string, 9>;

/// The characters a variable name holds at most.
inline constexpr int kNameCapacity = 10;

/// "X1" to "X8": the name variable \a i has until the user gives another.
std::string defaultVariableName(int i);

/// Every entry from 1 to 8 at its default name.
VarNames defaultVariableNames();

/// A variable name as the map keeps it: ASCII letters upper-cased, cut to its first 10 characters.
std::string storedVariableName(std::string_view name);

/// Why \a name cannot name a variable, or nothing when it can. A name is not empty and holds no control
/// character (which would reach the screen) and none of the formula operators "*", "+" and "|" (with which
/// a term would read as another formula). The reason reads after the name: "holds \"*\", ...".
std::optional<std::string> variableNameFault(std::string_view name);

/// The variable names in axis order: "X1 X2 \ X3 X4 " for 4 default names.
std::string variablesText(const VarNames& names, int variableCount);

/// Every two variables among 1 to \a variableCount (a map's own variables) that share a name, as
/// (i, j) with i < j, ordered by i and then by j: three equal names give three pairs. Names are
/// compared exactly as given; names of variables the map does not have are never compared.
std::vector<std::pair<int, int>> sameNamedPairs(const VarNames& names, int variableCount);

/// The first pair of sameNamedPairs; nothing when every name is distinct.
std::optional<std::pair<int, int>> sameNamedVariables(const VarNames& names, int variableCount);

} // namespace tessel
