/*
 * Turns a comma-separated list into the eight stored variable names and gives them to a grid. The
 * list is split and trimmed, each name is checked and brought to its stored form, and clashes are
 * looked for last. The grid is changed only after the whole list has passed.
 */
#include "cli/VariableNames.h"

#include "map/DisplayText.h"

#include <vector>

namespace tessel {

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string_view> splitAtCommas(std::string_view list)
{
    // There is at least one part: an empty list gives one empty part and "A,,B" an empty second
    // one, which variableNamesFromList refuses.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        // For the last part comma is npos, and npos - start is still no less than what is left, so
        // substr takes the rest of the list.
        parts.push_back(trimmed(list.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            return parts;
        start = comma + 1;
    }
}

} // namespace

Result<std::array<std::string, 8>> variableNamesFromList(
    std::string_view list, const std::array<std::string, 8>& defaults, int variableCount)
{
    const std::vector<std::string_view> given = splitAtCommas(list);
    if (given.size() > defaults.size())
        return Error { "at most 8 variable names, not " + std::to_string(given.size()) };
    std::array<std::string, 8> names = defaults;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i].empty())
            return Error { "variable name " + std::to_string(i + 1) + " is empty" };
        if (const auto fault = variableNameFault(given[i]))
            return Error { "variable name " + std::to_string(i + 1) + " (" + quotedForDisplay(given[i]) + ") "
                + *fault };
        names[i] = storedVariableName(given[i]);
    }
    VarNames numbered;
    // Entry 1 of VarNames belongs to variable 1, so the names move up by one and variable numbers
    // index them directly.
    std::copy(names.begin(), names.end(), numbered.begin() + 1);
    // The stored forms are compared, since names that differ as typed can become equal once
    // upper-cased and cut.
    if (const auto clash = sameNamedVariables(numbered, variableCount)) {
        const auto [i, j] = *clash;
        return Error { "variables " + std::to_string(i) + " and " + std::to_string(j) + " would both be called \""
            + numbered[static_cast<std::size_t>(i)] + "\"" };
    }
    return names;
}

Status setVariableNames(std::string_view list, TTesselGrid& grid)
{
    std::array<std::string, 8> current;
    std::copy(grid.VarNames().begin() + 1, grid.VarNames().end(), current.begin());
    // The current names fill the places the list leaves, so a given name can also clash with one
    // the grid already has.
    const auto names = variableNamesFromList(list, current, grid.VariableCount());
    if (!names)
        return names.failure();
    for (int i = 1; i <= 8; ++i)
        grid.SetVarName(i, (*names)[static_cast<std::size_t>(i - 1)]);
    return {};
}

} // namespace tessel
