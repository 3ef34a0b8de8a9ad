/*
 * Makes default variable names, brings given names into their stored form, checks them, joins them
 * for display and finds duplicates. The steps are independent: storedVariableName changes a name
 * without checking it, and variableNameFault checks one without changing it. The duplicate search
 * compares exact text, so "a" and "A" clash only once both are in stored form.
 */
#include "map/VarNames.h"

#include "map/DisplayText.h"
#include "map/Utf8Text.h"

namespace tessel {

std::string defaultVariableName(int i)
{
    return "X" + std::to_string(i);
}

VarNames defaultVariableNames()
{
    VarNames names;
    for (int i = 1; i < static_cast<int>(names.size()); ++i)
        names[static_cast<std::size_t>(i)] = defaultVariableName(i);
    return names;
}

std::string storedVariableName(std::string_view name)
{
    return asciiUpper(utf8Prefix(name, kNameCapacity));
}

std::optional<std::string> variableNameFault(std::string_view name)
{
    if (name.empty())
        return "is empty";
    if (holdsControlCharacter(name))
        return "holds a control character";
    // Only the first operator in the name is reported: "a+b*c" gives the reason for "+".
    if (const auto op = name.find_first_of("*+|"); op != std::string_view::npos)
        return "holds \"" + std::string(1, name[op]) + "\", which formulas use as an operator";
    return std::nullopt;
}

std::string variablesText(const VarNames& names, int variableCount)
{
    std::string text;
    // Must split the variables as MapShape::rowVars does: 5 variables give 5 / 2 + 1 = 3, so
    // variables 1 and 2 stand before the backslash.
    const int firstColumnVariable = variableCount / 2 + 1;
    for (int i = 1; i <= variableCount; ++i) {
        if (i == firstColumnVariable)
            text += "\\ ";
        text += names[static_cast<std::size_t>(i)];
        text += ' ';
    }
    return text;
}

std::vector<std::pair<int, int>> sameNamedPairs(const VarNames& names, int variableCount)
{
    std::vector<std::pair<int, int>> pairs;
    for (int i = 1; i <= variableCount; ++i) {
        for (int j = i + 1; j <= variableCount; ++j) {
            if (names[static_cast<std::size_t>(i)] == names[static_cast<std::size_t>(j)])
                pairs.emplace_back(i, j);
        }
    }
    return pairs;
}

std::optional<std::pair<int, int>> sameNamedVariables(const VarNames& names, int variableCount)
{
    const auto pairs = sameNamedPairs(names, variableCount);
    if (pairs.empty())
        return std::nullopt;
    return pairs.front();
}

} // namespace tessel
