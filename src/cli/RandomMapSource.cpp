/*
 * Makes a map from a random function that meets the request in --random. claimRandom reads the
 * request and the method while the arguments are checked, and the search for a function waits
 * until load(). The seed found is told to the user before the function is written into the grid.
 */
#include "cli/RandomMapSource.h"

#include "cli/RandomOption.h"
#include "cli/SharedOptions.h"
#include "engine/exercise/RandomFunction.h"

namespace tessel {

namespace {

class RandomMapSource : public MapSource {
public:
    RandomMapSource(RandomRequest request, TGlueMethod method)
        : m_request(std::move(request))
        , m_method(method)
    {
    }

    int load(CliSession& session) const override
    {
        const std::uint64_t seed = seedOf(m_request);
        // The 1 asks for a single function, which front() takes below. A failed search leaves the
        // grid untouched.
        const Result<std::vector<RandomFunction>> found = randomFunctions(m_request, m_method, 1, seed);
        if (!found) {
            session.reportError(std::string(kRandomOption) + ": " + found.error());
            return kExitRefused;
        }
        const RandomFunction& function = found->front();
        // load() is const and the request stays as given, so the seed goes into a copy. It is the
        // seed of the function found, not the one the search was started with.
        RandomRequest made = m_request;
        made.seed = function.seed;
        // The seed that makes this very map, whether or not the request named one: the request with it makes it again.
        session.messages.showMessage(
            MessageKind::Information, "random map " + randomRequestText(made), MessageButtons::Ok);
        session.grid.WriteRandomFunction(function);
        return kExitSuccess;
    }

private:
    RandomRequest m_request;
    TGlueMethod m_method;
};

std::optional<MapSourceResult> claimRandom(const ParsedArguments& arguments)
{
    Result<std::optional<RandomRequest>> request = randomRequestFrom(arguments);
    if (!request)
        return MapSourceResult { request.failure() };
    if (!*request)
        return std::nullopt;
    // A wrong --method is the command's usage error, found before the map is made.
    const Result<TGlueMethod> method = methodFrom(arguments);
    // gmDNF merely fills the place of a refused method: loadMapWithMethod and runPicture check
    // --method again before they call load(), so this source is not loaded there.
    return MapSourceResult { std::make_unique<RandomMapSource>(**request, method ? *method : gmDNF) };
}

} // namespace

// The view is of a string literal, so it stays valid for the whole run.
std::string_view randomRequestHelp()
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
    // Built once, at the first call; mapSourceKinds() puts a copy into its own list.
    static const MapSourceKind kind {
        "--random SPEC",
        "a random function of the kind SPEC asks for, its minimum by --method; the seed that makes the\n"
        "map is told as \"information: random map SPEC\"",
        { randomOption(randomRequestHelp()) },
        &claimRandom,
    };
    return kind;
}

} // namespace tessel
