// Fuzz target of the truth table: the input sets the table's variable and
// function counts (valid or not), edits cells and names, and fills a map of
// any size from it. The map must receive exactly the writes that the rows'
// variable digits name, worked out here from the Gray code itself, and a
// table whose variable columns were left alone must name every cell of a map
// of its own size once.
#include "FuzzCheck.h"
#include "grid/TesselGrid.h"
#include "grid/TruthTableFill.h"
#include "input/TruthTable.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

using namespace tessel;
using fuzz::require;

const char* const kTexts[] = { "0", "1", "*", "", "10", "x", "01", "\xD0\x96" };

/// The row or column (from 1) of the map whose Gray-code label reads \a digits; nothing when none does.
std::optional<int> lineOfLabel(const std::string& digits, int width)
{
    if (static_cast<int>(digits.size()) != width || digits.find_first_not_of("01") != std::string::npos)
        return std::nullopt;
    const unsigned gray = width == 0 ? 0U : static_cast<unsigned>(std::stoul(digits, nullptr, 2));
    unsigned index = gray; // the inverse of g = i ^ (i >> 1)
    for (unsigned shift = gray >> 1; shift != 0; shift >>= 1)
        index ^= shift;
    return static_cast<int>(index) + 1;
}

/// The cells the table writes into a map of \a n variables, by (column, row), the later write winning.
std::map<std::pair<int, int>, std::string> expectedWrites(const TTruthTable& table, int n)
{
    std::map<std::pair<int, int>, std::string> writes;
    const int rowDigits = n / 2;
    const int colDigits = n - n / 2;
    for (int k = 1; k < table.RowCount(); ++k) {
        std::string code;
        for (int c = 0; c < table.VariableCount(); ++c)
            code += table.Cells(c, k);
        const std::string rowPart = code.substr(0, static_cast<std::size_t>(rowDigits));
        const std::string colPart = code.size() >= static_cast<std::size_t>(colDigits)
            ? code.substr(code.size() - static_cast<std::size_t>(colDigits))
            : code;
        const auto row = lineOfLabel(rowPart, rowDigits);
        const auto col = lineOfLabel(colPart, colDigits);
        if (row && col)
            writes[{ *col, *row }] = table.Cells(table.VariableCount(), k);
    }
    return writes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    TTruthTable table;
    const int variables = input.ConsumeIntegralInRange(0, 8);
    const int functions = input.ConsumeIntegralInRange(0, 5);
    const bool variablesTaken = table.SetVariableCount(variables);
    require(variablesTaken == (variables >= 2 && variables <= 6));
    const bool functionsTaken = table.SetFunctionCount(functions);
    require(functionsTaken == (functions >= 1 && functions <= 4));
    const int n = table.VariableCount();
    require(table.RowCount() == (1 << n) + 1 && table.ColCount() == n + table.FunctionCount());
    for (int k = 1; k < table.RowCount(); ++k) {
        for (int c = 0; c < n; ++c)
            require(table.Cells(c, k) == (((k - 1) >> (n - 1 - c)) & 1 ? "1" : "0"));
        require(table.Cells(n, k).empty());
    }

    TTesselGrid grid;
    grid.SetVariableCount(input.ConsumeBool() ? n : input.ConsumeIntegralInRange(2, 8));
    bool digitsEdited = false;
    const int edits = input.ConsumeIntegralInRange(0, 40);
    for (int e = 0; e < edits; ++e) {
        const int col = input.ConsumeIntegralInRange(-1, table.ColCount());
        const int row = input.ConsumeIntegralInRange(-1, table.RowCount());
        const std::string text = input.ConsumeBool() ? std::string(kTexts[input.ConsumeIntegralInRange(0, 7)])
                                                     : input.ConsumeRandomLengthString(4);
        table.SetCell(col, row, text);
        digitsEdited = digitsEdited || (col >= 0 && col < n && row >= 1 && row < table.RowCount());
    }
    for (int m = 0; m < grid.Shape().cellCount(); ++m)
        grid.SetCellOfSet(m, "old");

    const auto expected = expectedWrites(table, grid.VariableCount());
    fillFromTruthTable(table, grid);
    for (int col = 1; col <= grid.DataColumns(); ++col) {
        for (int row = 1; row <= grid.DataRows(); ++row) {
            const auto write = expected.find({ col, row });
            require(grid.Cells(col, row) == (write == expected.end() ? "old" : write->second));
        }
    }
    // Untouched digits of a table as large as the map name every cell once: the map is the function column.
    if (!digitsEdited && grid.VariableCount() == n) {
        for (int m = 0; m < grid.Shape().cellCount(); ++m)
            require(grid.CellOfSet(m) == table.Cells(n, m + 1));
    }
    return 0;
}
