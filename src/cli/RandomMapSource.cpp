#include "cli/RandomMapSource.h"

#include "cli/RandomOption.h"
#include "cli/SharedOptions.h"
#include "engine/exercise/RandomFunction.h"

namespace tessel {

namespace {

class RandomMapSource : public MapSource {
public:
    RandomMapSource(RandomSpec spec, TGlueMethod method)
        : m_spec(std::move(spec))
        , m_method(method)
    {
    }

    int load(CliSession& session) const override
    {
        const std::uint64_t seed = seedOf(m_spec);
        const Result<std::vector<RandomFunction>> found = randomFunctions(m_spec, m_method, 1, seed);
        if (!found) {
            session.reportError(std::string(kRandomOption) + ": " + found.error());
            return kExitRefused;
        }
        const RandomFunction& function = found->front();
        RandomSpec made = m_spec;
        made.seed = function.seed;
        // The seed that makes this very map, whether or not the request named one: the request with it makes it again.
        session.messages.showMessage(
            MessageKind::Information, "random map " + randomSpecText(made), MessageButtons::Ok);
        session.grid.WriteRandomFunction(function);
        return kExitSuccess;
    }

private:
    RandomSpec m_spec;
    TGlueMethod m_method;
};

std::optional<MapSourceResult> claimRandom(const ParsedArguments& arguments)
{
    Result<std::optional<RandomSpec>> spec = randomSpecFrom(arguments);
    if (!spec)
        return MapSourceResult { spec.failure() };
    if (!*spec)
        return std::nullopt;
    // A wrong --method is the command's usage error, found before the map is made.
    const Result<TGlueMethod> method = methodFrom(arguments);
    return MapSourceResult { std::make_unique<RandomMapSource>(**spec, method ? *method : gmDNF) };
}

} // namespace

std::string_view randomSpecHelp()
{
    return "items joined by \",\": vars=N (2 to 8, default 4), ones=N or P% (cells holding \"1\",\n"
           "default 50%), dc=N or P% (cells holding \"*\", default 0; the rest hold \"0\"), terms=K\n"
           "or K-M (terms of the minimum), unique or multiple (one minimum cover, or two or more),\n"
           "wrap (every minimum cover has a group across the map's edge), corners (one in the four\n"
           "corners), cyclic (a cyclic core in the prime chart), dcmatter (the \"*\" cells make the\n"
           "minimum cheaper), seed=N (the same seed, the same map), tries=N (default 2000)";
}

const MapSourceKind& randomMapSourceKind()
{
    static const MapSourceKind kind {
        "--random SPEC",
        "a random function of the kind SPEC asks for, its minimum by --method; the seed that makes the\n"
        "map is told as \"information: random map SPEC\"",
        { randomOption(randomSpecHelp()) },
        &claimRandom,
    };
    return kind;
}

} // namespace tessel
