/*
 * Finds the one source that a command's arguments describe and loads its map into the session's
 * grid. Work is split in two: claim functions and mapSourceFrom judge the arguments and build a
 * MapSource, and the map itself is read or made in load(). When names or edits are asked for, the
 * source is wrapped in an EditedMapSource, which loads the inner source first and then changes the
 * grid. loadMapWithMethod runs both steps for commands that also take --method, with the option
 * checks ahead of the load.
 */
#include "cli/MapSource.h"

#include "cli/MapEdits.h"
#include "cli/RandomMapSource.h"
#include "cli/SharedOptions.h"
#include "cli/VariableNames.h"
#include "map/DisplayText.h"
#include "storage/Pla.h"
#include "storage/SafeFile.h"

namespace tessel {

namespace {

/// A map file, loaded as the desktop application's Open command loads it.
class MapFileSource : public MapSource {
public:
    explicit MapFileSource(std::string fileName)
        : m_fileName(std::move(fileName))
    {
    }

    int load(CliSession& session) const override
    {
        const Status loaded = session.grid.LoadFromFile(m_fileName);
        // A missing file is silent in the core; here it must be said. Every other refusal has been shown.
        if (loaded.code() == ErrorCode::FileMissing)
            session.reportError(loaded.error());
        return loaded ? kExitSuccess : kExitRefused;
    }

private:
    std::string m_fileName;
};

// A claim has three outcomes: nothing when the arguments are not about this kind, an error when
// they are but are wrong, and otherwise a source that is not loaded yet.
std::optional<MapSourceResult> claimMapFile(const ParsedArguments& arguments)
{
    const auto& plain = arguments.plain();
    if (plain.empty())
        return std::nullopt;
    if (plain.size() > 1)
        return MapSourceResult { Error { "one map file only, not also " + quotedForDisplay(plain[1]) } };
    if (plain.front().empty())
        return MapSourceResult { Error { "the map file name is empty" } };
    return MapSourceResult { std::make_unique<MapFileSource>(plain.front()) };
}

constexpr std::string_view kVars = "--vars";

/// An empty map of a given number of variables, as a new map of the desktop application.
class EmptyMapSource : public MapSource {
public:
    explicit EmptyMapSource(int variableCount)
        : m_variableCount(variableCount)
    {
    }

    int load(CliSession& session) const override
    {
        return session.grid.SetVariableCount(m_variableCount) ? kExitSuccess : kExitRefused;
    }

private:
    int m_variableCount;
};

std::optional<MapSourceResult> claimEmptyMap(const ParsedArguments& arguments)
{
    const std::optional<std::string> vars = arguments.option(kVars);
    if (!vars)
        return std::nullopt;
    // The limit to one or two digits keeps std::stoi from throwing on text or on huge numbers.
    // "04" gives 4; "-3", "100" and an empty value give 0, which is refused below like any count
    // outside 2 to 8.
    const bool digitsOnly
        = !vars->empty() && vars->size() <= 2 && vars->find_first_not_of("0123456789") == std::string::npos;
    const int count = digitsOnly ? std::stoi(*vars) : 0;
    if (!MapShape::isValidCount(count))
        return MapSourceResult { Error { "--vars takes 2 to 8 variables, not " + quotedForDisplay(*vars) } };
    return MapSourceResult { std::make_unique<EmptyMapSource>(count) };
}

constexpr std::string_view kPla = "--pla";

/// A single-output PLA file: its cubes fill the map and its input labels name the variables.
class PlaFileSource : public MapSource {
public:
    explicit PlaFileSource(std::string fileName)
        : m_fileName(std::move(fileName))
    {
    }

    int load(CliSession& session) const override
    {
        const Result<std::string> text = readRegularFile(m_fileName, kMaxPlaFileSize);
        if (!text) {
            session.reportError(
                text.code() == ErrorCode::FileMissing ? "no such file: " + quotedForDisplay(m_fileName) : text.error());
            return kExitRefused;
        }
        // The text is parsed completely before the grid is touched, so a refused file leaves the
        // grid as it was.
        const Result<PlaFunction> function = parsePla(*text);
        if (!function) {
            session.reportError(boundedDisplayText(m_fileName) + ": " + function.error());
            return kExitRefused;
        }
        // Warnings do not stop the load; the map is still written and the exit status is success.
        for (const std::string& warning : function->warnings)
            session.messages.showMessage(
                MessageKind::Warning, boundedDisplayText(m_fileName) + ": " + warning, MessageButtons::Ok);
        session.grid.LoadPla(*function);
        return kExitSuccess;
    }

private:
    std::string m_fileName;
};

std::optional<MapSourceResult> claimPla(const ParsedArguments& arguments)
{
    // "save --pla" is the command's own flag (an empty value): then the map comes from elsewhere.
    const std::optional<std::string> file = arguments.option(kPla);
    if (!file || file->empty())
        return std::nullopt;
    return MapSourceResult { std::make_unique<PlaFileSource>(*file) };
}

/// A map from another source, then named by --names and changed by set lists and a formula.
class EditedMapSource : public MapSource {
public:
    EditedMapSource(std::unique_ptr<MapSource> base, std::optional<std::string> names, MapEdits edits)
        : m_base(std::move(base))
        , m_names(std::move(names))
        , m_edits(std::move(edits))
    {
    }

    int load(CliSession& session) const override
    {
        if (const int loaded = m_base->load(session); loaded != kExitSuccess)
            return loaded;
        // Only now is it known which variables the map has, and so which names must differ.
        if (m_names) {
            // A refused list of names is a usage error even here, although the base map is already
            // in the grid.
            if (const Status named = setVariableNames(*m_names, session.grid); !named)
                return session.usageError(std::string(kNamesOption) + ": " + named.error());
        }
        // A refusal can leave some edits written, so the exit status must keep the command from
        // using the map.
        return applyMapEdits(m_edits, session) ? kExitSuccess : kExitRefused;
    }

private:
    std::unique_ptr<MapSource> m_base;
    std::optional<std::string> m_names;
    MapEdits m_edits;
};

} // namespace

const std::vector<MapSourceKind>& mapSourceKinds()
{
    // Built at the first call and then shared. The order is also that of the synopses in the "no
    // map given" error.
    static const std::vector<MapSourceKind> kinds = {
        { "FILE.tsm", "a map file", {}, &claimMapFile },
        { "--vars N", "an empty map of N variables, 2 to 8", { { kVars, "N", "the number of variables" } },
            &claimEmptyMap },
        { "--pla FILE.pla", "a single-output PLA file of up to 8 inputs; its input labels name the variables",
            { { kPla, "FILE.pla", "the PLA file to read" } }, &claimPla },
        randomMapSourceKind(),
    };
    return kinds;
}

// --names is not among these options although mapSourceFrom reads it: commands add namesOption()
// to their own lists.
std::vector<CliOption> mapSourceOptions()
{
    std::vector<CliOption> options;
    for (const MapSourceKind& kind : mapSourceKinds())
        options.insert(options.end(), kind.options.begin(), kind.options.end());
    options.insert(options.end(), mapEditOptions().begin(), mapEditOptions().end());
    return options;
}

MapSourceResult mapSourceFrom(const ParsedArguments& arguments)
{
    std::optional<MapSourceResult> found;
    for (const MapSourceKind& kind : mapSourceKinds()) {
        std::optional<MapSourceResult> claimed = kind.claim(arguments);
        if (!claimed)
            continue;
        // A claim that holds an error counts too: "a.tsm --vars 99" is answered with "give one map
        // only", not with the complaint about 99.
        if (found)
            return Error { "give one map only" };
        found = std::move(claimed);
    }
    if (!found) {
        // Joined with " or ", as in "FILE.tsm or --vars N or --pla FILE.pla or --random SPEC".
        std::string synopses;
        for (const MapSourceKind& kind : mapSourceKinds())
            synopses += (synopses.empty() ? "" : " or ") + std::string(kind.synopsis);
        return Error { "no map given (" + synopses + ")" };
    }
    // The claim's own error goes back before names and edits are looked at.
    if (!*found)
        return std::move(*found);
    // Two layers: the Result fails when the list is refused, and the optional inside is empty when
    // no names were asked for.
    Result<std::optional<std::string>> names = namesListFrom(arguments);
    if (!names)
        return names.failure();
    Result<MapEdits> edits = mapEditsFrom(arguments);
    if (!edits)
        return edits.failure();
    if (edits->empty() && !*names)
        return std::move(*found);
    // The wrapper takes over ownership of the base source; found holds an empty pointer
    // afterwards.
    return MapSourceResult { std::make_unique<EditedMapSource>(
        std::move(found->value()), std::move(names.value()), std::move(edits.value())) };
}

int loadMapWithMethod(const ParsedArguments& arguments, CliSession& session,
    const std::function<std::optional<std::string>()>& commandOptions)
{
    const MapSourceResult source = mapSourceFrom(arguments);
    if (!source)
        return session.usageError(source.error());
    const Result<TGlueMethod> method = methodFrom(arguments);
    if (!method)
        return session.usageError(method.error());
    // The default argument is an empty std::function, and calling that would throw.
    if (commandOptions) {
        if (const std::optional<std::string> wrong = commandOptions())
            return session.usageError(*wrong);
    }
    if (const int loaded = (*source)->load(session); loaded != kExitSuccess)
        return loaded;
    // Set after the load, so the method asked for holds whatever the load left in the grid.
    session.grid.GlueMethod = *method;
    return kExitSuccess;
}

} // namespace tessel
