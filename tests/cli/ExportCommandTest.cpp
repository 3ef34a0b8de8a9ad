// tessel-cli export: the file of each format as the grid exports the same
// analysis, the options that choose the analysis, the unit and the comment,
// the warnings of renamed variables, and the usage errors found before any
// map is read.
#include "cli/CliRun.h"
#include "storage/TempFolder.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

// Standard error of a run that analyses its map and has nothing to warn about. Tests compare the
// whole stream with it, so an extra message fails them, and any warnings about names are expected
// after this line.
const std::string kComplete = "information: Analyze Complete.\n";
// Lists each of the eight sets of three variables once: 1, 3 and 5 are "1", 7 is a don't-care, the
// rest "0". expectedExport() builds the same cells by hand, so a change here has to be made there
// too.
const std::vector<std::string> kMap = { "--vars", "3", "--ones", "1,3,5", "--zeros", "0,2,4,6", "--dc", "7" };

// Joins the parts in a fixed order: command, the test's own options, the map, then the output. A
// test passes only what it varies, and must not pass --vars, a set list or -o a second time.
std::vector<std::string> exportArgs(std::vector<std::string> options, const std::string& output)
{
    std::vector<std::string> args = { "export" };
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), kMap.begin(), kMap.end());
    args.insert(args.end(), { "-o", output });
    return args;
}

/// What the grid exports of the same map after the same analysis.
std::string expectedExport(
    TGlueMethod method, bool exact, const ExportOptions& options, const std::vector<std::string>& names = {})
{
    // fill("0") has to come first, since it writes every cell; set() then overwrites 1, 3, 5 and
    // 7, which leaves "0" on 0, 2, 4 and 6 as in kMap.
    TestMap map(3);
    map.fill("0").set({ 1, 3, 5 }, "1").set({ 7 }, "*");
    // Variables are numbered from 1 and the list from 0, so names[0] goes to variable 1. An empty
    // list leaves the default names.
    for (std::size_t i = 0; i < names.size(); ++i)
        map.grid.SetVarName(static_cast<int>(i) + 1, names[i]);
    // The exact flag is set before analyze() and the code is exported after it, so that the text
    // reflects this analysis.
    map.grid.ExactMinimum = exact;
    map.analyze(method);
    const Result<ExportedCode> code = map.grid.ExportCode(options);
    // EXPECT is used because ASSERT can only stand in a function that returns void. A failed
    // export is reported here and gives an empty string, so the caller's comparison still runs.
    EXPECT_TRUE(code);
    return code ? code->text : std::string();
}

TEST(ExportCommand, WritesTheFormatAskedForAsTheGridExportsIt)
{
    TempFolder folder;
    // method, exact and expected say by hand what the options should come to. What a row leaves
    // out is expected at its default: the name "f", the system notation, the DNF method and no
    // exact minimum. The Verilog row, for example, gives only --format and expects all four.
    const struct {
        std::string_view name;
        std::vector<std::string> options;
        TGlueMethod method;
        bool exact;
        ExportOptions expected;
    } cases[] = {
        { "Verilog", { "--format", "verilog" }, gmDNF, false, { ExportFormat::Verilog, "f", FormulaNotation::System } },
        { "VhdlKnfExact", { "--format", "vhdl", "--method", "knf", "--exact" }, gmKNF, true,
            { ExportFormat::Vhdl, "f", FormulaNotation::System } },
        { "CNamedWithItsComment", { "--format", "c", "--name", "parity3", "--notation", "logic" }, gmDNF, false,
            { ExportFormat::C, "parity3", FormulaNotation::Logic } },
        { "Latex", { "--format", "latex", "--name", "g" }, gmDNF, false,
            { ExportFormat::Latex, "g", FormulaNotation::System } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a file of its own, and all of them end in .out, so the format can only
        // come from --format and not from the extension.
        const std::string output = folder.path(std::string(c.name) + ".out");
        const CliRun run(exportArgs(c.options, output));
        // A failed run ends the whole test, not just this case: the comparisons below would say
        // nothing useful about a file that was not written.
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, kComplete);
        EXPECT_EQ(folder.read(std::string(c.name) + ".out"), expectedExport(c.method, c.exact, c.expected));
    }
}

TEST(ExportCommand, SaysWhichVariablesItRenamed)
{
    TempFolder folder;
    // Each name meets a different rule. A hyphen cannot stand in an identifier, so A-B becomes
    // A_B. VHDL ignores letter case, so Y would be the same name as the output y, and IN is a VHDL
    // keyword; both get the suffix _2.
    const CliRun run(exportArgs({ "--format", "vhdl", "--names", "a-b,y,in" }, folder.path("f.vhd")));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
        kComplete
            + "warning: variable 1 \"A-B\" is written A_B in the VHDL file\n"
              "warning: variable 2 \"Y\" is written Y_2 in the VHDL file\n"
              "warning: variable 3 \"IN\" is written IN_2 in the VHDL file\n");
    // The names are passed in capitals because expectedExport() hands them straight to the grid,
    // while the command line turned "a-b" into "A-B".
    EXPECT_EQ(folder.read("f.vhd"),
        expectedExport(gmDNF, false, { ExportFormat::Vhdl, "f", FormulaNotation::System }, { "A-B", "Y", "IN" }));
    // Verilog tells its names apart by letter case and has no keyword "IN": one name is renamed.
    const CliRun verilog(exportArgs({ "--format", "verilog", "--names", "a-b,y,in" }, folder.path("f.v")));
    EXPECT_EQ(verilog.err, kComplete + "warning: variable 1 \"A-B\" is written A_B in the Verilog file\n");
}

TEST(ExportCommand, UsageErrorsComeBeforeTheMapIsRead)
{
    TempFolder folder;
    // This file is never created. If a command read its map before checking its options, the error
    // would be about the file and not the one listed.
    const std::string missing = folder.path("missing.tsm");
    const std::string out = folder.path("f.v");
    // Rows give a case name, the arguments and the message expected. "Entity" is refused in mixed
    // case because VHDL keywords ignore letter case, and "y" because the exported code already
    // uses that name for its output.
    expectUsageErrors({
        { "NoFormat", { "export", missing, "-o", out }, "no format given (--format verilog, vhdl, c or latex)" },
        { "UnknownFormat", { "export", "--format", "systemverilog", missing, "-o", out },
            "--format takes verilog, vhdl, c or latex, not \"systemverilog\"" },
        { "NoOutput", { "export", "--format", "c", missing }, "no file given (-o FILE)" },
        { "BadName", { "export", "--format", "verilog", "--name", "4bit", missing, "-o", out },
            "--name \"4bit\" cannot name the Verilog module: it does not start with a letter" },
        { "KeywordName", { "export", "--format", "vhdl", "--name", "Entity", missing, "-o", out },
            "--name \"Entity\" cannot name the VHDL entity: it is a keyword of VHDL" },
        { "TheOutputsName", { "export", "--format", "verilog", "--name", "y", missing, "-o", out },
            "--name \"y\" cannot name the Verilog module: it is the name of the output y" },
        { "BadNotation", { "export", "--format", "c", "--notation", "ascii", missing, "-o", out },
            "--notation takes one of system, overbar, prime, logic, c, verilog, vhdl, latex, not \"ascii\"" },
        { "BadMethod", { "export", "--format", "c", "--method", "cnf", missing, "-o", out },
            "--method takes dnf or knf, not \"cnf\"" },
        { "NameTwice", { "export", "--format", "c", "--name", "f", "--name", "g", missing, "-o", out },
            "export: option --name is given more than once" },
    });
    // Most rows name an output file, so an empty folder shows that the refusal came before the
    // output was opened.
    EXPECT_EQ(folder.fileCount(), 0);
}

TEST(ExportCommand, RefusedMapsAndUnwritableFilesExitWithOne)
{
    TempFolder folder;
    // The option itself is well formed; it is the "x" in its list that cannot be read. That counts
    // as bad input, with status 1, and not as a usage error, with status 2.
    const CliRun badList({ "export", "--format", "c", "--vars", "3", "--ones", "1,x", "-o", folder.path("f.h") });
    EXPECT_EQ(badList.status, 1);
    // The folder in this path does not exist, so the map is analysed and only the writing fails.
    // The message is searched for, not compared whole, because other text may stand around it.
    const std::string lost = folder.path("no-such-folder/f.h");
    const CliRun unwritable(exportArgs({ "--format", "c" }, lost));
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("error: Cannot write file \"" + lost + "\""), std::string::npos) << unwritable.err;
    EXPECT_EQ(folder.fileCount(), 0);
}

TEST(ExportCommand, TheUsageTextShowsItsOptions)
{
    const std::string usage = cliUsage();
    // The syntax line is matched from its indent to its line end, so adding, removing or
    // reordering an option of export means changing this string as well.
    EXPECT_NE(usage.find("  tessel-cli export [--format verilog|vhdl|c|latex] [-o FILE] [--exact] [--method dnf|knf] "
                         "[--name F] [--notation NAME] [--names N1,N2,...] (FILE.tsm | --vars N | --pla FILE.pla | "
                         "--random SPEC)\n"),
        std::string::npos)
        << usage;
    EXPECT_NE(usage.find("      --name F            the name of the module, entity or function (default f); one the "
                         "language cannot take\n                          is refused\n"),
        std::string::npos)
        << usage;
}

} // namespace
} // namespace tessel::testing
