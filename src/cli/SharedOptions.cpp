/*
 * Reads the values of options that several commands share, next to the usage line of each. An
 * absent option gives a default or an empty optional; a bad value gives an error text that starts
 * with the option's name, ready to be shown as a usage error.
 */
#include "cli/SharedOptions.h"

#include "cli/VariableNames.h"
#include "map/DisplayText.h"

namespace tessel {

CliOption namesOption(std::string_view help)
{
    return { kNamesOption, "N1,N2,...", help };
}

Result<std::optional<std::string>> namesListFrom(const ParsedArguments& arguments)
{
    std::optional<std::string> list = arguments.option(kNamesOption);
    if (!list)
        return std::optional<std::string> {};
    // Whether two names clash depends on how many variables the map has: that is checked once it is loaded.
    if (const auto names = variableNamesFromList(*list, {}, 0); !names)
        return Error { std::string(kNamesOption) + ": " + names.error() };
    // The list is passed on as it was typed; the names parsed above served only as a check.
    return list;
}

CliOption methodOption(std::string_view help)
{
    return { kMethodOption, "dnf|knf", help };
}

Result<TGlueMethod> methodFrom(const ParsedArguments& arguments)
{
    const std::string name = arguments.option(kMethodOption).value_or("dnf");
    // Only the all-lower and all-upper spellings match: "Dnf" falls through to the error.
    if (name == "dnf" || name == "DNF")
        return gmDNF;
    if (name == "knf" || name == "KNF")
        return gmKNF;
    return Error { std::string(kMethodOption) + " takes dnf or knf, not " + quotedForDisplay(name) };
}

CliOption notationOption(std::string_view help)
{
    return { kNotationOption, "NAME", help };
}

Result<FormulaNotation> notationFrom(const ParsedArguments& arguments)
{
    const std::optional<std::string> name = arguments.option(kNotationOption);
    if (!name)
        return FormulaNotation::System;
    if (const std::optional<FormulaNotation> notation = notationNamed(*name))
        return *notation;
    return Error { std::string(kNotationOption) + " takes one of " + notationNames(", ") + ", not "
        + quotedForDisplay(*name) };
}

} // namespace tessel
