// Fuzz target of the exact analysis: the input fills a map of 2 to 8
// variables with "1", "0", "*" and empty cells, and the exact minimum is
// searched for a sum and for a product. Checked here without the engine's own
// result check: the chosen cubes cover every target cell and no cell but
// target and "*" cells, their count and literals are what the search says,
// and a proven minimum costs no more than the map rule (fewer terms, or as
// many with no more literals).
#include "FuzzCheck.h"
#include "engine/exact/ExactMinimum.h"
#include "grid/TesselGrid.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace tessel;
using fuzz::require;

const char* const kValues[] = { "1", "0", "*", "" };

/// True when set number \a m lies in \a cube: the bits outside its free ones equal its fixed ones.
bool inCube(const Cube& cube, int m)
{
    return ((static_cast<unsigned>(m) & ~static_cast<unsigned>(cube.freeMask)) & 0xFFU) == cube.fixedValue;
}

void checkExact(TTesselGrid& grid, const std::vector<std::string>& cells, TGlueMethod method)
{
    grid.GlueMethod = method;
    const GlueInput input
        = GlueInput::fromCells(grid.Shape(), method, [&cells](int m) -> std::string_view { return cells[m]; });
    const ExactResult exact = exactMinimum(input);
    const std::string target = method == gmDNF ? "1" : "0";
    const int n = grid.VariableCount();
    int literals = 0;
    for (const Cube& cube : exact.terms) {
        require((cube.fixedValue & cube.freeMask) == 0 && cube.fixedValue < (1U << n) && cube.freeMask < (1U << n));
        literals += n - __builtin_popcount(cube.freeMask);
    }
    require(literals == exact.literals);
    for (int m = 0; m < (1 << n); ++m) {
        bool covered = false;
        for (const Cube& cube : exact.terms)
            covered = covered || inCube(cube, m);
        const std::string& value = cells[static_cast<std::size_t>(m)];
        if (value == target)
            require(covered);
        else if (value != "*")
            require(!covered);
    }

    // The same search through the map object, beside the map rule on the same map.
    grid.ExactMinimum = true;
    require(grid.Test().has_value());
    const AnalysisSummary& summary = grid.Summary();
    require(summary.checked && summary.terms == static_cast<int>(exact.terms.size()) && summary.literals == literals);
    if (summary.proven) {
        require(summary.terms < summary.mapRuleTerms
            || (summary.terms == summary.mapRuleTerms && summary.literals <= summary.mapRuleLiterals));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int n = 2 + data[0] % 7;
    std::vector<std::string> cells;
    for (int m = 0; m < (1 << n); ++m) {
        const std::size_t byte = 1 + static_cast<std::size_t>(m) / 4;
        const int value = byte < size ? (data[byte] >> (2 * (m % 4))) & 3 : 3;
        cells.emplace_back(kValues[value]);
    }
    TTesselGrid grid;
    for (int i = 1; i <= 8; ++i)
        grid.SetVarName(i, defaultVariableName(i));
    grid.SetVariableCount(n);
    for (int m = 0; m < (1 << n); ++m)
        grid.SetCellOfSet(m, cells[static_cast<std::size_t>(m)]);
    checkExact(grid, cells, gmDNF);
    checkExact(grid, cells, gmKNF);
    return 0;
}
