// Where a command's map comes from. Each kind of source says which arguments
// describe it; exactly one kind must claim the arguments of a run: a map file
// named by the plain argument, an empty map of --vars N variables, a PLA
// file or a random function (--random SPEC). The names of --names then
// replace those of the source, and set lists and a formula may change the
// map (MapEdits) before the command sees it.
#pragma once

#include "cli/CliArguments.h"
#include "cli/CliSession.h"
#include "map/Result.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

class MapSource {
public:
    virtual ~MapSource() = default;
    /// Puts the map into the session's grid: kExitSuccess, or the exit status after the reason was written.
    virtual int load(CliSession& session) const = 0;
};

using MapSourceResult = Result<std::unique_ptr<MapSource>>;

struct MapSourceKind {
    std::string_view synopsis; ///< how the usage text writes it: "FILE.tsm"
    std::string_view help; ///< one line for the usage text
    std::vector<CliOption> options; ///< options only this kind reads
    /// The source that \a arguments describe; nothing when they do not describe this kind at all.
    std::optional<MapSourceResult> (*claim)(const ParsedArguments& arguments);
};

/// Every kind of map source, in the order the usage text lists them.
const std::vector<MapSourceKind>& mapSourceKinds();

/// The options of every kind of map source, for the commands that read a map.
std::vector<CliOption> mapSourceOptions();

/// The one map source that \a arguments describe, with the names and edits they ask for; an error when
/// none or more than one does, when the names list is refused or when the edits contradict each other.
MapSourceResult mapSourceFrom(const ParsedArguments& arguments);

/// Puts the map that \a arguments describe into the session's grid, its method the one --method asks for:
/// kExitSuccess, or the exit status after the reason was written. \a commandOptions checks the command's own
/// options before anything is read, and gives their usage error when one is wrong.
int loadMapWithMethod(const ParsedArguments& arguments, CliSession& session,
    const std::function<std::optional<std::string>()>& commandOptions = {});

} // namespace tessel
