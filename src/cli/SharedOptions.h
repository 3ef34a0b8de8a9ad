// The options that several commands read: the variable names and the form of
// the result. Each is declared once here, with its usage line and its reading.
#pragma once

#include "cli/CliArguments.h"
#include "map/FormulaNotation.h"
#include "map/GlueMethod.h"
#include "map/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace tessel {

/// "--names N1,N2,...", read by every command that reads a map.
inline constexpr std::string_view kNamesOption = "--names";

/// The usage line of --names, told what the names are for.
CliOption namesOption(std::string_view help = "names of variables 1, 2, ... (unnamed ones stay X1..X8),\n"
                                              "upper-cased and cut to 10 characters");

/// The list given with --names, checked for what can be checked before the map is known (at most 8
/// names, none empty); nothing when the option is absent. The error is the usage error text.
Result<std::optional<std::string>> namesListFrom(const ParsedArguments& arguments);

/// "--method dnf|knf", read by analyze and by save --pla.
inline constexpr std::string_view kMethodOption = "--method";

/// The usage line of --method, told what the form is for.
CliOption methodOption(std::string_view help);

/// The gluing method --method asks for: dnf or knf in either letter case, dnf when absent; the usage
/// error text for any other value.
Result<TGlueMethod> methodFrom(const ParsedArguments& arguments);

/// "--notation NAME", read by analyze --formula, picture and export.
inline constexpr std::string_view kNotationOption = "--notation";

/// The usage line of --notation, told what the formula is for; the names follow on their own line.
CliOption notationOption(std::string_view help);

/// The notation --notation names, exactly as notationName spells it; System when absent; the usage error
/// text, which lists the names, for any other value.
Result<FormulaNotation> notationFrom(const ParsedArguments& arguments);

} // namespace tessel
