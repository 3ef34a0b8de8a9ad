#include "cli/VariableNames.h"

#include "map/Utf8Text.h"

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
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        parts.push_back(trimmed(list.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            return parts;
        start = comma + 1;
    }
}

} // namespace


Result<std::array<std::string, 8>> variableNamesFromList(std::string_view list,
                                                         const std::array<std::string, 8>& defaults)
{
    const std::vector<std::string_view> given = splitAtCommas(list);
    if (given.size() > defaults.size())
        return Error {"at most 8 variable names, not " + std::to_string(given.size())};
    std::array<std::string, 8> names = defaults;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i].empty())
            return Error {"variable name " + std::to_string(i + 1) + " is empty"};
        names[i] = storedVariableName(given[i]);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            if (names[i] == names[j])
                return Error {"variables " + std::to_string(i + 1) + " and " + std::to_string(j + 1)
                              + " would both be called \"" + names[i] + "\""};
        }
    }
    return names;
}

Status setVariableNames(std::string_view list, TTesselGrid& grid)
{
    const auto names = variableNamesFromList(list, variableNamesOf(grid));
    if (!names)
        return Error {names.error()};
    for (int i = 1; i <= 8; ++i)
        grid.SetVarName(i, (*names)[static_cast<std::size_t>(i - 1)]);
    return {};
}

CliOption namesOption(std::string_view help)
{
    return {kNamesOption, "N1,N2,...", help};
}

Status applyNamesOption(const ParsedArguments& arguments, TTesselGrid& grid)
{
    const std::optional<std::string> list = arguments.option(kNamesOption);
    if (!list)
        return {};
    if (const Status named = setVariableNames(*list, grid); !named)
        return Error {std::string(kNamesOption) + ": " + named.error()};
    return {};
}

std::array<std::string, 8> variableNamesOf(const TTesselGrid& grid)
{
    std::array<std::string, 8> names;
    for (int i = 1; i <= 8; ++i)
        names[static_cast<std::size_t>(i - 1)] = grid.VarName(i);
    return names;
}

} // namespace tessel
