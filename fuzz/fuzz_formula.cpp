// Fuzz target of the formulas: the first byte picks the variable count, the
// formula form and one of a few name sets; the rest is the formula. It is
// checked, then filled into an empty map. A crash, a sanitizer report or a
// broken invariant (a trap) is a finding.
#include "input/FormulaParser.h"
#include "map/Utf8Text.h"
#include "grid/TesselGrid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace tessel;

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

const std::array<std::array<const char*, 8>, 3> kNameSets = {{
    {"X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8"},
    {"A", "AB", "ABC", "B", "BA", "C", "|D", "E|"},
    {"ЖА", "Ω", "ÄB", "Q_1", "ДДДДДДДДДД", "Z", "Y", "X"},
}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int variables = 2 + data[0] % 7;
    const std::uint8_t formulaType = (data[0] >> 3) & 1;
    const auto& names = kNameSets[(data[0] >> 4) % kNameSets.size()];
    const std::string_view formula(reinterpret_cast<const char*>(data + 1), size - 1);

    TTesselGrid grid;
    for (int i = 1; i <= 8; ++i)
        grid.SetVarName(i, names[i - 1]);
    grid.SetVariableCount(variables);
    grid.FormulaType = formulaType;

    const int position = grid.ValidateFormulaString(formula);
    require(position >= 0 && position <= utf8Length(formula) + 1);

    grid.AnalyzeFormulaString(formula);
    const std::string mark = formulaType == 0 ? "1" : "0";
    bool anyMarked = false;
    for (int m = 0; m < (1 << variables); ++m) {
        const std::string& value = grid.CellOfSet(m);
        require(value.empty() || value == mark);
        anyMarked = anyMarked || !value.empty();
    }
    // Text that fails the check writes nothing; a valid non-empty formula marks at least one cell.
    if (position != 0)
        require(!anyMarked);
    else if (!formula.empty())
        require(anyMarked);
    return 0;
}
