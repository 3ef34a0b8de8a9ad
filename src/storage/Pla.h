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
};

/// Reads ".i", ".o 1", ".ilb", ".ob", ".type f|fd|fr|fdr|r", ".p", cubes of "0", "1" and "-" with one
/// output character, ".e", comments and blank lines. Anything else is an error naming its line.
Result<PlaFunction> parsePla(std::string_view text);

/// Result terms as a PLA: products as on-set cubes (".type f") after a DNF analysis, sums as off-set cubes
/// (".type r") after a KNF analysis; \a names label the inputs.
std::string writePla(const MapShape& shape, const VarNames& names, TGlueMethod method,
                     const std::vector<TTerm>& terms);

} // namespace tessel
