// Changes the command line makes to a map after it is loaded or created: set
// lists for "1", "0" and "*", applied in this order as the set input dialog
// applies them, then a formula filled in as the formula dialog fills it, then
// an expression that writes the whole map.
#pragma once

#include "cli/CliArguments.h"
#include "cli/CliSession.h"
#include "input/FormulaParser.h"
#include "map/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

struct MapEdits {
    struct SetList {
        std::string_view option; ///< that gave the list
        char symbol; ///< the value written into the cells the list names
        std::string text;
    };
    std::vector<SetList> lists; ///< in the order they are applied: "1", "0", "*"
    std::optional<std::string> formula;
    FormulaForm form = FormulaForm::Dnf;
    std::optional<std::string> expression; ///< written last, "1" where it holds and "0" elsewhere

    bool empty() const { return lists.empty() && !formula && !expression; }
};

/// The options that ask for map edits, in the order the usage text lists them.
const std::vector<CliOption>& mapEditOptions();

/// The edits \a arguments ask for; an error when they contradict each other (a DNF and a KNF).
Result<MapEdits> mapEditsFrom(const ParsedArguments& arguments);

/// Applies every set list, then the formula, then the expression, to the session's grid. A list with a bad
/// character is reported and writes nothing, and the other lists still go in, as in the set input dialog;
/// a formula that fails the check, and an expression with an error, are reported and write nothing. An item naming sets
/// outside the map is left out, as the dialog leaves it out, with a warning. False when anything was refused: the map
/// is then not what was asked for, and the command must not go on with it.
bool applyMapEdits(const MapEdits& edits, CliSession& session);

} // namespace tessel
