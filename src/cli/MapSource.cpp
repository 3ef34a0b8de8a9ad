#include "cli/MapSource.h"

namespace tessel {

namespace {

/// A map file, loaded as the desktop application's Open command loads it.
class MapFileSource : public MapSource {
public:
    explicit MapFileSource(std::string fileName) : m_fileName(std::move(fileName)) { }

    bool load(CliSession& session) const override
    {
        const int shownBefore = session.messages.shownCount();
        const Status loaded = session.grid.LoadFromFile(m_fileName);
        // A missing file is silent in the core; here it must be said.
        if (!loaded && session.messages.shownCount() == shownBefore)
            session.reportError(loaded.error());
        return loaded.ok();
    }

private:
    std::string m_fileName;
};

std::optional<MapSourceResult> claimMapFile(const ParsedArguments& arguments)
{
    const auto& plain = arguments.plain();
    if (plain.empty())
        return std::nullopt;
    if (plain.size() > 1)
        return MapSourceResult {Error {"one map file only, not also \"" + plain[1] + "\""}};
    if (plain.front().empty())
        return MapSourceResult {Error {"the map file name is empty"}};
    return MapSourceResult {std::make_unique<MapFileSource>(plain.front())};
}

} // namespace

const std::vector<MapSourceKind>& mapSourceKinds()
{
    static const std::vector<MapSourceKind> kinds = {
        {"FILE.tsm", "a map file", {}, &claimMapFile},
    };
    return kinds;
}

std::vector<CliOption> mapSourceOptions()
{
    std::vector<CliOption> options;
    for (const MapSourceKind& kind : mapSourceKinds())
        options.insert(options.end(), kind.options.begin(), kind.options.end());
    return options;
}

MapSourceResult mapSourceFrom(const ParsedArguments& arguments)
{
    std::optional<MapSourceResult> found;
    for (const MapSourceKind& kind : mapSourceKinds()) {
        std::optional<MapSourceResult> claimed = kind.claim(arguments);
        if (!claimed)
            continue;
        if (found)
            return Error {"give one map only"};
        found = std::move(claimed);
    }
    if (!found) {
        std::string synopses;
        for (const MapSourceKind& kind : mapSourceKinds())
            synopses += (synopses.empty() ? "" : " or ") + std::string(kind.synopsis);
        return Error {"no map given (" + synopses + ")"};
    }
    return std::move(*found);
}

} // namespace tessel
