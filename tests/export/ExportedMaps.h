// Builders of what an export writes: a map analysed by the grid, as the
// command line and the window export it.
#pragma once

#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessel::testing {

/// The analysis of a map of the cells \a cells (by set number) and the first names \a names with \a method.
inline ExportedFunction analysedFunction(
    const std::vector<std::string>& cells, const std::vector<std::string>& names, TGlueMethod method)
{
    int variables = 2;
    while ((1 << variables) < static_cast<int>(cells.size()))
        ++variables;
    TestMap map(variables);
    for (std::size_t i = 0; i < names.size(); ++i)
        map.grid.SetVarName(static_cast<int>(i) + 1, names[i]);
    for (std::size_t m = 0; m < cells.size(); ++m)
        map.grid.SetCellOfSet(static_cast<int>(m), cells[m]);
    map.analyze(method);
    const Result<ExportedFunction> function = map.grid.ExportedResult();
    EXPECT_TRUE(function.ok()) << (function ? "" : function.error());
    return function ? *function : ExportedFunction {};
}

/// The cells of a map of \a variables variables: "1" on \a ones, "*" on \a dontCares, "0" elsewhere.
inline std::vector<std::string> cellsOf(
    int variables, const std::vector<int>& ones, const std::vector<int>& dontCares = {})
{
    std::vector<std::string> cells(static_cast<std::size_t>(1 << variables), "0");
    for (int m : ones)
        cells[static_cast<std::size_t>(m)] = "1";
    for (int m : dontCares)
        cells[static_cast<std::size_t>(m)] = "*";
    return cells;
}

} // namespace tessel::testing
