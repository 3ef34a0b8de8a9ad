#include "cli/AnalyzeCommand.h"

#include "cli/MapSource.h"
#include "cli/VariableNames.h"

#include <optional>

namespace tessel {

namespace {

constexpr std::string_view kMethod = "--method";
constexpr std::string_view kNames = "--names";
constexpr std::string_view kFormula = "--formula";

std::optional<TGlueMethod> methodNamed(std::string_view name)
{
    if (name == "dnf" || name == "DNF")
        return gmDNF;
    if (name == "knf" || name == "KNF")
        return gmKNF;
    return std::nullopt;
}

/// Applies --method and --names to the session's grid; the usage error when they are wrong.
Status applyOptions(const ParsedArguments& arguments, CliSession& session)
{
    const std::optional<TGlueMethod> method = methodNamed(arguments.option(kMethod).value_or("dnf"));
    if (!method)
        return Error {"--method takes dnf or knf, not \"" + *arguments.option(kMethod) + "\""};
    session.grid.GlueMethod = *method;

    if (const std::optional<std::string> list = arguments.option(kNames)) {
        const auto names = variableNamesFromList(*list, variableNamesOf(session.grid));
        if (!names)
            return Error {"--names: " + names.error()};
        for (int i = 1; i <= 8; ++i)
            session.grid.SetVarName(i, (*names)[static_cast<std::size_t>(i - 1)]);
    }
    return {};
}

int runAnalyze(const ParsedArguments& arguments, CliSession& session)
{
    const MapSourceResult source = mapSourceFrom(arguments);
    if (!source)
        return session.usageError(source.error());
    if (const Status applied = applyOptions(arguments, session); !applied)
        return session.usageError(applied.error());
    if (!(*source)->load(session))
        return kExitRefused;

    session.results.clear();
    if (!session.grid.Test())
        return kExitRefused;
    if (arguments.has(kFormula)) {
        session.out << session.grid.ResultFormula() << '\n';
    } else {
        for (const std::string& line : session.results.lines())
            session.out << line << '\n';
    }
    return kExitSuccess;
}

} // namespace

const CliCommand& analyzeCommand()
{
    static const CliCommand command {
        "analyze",
        "Minimizes the map and prints its result lines, one per line.",
        {
            {kMethod, "dnf|knf", "dnf: a sum of products (the default), knf: a product of sums"},
            {kNames, "N1,N2,...", "names of variables 1, 2, ... (unnamed ones stay X1..X8),\n"
                                 "upper-cased and cut to 10 characters"},
            {kFormula, "", "print only the whole result formula, on one line"},
        },
        true,
        &runAnalyze,
    };
    return command;
}

} // namespace tessel
