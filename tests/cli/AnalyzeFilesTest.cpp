// Analyses of map files with tessel-cli: the worked examples written by
// SaveToFile in both forms, the shipped samples (each exactly as SaveToFile
// writes it), and one run of the built program.
//
// TESSEL_REGENERATE_FILES=1 writes the samples into the source tree instead of comparing.
#include "cli/CliRun.h"
#include "storage/TempFolder.h"
#include "support/FileBytes.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The samples are read from the source tree, not from a build folder, so a regenerating run
// changes the shipped files themselves.
const fs::path kSamples = fs::path(TESSEL_SOURCE_DIR) / "samples";

// A map given by its cells, with the exact result lines expected for each method, in their order.
// The name also becomes part of a test name, so it must be unique and made of letters, digits or
// underscores.
struct Example {
    std::string_view name;
    int variables;
    // Numbers of variable sets with X1 as the highest bit: among four variables, 5 is 0101, so X2
    // and X4 are 1.
    std::vector<int> ones;
    std::vector<int> dontCares; ///< every other cell holds "0"
    Lines dnf;
    Lines knf;
};

std::vector<int> allSets(int n)
{
    std::vector<int> sets;
    // For n = 4 this gives 0 to 15.
    for (int m = 0; m < (1 << n); ++m)
        sets.push_back(m);
    return sets;
}

// In TwoDiagonals the sets 5, 7, 13 and 15 share X2 = X4 = 1 and give "X2*X4"; 0, 2, 8 and 10 have
// both at 0 and give "|X2*|X4". In WithDontCares the term "|X1*X4" covers 1, 3, 5 and 7, where 5
// is a don't-care. kShippedSamples refers to these entries by index, so new ones belong at the
// end.
const std::vector<Example> kExamples = {
    { "TwoDiagonals", 4, { 0, 2, 5, 7, 8, 10, 13, 15 }, {}, { R"(Term (1)="X2*X4")", R"(Term (2)="|X2*|X4")" },
        { R"(Term (1)="X2+|X4")", R"(Term (2)="|X2+X4")" } },
    { "WithDontCares", 4, { 1, 3, 7, 11, 15 }, { 0, 2, 5 }, { R"(Term (1)="X3*X4")", R"(Term (2)="|X1*X4")" },
        { R"(Term (1)="X4")", R"(Term (2)="|X1+X3")" } },
    { "FirstRow", 4, { 0, 1, 2, 3 }, {}, { R"(Term (1)="|X1*|X2")" }, { R"(Term (1)="|X1")", R"(Term (2)="|X2")" } },
    { "AllOnes", 4, allSets(4), {}, { R"(Term (1)="")" }, {} },
    { "TwoVariablesXor", 2, { 1, 2 }, {}, { R"(Term (1)="X1*|X2")", R"(Term (2)="|X1*X2")" },
        { R"(Term (1)="X1+X2")", R"(Term (2)="|X1+|X2")" } },
    { "EightVariablesAllOnes", 8, allSets(8), {},
        { R"(Term (1)="X2*X6")", R"(Term (2)="|X2*X6")", R"(Term (3)="X2*|X6")", R"(Term (4)="|X2*|X6")" }, {} },
};

void fillExample(TestMap& map, const Example& e)
{
    // The zeros go in first because the lists name only the other cells. A set in both lists would
    // end up as "*", as the don't-cares are written last.
    map.fill("0");
    for (int m : e.ones)
        map.grid.SetCellOfSet(m, "1");
    for (int m : e.dontCares)
        map.grid.SetCellOfSet(m, "*");
}

class WorkedExampleFile : public ::testing::TestWithParam<Example> { };

TEST_P(WorkedExampleFile, GivesTheResultLinesOfBothMethodsFromEitherForm)
{
    const Example& e = GetParam();
    TempFolder folder;
    // Both rounds write the same file name, so the second analysis reads the bit form in place of
    // the plain one.
    for (bool bitSave : { false, true }) {
        SCOPED_TRACE(bitSave ? "bit form" : "plain form");
        TestMap map(e.variables);
        fillExample(map, e);
        map.grid.BitSave = bitSave;
        const std::string file = folder.path("example.tsm");
        // Without a saved file the analyses below would mean nothing, so a failure ends the test
        // here.
        ASSERT_TRUE(map.grid.SaveToFile(file));
        const CliRun dnf({ "analyze", "--method", "dnf", file });
        EXPECT_EQ(dnf.status, 0) << dnf.err;
        EXPECT_EQ(linesOf(dnf.out), e.dnf);
        const CliRun knf({ "analyze", "--method", "knf", file });
        EXPECT_EQ(knf.status, 0) << knf.err;
        EXPECT_EQ(linesOf(knf.out), e.knf);
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, WorkedExampleFile, ::testing::ValuesIn(kExamples),
    [](const auto& info) { return std::string(info.param.name); });

struct Sample {
    std::string_view file;
    std::size_t example; ///< index in kExamples
    bool bitSave;
};

// The indexes stand for TwoDiagonals, WithDontCares and EightVariablesAllOnes; reordering
// kExamples would pair the files with other maps.
const Sample kShippedSamples[] = {
    { "diagonals.tsm", 0, false },
    { "dontcares.tsm", 1, true },
    { "all-ones-8.tsm", 5, true },
};

TEST(CliSamples, AreWhatSaveToFileWrites)
{
    TempFolder folder;
    for (const Sample& s : kShippedSamples) {
        SCOPED_TRACE(std::string(s.file));
        const Example& e = kExamples[s.example];
        TestMap map(e.variables);
        fillExample(map, e);
        map.grid.BitSave = s.bitSave;
        // When regenerating, the sample itself is the target, so the comparison below reads one
        // file twice and passes; in a normal run the fresh copy goes to the temporary folder.
        const std::string target = regenerating() ? (kSamples / s.file).string() : folder.path(std::string(s.file));
        ASSERT_TRUE(map.grid.SaveToFile(target));
        EXPECT_EQ(readBytes(kSamples / s.file), readBytes(target));
    }
}

TEST(CliSamples, AnalyseToTheirWorkedExamples)
{
    for (const Sample& s : kShippedSamples) {
        SCOPED_TRACE(std::string(s.file));
        const Example& e = kExamples[s.example];
        const std::string file = (kSamples / s.file).string();
        // Without a method the program must give the DNF lines. The second call also covers the
        // "--method=knf" spelling, while the worked examples pass the value as a separate
        // argument.
        EXPECT_EQ(linesOf(CliRun({ "analyze", file }).out), e.dnf);
        EXPECT_EQ(linesOf(CliRun({ "analyze", "--method=knf", file }).out), e.knf);
    }
}

TEST(CliProgram, AnalysesASampleAndReportsAMissingFile)
{
    TempFolder folder;
    const CliRun sample = runProgram("analyze '" + (kSamples / "diagonals.tsm").string() + "'", folder);
    EXPECT_EQ(sample.status, 0);
    // The result lines belong on standard output and the messages on standard error, so that the
    // output can be piped on its own.
    EXPECT_EQ(sample.out, "Term (1)=\"X2*X4\"\nTerm (2)=\"|X2*|X4\"\n");
    EXPECT_EQ(sample.err, "information: Analyze Complete.\n");

    const CliRun missing = runProgram("analyze '" + folder.path("missing.tsm") + "'", folder);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "error: Map file \"" + folder.path("missing.tsm") + "\" does not exist.\n");

    // A call without arguments ends with 2, distinct from the 1 of a file that cannot be read.
    EXPECT_EQ(runProgram("", folder).status, 2);
}

// Under a file-size limit the program was killed by SIGXFSZ in the middle of a save.
TEST(CliProgram, AFileSizeLimitGivesAnErrorNamingTheFile_BUG)
{
    TempFolder folder;
    // The target exists beforehand, so that the last check can tell whether a failed save leaves
    // the old content whole.
    folder.write("kept.tsm", "old bytes");
    const std::string report = folder.path("report.txt");
    // The limit holds for every file the limited shell writes, not for a pipe: the messages and the exit
    // status leave through one.
    const std::string command = "(ulimit -f 0; '" TESSEL_CLI_PATH "' save --vars 4 -o '" + folder.path("kept.tsm")
        + "' 2>&1; echo \"status $?\") | cat >'" + report + "'";
    // A signal ignored here would be ignored by the program too, which must ignore it by itself.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_DFL);
    // The status returned here is that of cat, the last command of the pipe; the program's own
    // status reaches the test through the echoed line in the report.
    EXPECT_EQ(std::system(command.c_str()), 0);
    // The signal's handling belongs to the whole test process, so it is put back before the
    // checks.
    std::signal(SIGXFSZ, savedHandler);
    // "status 1" shows that the program ended by itself: for a process killed by a signal the
    // shell reports 128 plus the signal's number.
    EXPECT_EQ(readBytes(report),
        "error: Cannot write file \"" + folder.path("kept.tsm") + "\": " + std::strerror(EFBIG) + ".\nstatus 1\n");
    EXPECT_EQ(folder.read("kept.tsm"), "old bytes");
}

} // namespace
} // namespace tessel::testing
