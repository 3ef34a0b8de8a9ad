// Builders for test maps: a grid with fake ports attached and cells given by set number.
#pragma once

#include "grid/TesselGrid.h"
#include "support/FakePorts.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace tessel::testing {

/// A map grid with recording ports and the default names X1 to X8.
struct TestMap {
    FakeMessages messages;
    FakeResultList results;
    FakeProgress progress;
    TTesselGrid grid;

    explicit TestMap(int variableCount = 4)
    {
        grid.Messages = &messages;
        grid.ListBox = &results;
        grid.Progress = &progress;
        for (int i = 1; i <= 8; ++i)
            grid.SetVarName(i, "X" + std::to_string(i));
        grid.SetVariableCount(variableCount);
    }
    TestMap(const TestMap&) = delete;
    TestMap& operator=(const TestMap&) = delete;

    /// Writes \a value into the cells of the given set numbers.
    TestMap& set(std::initializer_list<int> sets, const std::string& value)
    {
        for (int m : sets)
            grid.SetCellOfSet(m, value);
        return *this;
    }
    /// Writes \a value into every data cell.
    TestMap& fill(const std::string& value)
    {
        for (int m = 0; m < grid.Shape().cellCount(); ++m)
            grid.SetCellOfSet(m, value);
        return *this;
    }
    /// Runs an analysis with \a method and returns the result lines.
    std::vector<std::string> analyze(TGlueMethod method)
    {
        results.clear();
        grid.GlueMethod = method;
        grid.Test();
        return results.lines;
    }
};

} // namespace tessel::testing
