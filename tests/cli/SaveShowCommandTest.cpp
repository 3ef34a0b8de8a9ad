// tessel-cli save and show: the map file written in both forms, and the map
// printed as a table.
#include "cli/CliRun.h"
#include "cli/CliSession.h"
#include "cli/MapTableText.h"
#include "storage/MapFile.h"
#include "storage/MapFileCases.h"
#include "storage/TempFolder.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

using Lines = std::vector<std::string>;

// Printed after a usage error, the kind that ends with status 2. Input that is well formed on the
// command line but refused for its content ends with status 1 and the error line alone, so those
// expectations leave the hint out.
const std::string kHint = "Run \"tessel-cli --help\" for the commands and options.\n";

// The file is judged twice: decodeMapFile reads back the variable count and the form, then a grid
// loads the same file and its cells are compared. A new TempFolder for each form keeps the file of
// the first pass from standing in for the second.
TEST(CliSave, WritesThePlainAndTheBitForm)
{
    for (bool bit : { false, true }) {
        SCOPED_TRACE(bit ? "bit form" : "plain form");
        TempFolder folder;
        std::vector<std::string> args
            = { "save", "--vars", "3", "--ones", "1,2", "--zeros", "4", "--dc", "7", "-o", folder.path("out.tsm") };
        if (bit)
            args.push_back("--bit");
        const CliRun run(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");

        const auto image = decodeMapFile(folder.read("out.tsm"));
        ASSERT_TRUE(image.ok()) << image.error();
        EXPECT_EQ(image->variableCount, 3);
        EXPECT_EQ(image->bitForm, bit);
        // Loading it back gives the same cells.
        TestMap loaded(4);
        // The grid was made for 4 variables and the file holds 3, so the load has to work on a map
        // of another size.
        ASSERT_TRUE(loaded.grid.LoadFromFile(folder.path("out.tsm")));
        // Neither form keeps an empty cell apart from "0".
        const std::vector<std::string> expected = { "0", "1", "1", "0", "0", "0", "0", "*" };
        // Sets 0, 3, 5 and 6 are in none of the lists given to save, yet they read "0" just as set
        // 4 does, which was named in --zeros.
        for (int m = 0; m < 8; ++m)
            EXPECT_EQ(loaded.grid.CellOfSet(m), expected[m]) << "set " << m;
    }
}

// Input has to be judged before the target is opened for writing. The file holds "old" beforehand,
// so a save that truncated it first and failed afterwards would show here.
TEST(CliSave, RefusedInputLeavesAnExistingFileAlone)
{
    TempFolder folder;
    folder.write("out.tsm", "old");
    const CliRun run({ "save", "--vars", "2", "--ones", "x", "-o", folder.path("out.tsm") });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "error: Invalid symbol in string.\n");
    EXPECT_EQ(folder.read("out.tsm"), "old");

    // Positions count from 1: "X1 ^" has four characters, so the operand missing after "^" is
    // reported at position 5.
    const CliRun badExpression({ "save", "--vars", "2", "--expr", "X1 ^", "-o", folder.path("out.tsm") });
    EXPECT_EQ(badExpression.status, 1);
    EXPECT_EQ(badExpression.err, "error: --expr: expected a variable, a constant or '(' at position 5\n");
    EXPECT_EQ(folder.read("out.tsm"), "old");
}

// An empty file name counts as no file name. Both forms are usage errors, so the status is 2 and
// the hint follows.
TEST(CliSave, NeedsAnOutputFile)
{
    for (const std::vector<std::string>& args :
        { std::vector<std::string> { "save", "--vars", "2" }, { "save", "--vars", "2", "-o", "" } }) {
        const CliRun run(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "error: no map file to write (-o FILE.tsm)\n" + kHint);
    }
}

// The folder "missing" is never created, so the file cannot be opened. Only the start of the
// message and the file name are pinned; the words between them may vary.
TEST(CliSave, UnwritableTargetIsReported)
{
    TempFolder folder;
    const CliRun run({ "save", "--vars", "2", "-o", folder.path("missing/out.tsm") });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("error: ", 0), 0U) << run.err;
    EXPECT_NE(run.err.find("out.tsm"), std::string::npos) << run.err;
}

// Rows and columns run in the order 00 01 11 10, so neighbours differ in one variable. The set
// number reads X1 as 8, X2 as 4, X3 as 2 and X4 as 1: row 10, column 11 is set 11. Sets 11, 12 and
// 14 are in no list and print as ".", apart from a given "0".
TEST(CliShow, PrintsTheMapWithItsLabels)
{
    const CliRun run({ "show", "--vars", "4", "--ones", "0,2,5,7,8,10,13,15", "--zeros", "1,3,4,6", "--dc", "9" });
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(linesOf(run.out),
        (Lines {
            R"(X1 X2 \ X3 X4 | 00 01 11 10)",
            R"(--------------+------------)",
            R"(           00 |  1  0  0  1)",
            R"(           01 |  0  1  1  0)",
            R"(           11 |  .  1  1  .)",
            R"(           10 |  1  *  .  1)",
        }));
    EXPECT_EQ(run.err, "");
}

// A map file with cell bytes the format does not define loaded without a word: show printed a "3", save wrote
// it back, and only analyze said "Invalid data in cell.", naming neither the file nor the cell. An unknown
// format byte passed unremarked.
TEST(CliShow, UndefinedBytesOfAMapFileAreNamedWithTheFileAndTheSet_BUG)
{
    TempFolder folder;
    // 2 variables, cells in file order: set 0, set 2, set 1, set 3.
    const std::string file = folder.path("odd.tsm");
    struct Case {
        std::string_view name;
        std::string bytes;
        std::string warnings; ///< after "warning: Map file "<file>": "
    };
    std::string oddFormat = headerFor(2, 0) + bytesOf({ 1, 0, 0, 1 });
    // Byte 4 of the header is the format number. The cells behind it are all defined values, so
    // this warning is the only one due.
    oddFormat[4] = 9;
    // In SeveralNamesTheLowestSet the bytes 1, 255, 7, 2 belong to sets 0, 2, 1 and 3. The 255
    // comes first in the file, but the warning names set 1 with its 7, because the lowest set
    // number counts and not the file order. The 2 is a defined value, which leaves two undefined
    // cells.
    const Case cases[] = {
        { "OneUndefinedCell", headerFor(2, 0) + bytesOf({ 1, 0, 3, 0 }),
            "set 1 holds the byte 3, which the map file format does not define; the cell reads \"3\".\n" },
        { "SeveralNamesTheLowestSet", headerFor(2, 0) + bytesOf({ 1, 255, 7, 2 }),
            "set 1 holds the byte 7, which the map file format does not define; the cell reads \"7\" (2 such "
            "cells in all).\n" },
        { "UnknownFormatNumber", oddFormat, "the format number 9 is unknown; the file is read as format 1.\n" },
        { "UnknownBodyForm", headerFor(2, 5) + bytesOf({ 0x80, 0x00 }),
            "the body form 5 is unknown; the body is read in the bit form.\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("odd.tsm", c.bytes);
        std::string expected;
        // Puts the prefix with the file name before every line of the text. Each line must end in
        // a newline: without one, find gives npos, adding 1 wraps to 0 and the loop would never
        // advance.
        for (std::size_t at = 0; at < c.warnings.size();) {
            const std::size_t end = c.warnings.find('\n', at) + 1;
            expected += "warning: Map file \"" + file + "\": " + c.warnings.substr(at, end - at);
            at = end;
        }
        // Both commands must give the same warnings and still succeed. The save goes to copy.tsm,
        // so odd.tsm keeps its bytes.
        for (const std::string command : { "show", "save" }) {
            SCOPED_TRACE(command);
            std::vector<std::string> args { command, file };
            if (command == "save")
                args.insert(args.end(), { "-o", folder.path("copy.tsm") });
            const CliRun run(args);
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.err, expected);
        }
    }
    // The warning changes nothing else: the undefined byte still reads as its number, and analyze refuses it.
    folder.write("odd.tsm", headerFor(2, 0) + bytesOf({ 1, 0, 3, 0 }));
    // The labels of a 2-variable map hold no 3, so the digit can only come from the cell.
    EXPECT_NE(CliRun({ "show", file }).out.find('3'), std::string::npos);
    const CliRun analyze({ "analyze", file });
    EXPECT_EQ(analyze.status, 1);
    EXPECT_NE(analyze.err.find("error: Invalid data in cell.\n"), std::string::npos);
}

// One variable selects the row and two select the column. A*|C is true for A = 1 and C = 0, which
// is sets 4 and 6, so row 1 has "1" under 00 and 10. The expression uses the upper-cased names,
// and cells it does not cover stay empty instead of becoming "0".
TEST(CliShow, OddVariableCountsPutTheExtraVariableOnTheColumns)
{
    const CliRun run({ "show", "--vars", "3", "--names", "a,b,c", "--dnf", "A*|C" });
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(linesOf(run.out),
        (Lines {
            R"(A \ B C | 00 01 11 10)",
            R"(--------+------------)",
            R"(      0 |  .  .  .  .)",
            R"(      1 |  1  .  .  1)",
        }));
}

TEST(MapTableText, WidensColumnsForLongCellsAndNamesAndHidesControlCharacters)
{
    TestMap map(2);
    map.grid.SetVarName(1, "ДЛИННОЕ");
    map.grid.SetCell(1, 1, "10");
    map.grid.SetCell(2, 2, "\x1b[2J");
    EXPECT_EQ(linesOf(mapTableText(map.grid)),
        (Lines {
            R"(ДЛИННОЕ \ X2 |  0    1)",
            R"(-------------+--------)",
            R"(           0 | 10    .)",
            R"(           1 |  . ?[2J)",
        }));
}

} // namespace
} // namespace tessel::testing
