/*
 * Sorts the arguments after the command name into options and plain arguments in one pass from
 * left to right, stopping at the first error. parseArguments looks up names with findOption in the
 * list it is given, and ParsedArguments keeps the outcome for the commands to query.
 */
#include "cli/CliArguments.h"

#include "map/DisplayText.h"

#include <algorithm>

namespace tessel {

namespace {

// The result points into options, so it is valid while that vector is unchanged.
const CliOption* findOption(const std::vector<CliOption>& options, std::string_view name)
{
    const auto it = std::find_if(options.begin(), options.end(), [&](const CliOption& o) { return o.name == name; });
    return it == options.end() ? nullptr : &*it;
}

// The size test leaves a lone "-" as a plain argument; "-5" counts as an option and needs a "--"
// before it to be plain.
bool looksLikeOption(std::string_view argument)
{
    return argument.size() > 1 && argument[0] == '-';
}

} // namespace

std::optional<std::string> ParsedArguments::option(std::string_view name) const
{
    const auto it = m_options.find(name);
    if (it == m_options.end())
        return std::nullopt;
    return it->second;
}

Result<ParsedArguments> parseArguments(const std::vector<std::string>& args, const std::vector<CliOption>& options)
{
    ParsedArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& argument = args[i];
        if (optionsEnded || !looksLikeOption(argument)) {
            parsed.addPlain(argument);
            continue;
        }
        // Just the first "--" is dropped; a second one meets optionsEnded above and is kept as a
        // plain argument.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        // Without "=", equals is npos and the name is the whole argument.
        const std::string_view name = std::string_view(argument).substr(0, equals);
        const CliOption* option = findOption(options, name);
        if (!option)
            return Error { "unknown option " + quotedForDisplay(name) };
        std::string value;
        if (!option->takesValue()) {
            if (equals != std::string::npos)
                return Error { "option " + std::string(name) + " takes no value" };
        } else if (equals != std::string::npos) {
            // The split is at the first "=", so "--name=a=b" gives the value "a=b", and "--name="
            // gives an empty one that still counts as given.
            value = argument.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like: "-o --exact" sets -o to
            // "--exact". The increment keeps the loop from reading it again.
            value = args[++i];
        } else {
            return Error { "option " + std::string(name) + " needs a value (" + std::string(option->valueName) + ")" };
        }
        if (!parsed.setOption(name, std::move(value)))
            return Error { "option " + std::string(name) + " is given more than once" };
    }
    return parsed;
}

} // namespace tessel
