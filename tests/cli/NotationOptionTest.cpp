// --notation on the command line: the formula analyze --formula prints in each
// notation, the picture's formula, and the usage errors, found before any map
// is read.
#include "cli/Cli.h"
#include "cli/CliRun.h"
#include "picture/MapPicture.h"
#include "picture/SvgPicture.h"
#include "storage/TempFolder.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

// A map of three variables with "1" on 0, 1, 2, 5, 6, 7 and "0" on 3 and 4: three products, or two sums.
const std::vector<std::string> kMap = { "--vars", "3", "--names", "A,B,C", "--ones", "0,1,2,5,6,7", "--zeros", "3,4" };

// Puts the map after the test's own arguments, so each command sees the same cells and names. The
// vector is taken by value and returned, which leaves kMap unchanged.
std::vector<std::string> withMap(std::vector<std::string> args)
{
    args.insert(args.end(), kMap.begin(), kMap.end());
    return args;
}

TEST(NotationOption, AnalyzePrintsTheFormulaInTheNotationAskedFor)
{
    const struct {
        std::string_view notation;
        std::string dnf;
        std::string knf;
    } cases[] = {
        { "system", "A*B+|B*C+|A*|C", "|A+B+C*A+|B+|C" },
        { "overbar", "AB + B\u0305C + A\u0305C\u0305", "(A\u0305 + B + C)(A + B\u0305 + C\u0305)" },
        { "prime", "AB + B'C + A'C'", "(A' + B + C)(A + B' + C')" },
        { "logic", "A ∧ B ∨ ¬B ∧ C ∨ ¬A ∧ ¬C", "(¬A ∨ B ∨ C) ∧ (A ∨ ¬B ∨ ¬C)" },
        { "c", "A && B || !B && C || !A && !C", "(!A || B || C) && (A || !B || !C)" },
        { "verilog", "A & B | ~B & C | ~A & ~C", "(~A | B | C) & (A | ~B | ~C)" },
        { "vhdl", "(A and B) or (not B and C) or (not A and not C)", "(not A or B or C) and (A or not B or not C)" },
        { "latex", "AB + \\overline{B}C + \\overline{A}\\overline{C}",
            "(\\overline{A} + B + C)(A + \\overline{B} + \\overline{C})" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.notation));
        // Without --method the command gives the sum of products; the second run asks for knf and
        // gets the product of sums from the same map.
        const CliRun dnf(withMap({ "analyze", "--formula", "--notation", std::string(c.notation) }));
        EXPECT_EQ(dnf.status, 0) << dnf.err;
        EXPECT_EQ(dnf.out, c.dnf + "\n");
        EXPECT_EQ(dnf.err, "information: Analyze Complete.\n");
        const CliRun knf(withMap({ "analyze", "--method", "knf", "--formula", "--notation", std::string(c.notation) }));
        EXPECT_EQ(knf.out, c.knf + "\n");
    }
    // The system notation is the formula that --formula prints without a notation.
    const CliRun plain(withMap({ "analyze", "--formula" }));
    // Relies on the system row being the first of the table.
    EXPECT_EQ(plain.out, cases[0].dnf + "\n");
}

TEST(NotationOption, UsageErrorsComeBeforeTheMapIsRead)
{
    TempFolder folder;
    const std::string missing = folder.path("missing.tsm");
    // The map file does not exist, so these messages can only appear if the options are checked
    // first. Notation names must be in lower case, a repeated option is refused even with the same
    // value, and analyze takes a notation only together with --formula.
    expectUsageErrors({
        { "UnknownName", { "analyze", "--formula", "--notation", "ascii", missing },
            "--notation takes one of system, overbar, prime, logic, c, verilog, vhdl, latex, not \"ascii\"" },
        { "NamesInLowerCaseOnly", { "picture", "--notation", "VHDL", missing, "-o", folder.path("m.svg") },
            "--notation takes one of system, overbar, prime, logic, c, verilog, vhdl, latex, not \"VHDL\"" },
        { "ResultLinesHaveNoNotation", { "analyze", "--notation", "c", missing }, "--notation goes with --formula" },
        { "GivenTwice", { "analyze", "--formula", "--notation", "c", "--notation", "c", missing },
            "analyze: option --notation is given more than once" },
        { "NotAnOptionOfShow", { "show", "--notation", "c", missing }, "show: unknown option \"--notation\"" },
    });
    // The picture row names an output file, and it must not have been created.
    EXPECT_EQ(folder.fileCount(), 0);
}

TEST(NotationOption, ThePictureWritesItsFormulaInTheNotation)
{
    TempFolder folder;
    const CliRun run(withMap({ "picture", "--notation", "logic", "-o", folder.path("map.svg") }));
    ASSERT_EQ(run.status, 0) << run.err;
    TestMap map(3);
    map.grid.SetVarName(1, "A");
    map.grid.SetVarName(2, "B");
    map.grid.SetVarName(3, "C");
    // The two lists name all eight sets between them, so no fill() is needed. Names, cells and
    // notation are all in place before the analysis and the picture, as they would be after the
    // command line is read.
    map.set({ 0, 1, 2, 5, 6, 7 }, "1").set({ 3, 4 }, "0");
    map.grid.Notation = FormulaNotation::Logic;
    map.analyze(gmDNF);
    EXPECT_EQ(folder.read("map.svg"), svgPictureText(map.grid.Picture(true)));
    // Looks for the sign of the logic notation itself. The comparison above would also hold if the
    // grid and the command both ignored the notation.
    EXPECT_NE(folder.read("map.svg").find(" ∨ "), std::string::npos);
}

TEST(NotationOption, TheUsageTextShowsItWhereItIsTaken)
{
    const std::string usage = cliUsage();
    for (const std::string_view command : { "analyze", "picture", "export" }) {
        // The bracket after the command's name picks out its syntax line, where the options are
        // listed, and not some other mention of the command.
        const std::size_t start = usage.find("tessel-cli " + std::string(command) + " [");
        ASSERT_NE(start, std::string::npos) << command;
        // Cutting the text at the line end keeps the search inside this command's line; otherwise
        // the option of a later command could satisfy it.
        const std::size_t end = usage.find('\n', start);
        EXPECT_NE(usage.substr(start, end - start).find("[--notation NAME]"), std::string::npos) << command;
    }
    EXPECT_NE(usage.find("      --notation NAME     with --formula: the notation of the formula, one of system (the\n"),
        std::string::npos)
        << usage;
}

} // namespace
} // namespace tessel::testing
