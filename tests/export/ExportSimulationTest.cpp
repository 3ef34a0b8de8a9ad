// The exports compiled and run by the tools of their languages: seeded random
// maps of 2 to 8 variables, both forms, the constants and names that must be
// renamed, each written as Verilog (Icarus Verilog), VHDL (GHDL) and C (the
// system's compiler), all maps of a language in one build with one generated
// test bench that prints the output for every input. Every cell holding "1"
// or "0" must come out as that value, and a "*" cell as 0 or 1. A missing tool
// skips its test and names the tool.
#include "export/CodeExport.h"
#include "export/ExportedMaps.h"
#include "storage/TempFolder.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace tessel::testing {
namespace {

struct SimulatedMap {
    std::vector<std::string> cells; ///< by set number
    ExportedFunction function;
    std::string unit; ///< f0, f1, ...: one unit per map, side by side in one build

    int variables() const { return function.result.variableCount; }
};

std::vector<SimulatedMap> simulatedMaps()
{
    struct Plan {
        int variables;
        TGlueMethod method;
        std::vector<std::string> names;
    };
    const Plan plans[] = {
        { 2, gmDNF, {} },
        { 3, gmKNF, {} },
        { 4, gmDNF, { "in", "Y", "A-B", "1x" } }, // a keyword of VHDL, the output in VHDL, two bad spellings
        // Keywords, the name of another map's unit, and the guard of its own header.
        { 5, gmKNF, { "AND", "wire", "int", "f0", "TESSEL_F3_EXPORT_H" } },
        { 6, gmDNF, {} },
        { 7, gmKNF, {} },
        { 8, gmDNF, {} },
        { 8, gmKNF, {} },
    };
    std::mt19937 random(8051);
    std::vector<SimulatedMap> maps;
    for (const Plan& plan : plans) {
        std::vector<std::string> cells;
        for (int m = 0; m < (1 << plan.variables); ++m)
            cells.push_back(std::string(1, "10*"[random() % 3]));
        maps.push_back({ cells, {}, {} });
        maps.back().function = analysedFunction(cells, plan.names, plan.method);
    }
    // The constants: no term, and the term of no literal.
    maps.push_back({ cellsOf(3, {}, { 2 }), analysedFunction(cellsOf(3, {}, { 2 }), {}, gmDNF), {} });
    maps.push_back({ cellsOf(2, { 0, 1, 2, 3 }), analysedFunction(cellsOf(2, { 0, 1, 2, 3 }), {}, gmKNF), {} });
    maps.push_back({ cellsOf(2, {}), analysedFunction(cellsOf(2, {}), {}, gmKNF), {} });
    for (std::size_t k = 0; k < maps.size(); ++k)
        maps[k].unit = "f" + std::to_string(k);
    return maps;
}

bool installed(const std::string& tool)
{
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

/// Runs \a command in \a folder and returns what it printed; the test fails, with that, when it fails.
std::string run(const std::string& command, const TempFolder& folder)
{
    const std::string output = folder.path("output.txt");
    const int status
        = std::system(("cd '" + folder.folder().string() + "' && " + command + " >'" + output + "' 2>&1").c_str());
    const std::string printed = readBytes(output);
    EXPECT_EQ(status, 0) << command << "\n" << printed;
    return printed;
}

/// Saves each map's export as \a extension files in \a folder and returns their names.
std::vector<std::string> saveExports(
    const std::vector<SimulatedMap>& maps, ExportFormat format, const std::string& extension, const TempFolder& folder)
{
    std::vector<std::string> files;
    for (const SimulatedMap& map : maps) {
        files.push_back(map.unit + extension);
        const Result<ExportedCode> saved
            = saveExport(folder.path(files.back()), map.function, { format, map.unit, FormulaNotation::Overbar });
        EXPECT_TRUE(saved) << (saved ? "" : saved.error());
    }
    return files;
}

std::string joined(const std::vector<std::string>& files)
{
    std::string text;
    for (const std::string& file : files)
        text += " '" + file + "'";
    return text;
}

/// The inputs of one map in port order, variable 1 (the highest bit of the set number) first: "x0[2], x0[1],
/// x0[0]" for \a signal x0 of 3 variables, written by \a bit.
template <typename Bit> std::string inputs(int variables, Bit bit)
{
    std::string text;
    for (int i = variables - 1; i >= 0; --i)
        text += bit(i) + (i > 0 ? ", " : "");
    return text;
}

/// Checks lines "k m v" (map k, set number m, output v) against the maps: every cell printed once, a "1" or "0"
/// cell as its value, a "*" cell as 0 or 1. A failure names each map's first wrong cell and how many are wrong.
void checkOutputs(const std::string& printed, const std::vector<SimulatedMap>& maps)
{
    std::vector<std::vector<int>> seen(maps.size());
    for (std::size_t k = 0; k < maps.size(); ++k)
        seen[k].assign(maps[k].cells.size(), 0);
    std::vector<std::string> wrong(maps.size());
    std::vector<int> wrongCount(maps.size(), 0);
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::size_t k = 0;
        std::size_t m = 0;
        std::string value;
        if (!(fields >> k >> m >> value) || k >= maps.size() || m >= maps[k].cells.size())
            continue; // a line of the tool's own
        if (value.size() == 3 && value.front() == '\'') // VHDL's std_logic'image: '1'
            value = value.substr(1, 1);
        ++seen[k][m];
        const std::string& cell = maps[k].cells[m];
        const bool right = cell == "*" ? value == "0" || value == "1" : value == cell;
        if (!right && wrongCount[k]++ == 0)
            wrong[k] = "set " + std::to_string(m) + " holds \"" + cell + "\", the output is " + value;
    }
    for (std::size_t k = 0; k < maps.size(); ++k) {
        SCOPED_TRACE("map " + std::to_string(k) + ", " + maps[k].unit);
        EXPECT_EQ(wrongCount[k], 0) << "first: " << wrong[k];
        EXPECT_EQ(std::count(seen[k].begin(), seen[k].end(), 1), static_cast<long>(seen[k].size()));
    }
}

TEST(ExportSimulation, VerilogModulesComputeTheMapInIcarusVerilog)
{
    for (const std::string tool : { "iverilog", "vvp" }) {
        if (!installed(tool))
            GTEST_SKIP() << tool << " is not installed (apt-get install iverilog)";
    }
    TempFolder folder;
    const std::vector<SimulatedMap> maps = simulatedMaps();
    std::vector<std::string> files = saveExports(maps, ExportFormat::Verilog, ".v", folder);
    std::string bench = "`timescale 1ns/1ns\nmodule tb;\n    integer m;\n";
    std::string steps;
    for (std::size_t k = 0; k < maps.size(); ++k) {
        const int n = maps[k].variables();
        const std::string x = "x" + std::to_string(k);
        const std::string y = "y" + std::to_string(k);
        bench += "    reg [" + std::to_string(n - 1) + ":0] " + x + ";\n    wire " + y + ";\n";
        bench += "    " + maps[k].unit + " u" + std::to_string(k) + " ("
            + inputs(n, [&](int i) { return x + "[" + std::to_string(i) + "]"; }) + ", " + y + ");\n";
        steps += "        for (m = 0; m < " + std::to_string(1 << n) + "; m = m + 1) begin\n            " + x
            + " = m;\n            #1 $display(\"" + std::to_string(k) + " %0d %b\", m, " + y + ");\n        end\n";
    }
    bench += "    initial begin\n" + steps + "        $finish;\n    end\nendmodule\n";
    folder.write("tb.v", bench);
    files.push_back("tb.v");
    run("iverilog -g2005 -Wall -o sim.vvp" + joined(files), folder);
    checkOutputs(run("vvp -n sim.vvp", folder), maps);
}

TEST(ExportSimulation, VhdlEntitiesComputeTheMapInGhdl)
{
    if (!installed("ghdl"))
        GTEST_SKIP() << "ghdl is not installed (apt-get install ghdl)";
    TempFolder folder;
    const std::vector<SimulatedMap> maps = simulatedMaps();
    std::vector<std::string> files = saveExports(maps, ExportFormat::Vhdl, ".vhd", folder);
    // The entities are VHDL-93 too: analysed so in a library of their own.
    std::filesystem::create_directory(folder.path("work93"));
    run("ghdl -a --std=93 --workdir=work93" + joined(files), folder);

    std::string signals;
    std::string instances;
    std::string steps;
    for (std::size_t k = 0; k < maps.size(); ++k) {
        const int n = maps[k].variables();
        const std::string x = "x" + std::to_string(k);
        const std::string y = "y" + std::to_string(k);
        signals += "    signal " + x + " : std_logic_vector(" + std::to_string(n - 1) + " downto 0);\n    signal " + y
            + " : std_logic;\n";
        instances += "    u" + std::to_string(k) + " : entity work." + maps[k].unit + " port map ("
            + inputs(n, [&](int i) { return x + "(" + std::to_string(i) + ")"; }) + ", " + y + ");\n";
        steps += "        for m in 0 to " + std::to_string((1 << n) - 1) + " loop\n            " + x
            + " <= std_logic_vector(to_unsigned(m, " + std::to_string(n) + "));\n            wait for 1 ns;\n"
            + "            write(l, string'(\"" + std::to_string(k)
            + " \") & integer'image(m) & \" \" & std_logic'image(" + y
            + "));\n            writeline(output, l);\n        end loop;\n";
    }
    folder.write("tb.vhd",
        "library ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;\nuse std.textio.all;\n\n"
        "entity tb is\nend entity tb;\n\narchitecture sim of tb is\n"
            + signals + "begin\n" + instances + "    process\n        variable l : line;\n    begin\n" + steps
            + "        wait;\n    end process;\nend architecture sim;\n");
    files.push_back("tb.vhd");
    std::filesystem::create_directory(folder.path("work"));
    run("ghdl -a --std=08 --workdir=work" + joined(files) + " && ghdl -e --std=08 --workdir=work tb", folder);
    checkOutputs(run("ghdl -r --std=08 --workdir=work tb", folder), maps);
}

TEST(ExportSimulation, CHeadersComputeTheMapInTheSystemsCompiler)
{
    if (!installed("cc"))
        GTEST_SKIP() << "cc is not installed (apt-get install gcc)";
    TempFolder folder;
    const std::vector<SimulatedMap> maps = simulatedMaps();
    const std::vector<std::string> files = saveExports(maps, ExportFormat::C, ".h", folder);
    // Every header in one program: their guards and functions must not clash.
    std::string program = "#include <stdio.h>\n";
    for (const std::string& file : files)
        program += "#include \"" + file + "\"\n";
    program += "\nint main(void)\n{\n";
    for (std::size_t k = 0; k < maps.size(); ++k) {
        const int n = maps[k].variables();
        program += "    for (int m = 0; m < " + std::to_string(1 << n) + "; ++m)\n        printf(\"" + std::to_string(k)
            + " %d %d\\n\", m, (int)" + maps[k].unit + "("
            + inputs(n, [](int i) { return "(m >> " + std::to_string(i) + ") & 1"; }) + "));\n";
    }
    program += "    return 0;\n}\n";
    folder.write("main.c", program);
    run("cc -std=c99 -Wall -Wextra -Werror -pedantic -o sim main.c", folder);
    checkOutputs(run("./sim", folder), maps);
}

} // namespace
} // namespace tessel::testing
