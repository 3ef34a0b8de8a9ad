// Fuzz target of the formulas: the first byte picks the variable count, the
// formula form and one of a few name sets; the rest is the formula. It is
// checked, then filled into an empty map, and every cell must hold what an
// evaluation of the formula written here, straight from its definition,
// says: the parser and the fill are not asked what the formula means.
#include "FuzzCheck.h"
#include "grid/TesselGrid.h"
#include "map/Utf8Text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tessel;
using fuzz::require;

const std::array<std::array<const char*, 8>, 3> kNameSets = { {
    { "X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8" },
    { "A", "AB", "ABC", "B", "BA", "C", "|D", "E|" },
    { "ЖА", "Ω", "ÄB", "Q_1", "ДДДДДДДДДД", "Z", "Y", "X" },
} };

std::vector<std::string> splitAt(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t pos = 0; pos <= text.size(); ++pos) {
        if (pos == text.size() || text[pos] == separator) {
            parts.emplace_back(text.substr(start, pos - start));
            start = pos + 1;
        }
    }
    return parts;
}

/// The formula's meaning: its terms, each a map from variable number to the value that the term's region
/// demands of it (the last literal of a variable counts). A DNF term is true where every literal holds; a
/// KNF sum is false where every literal fails, so there a plain literal demands 0.
struct Meaning {
    std::vector<std::map<int, int>> regions;
};

/// The variable a literal names (1 to n) after upper-casing a to z and dropping one "|"; 0 for none.
int variableOf(std::string literal, const std::array<const char*, 8>& names, int n, bool& inverted)
{
    for (char& c : literal)
        c = asciiUpper(c);
    inverted = !literal.empty() && literal.front() == '|';
    if (inverted)
        literal.erase(0, 1);
    for (int i = 1; i <= n; ++i) {
        if (!literal.empty() && literal == names[static_cast<std::size_t>(i - 1)])
            return i;
    }
    return 0;
}

/// Nothing when some literal names no variable (the check must then refuse the formula).
std::optional<Meaning> meaningOf(std::string_view formula, const std::array<const char*, 8>& names, int n, bool knf)
{
    Meaning meaning;
    const std::string text = removeBlanks(formula);
    if (formula.empty())
        return meaning;
    for (const std::string& term : splitAt(text, knf ? '*' : '+')) {
        std::map<int, int> region;
        for (const std::string& literal : splitAt(term, knf ? '+' : '*')) {
            bool inverted = false;
            const int variable = variableOf(literal, names, n, inverted);
            if (variable == 0)
                return std::nullopt;
            region[variable] = (inverted == knf) ? 1 : 0;
        }
        meaning.regions.push_back(region);
    }
    return meaning;
}

/// True when set number \a m lies in a region: variable i is digit i of m's n digits, from the left.
bool inRegion(const std::map<int, int>& region, int m, int n)
{
    for (const auto& [variable, value] : region) {
        if (((m >> (n - variable)) & 1) != value)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int variables = 2 + data[0] % 7;
    const bool knf = ((data[0] >> 3) & 1) != 0;
    const auto& names = kNameSets[(data[0] >> 4) % kNameSets.size()];
    const std::string_view formula(reinterpret_cast<const char*>(data + 1), size - 1);

    TTesselGrid grid;
    for (int i = 1; i <= 8; ++i)
        grid.SetVarName(i, names[i - 1]);
    grid.SetVariableCount(variables);
    grid.FormulaType = knf ? 1 : 0;

    const int position = grid.ValidateFormulaString(formula);
    require(position >= 0 && position <= utf8Length(formula) + 1);
    const std::optional<Meaning> meaning = meaningOf(formula, names, variables, knf);
    require((position == 0) == meaning.has_value());

    grid.AnalyzeFormulaString(formula);
    const std::string mark = knf ? "0" : "1";
    for (int m = 0; m < (1 << variables); ++m) {
        bool marked = false;
        if (meaning) {
            for (const auto& region : meaning->regions)
                marked = marked || inRegion(region, m, variables);
        }
        require(grid.CellOfSet(m) == (marked ? mark : ""));
    }
    return 0;
}
