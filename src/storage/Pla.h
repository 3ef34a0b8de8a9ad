// PLA files, the plain-text format that two-level minimizers and synthesis
// tools exchange: single-output functions of up to 8 inputs are read into a
// map, and result terms are written out as cubes.
#pragma once

#include "map/GlueMethod.h"
#include "map/MapShape.h"
#include "map/Result.h"
#include "map/TermLists.h"
#include "map/VarNames.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// One single-output function as a PLA file describes it.
struct PlaFunction {
    int inputs = 0;
    std::vector<std::string> inputLabels; ///< from ".ilb", empty when the file has none
    std::string outputLabel; ///< from ".ob"
    /// The cell value of every set number: "1" (on), "0" (off), "*" (don't care) or "" (not given).
    std::vector<std::string> cells;
    /// What the file says that does not fit but refuses nothing, each naming its line (a ".p" that
    /// announces another number of cubes than the file holds).
    std::vector<std::string> warnings;
};

/// The largest PLA file that is read. A function of 8 inputs needs at most 256 cubes of a dozen characters;
/// the rest of the room is for comments and for cubes given more than once.
inline constexpr std::size_t kMaxPlaFileSize = 1024 * 1024;

/// Reads ".i", ".o 1", ".ilb", ".ob", ".type f|fd|fr|fdr|r", ".p", cubes of "0", "1" and "-" with one
/// output character, ".e", comments and blank lines; a UTF-8 byte-order mark is skipped, and lines may end
/// in LF, CR LF or CR. ".i", ".o", ".ilb", ".ob" and ".type" come once each, before the first cube;
/// ".ilb" labels must be valid variable names (variableNameFault) that stay distinct once stored. Anything
/// else is an error naming its line.
Result<PlaFunction> parsePla(std::string_view text);

/// Why \a labels (the names of variables 1 to n) cannot be written as a ".ilb" line that parsePla reads back
/// as the same variables, naming the first label that cannot; fine when they can.
Status checkPlaLabels(const std::vector<std::string>& labels);

/// Result terms as a PLA: products as on-set cubes (".type f") after a DNF analysis, sums as off-set cubes
/// (".type r") after a KNF analysis; \a names label the inputs. Refuses names that checkPlaLabels refuses.
Result<std::string> writePla(
    const MapShape& shape, const VarNames& names, TGlueMethod method, const std::vector<TTerm>& terms);

} // namespace tessel
