// The command line after the command name: options, each with or without a
// value, and the remaining plain arguments. Which options exist is told by
// the command and its map sources, so the parser knows none of them itself.
#pragma once

#include "map/Result.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// One option: "--method dnf", "--method=dnf", "-o FILE" or a flag such as "--formula".
struct CliOption {
    std::string_view name; ///< with its dashes: "--method", "-o"
    std::string_view valueName; ///< shown in the usage text ("dnf|knf"); empty for a flag
    std::string_view help; ///< one line for the usage text

    bool takesValue() const { return !valueName.empty(); }
};

class ParsedArguments {
public:
    /// The value of an option given with a value, the empty text for a given flag; nothing when absent.
    std::optional<std::string> option(std::string_view name) const;
    bool has(std::string_view name) const { return option(name).has_value(); }
    const std::vector<std::string>& plain() const { return m_plain; }

    /// Records an option; false when it was given before, which keeps the first value.
    bool setOption(std::string_view name, std::string value)
    {
        return m_options.emplace(std::string(name), std::move(value)).second;
    }
    void addPlain(std::string argument) { m_plain.push_back(std::move(argument)); }

private:
    std::map<std::string, std::string, std::less<>> m_options;
    std::vector<std::string> m_plain;
};

/// Splits \a args by the known \a options. "--" ends the options; a lone "-" is a plain argument.
/// Refuses an unknown option, an option without its value, a value given to a flag and an option given twice
/// (a later value would silently replace, or be taken for an addition to, the earlier one).
Result<ParsedArguments> parseArguments(const std::vector<std::string>& args, const std::vector<CliOption>& options);

} // namespace tessel
