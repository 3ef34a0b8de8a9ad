// tessel-cli's exact analysis, its list of all minimum covers, and PLA files read and written.
#include "CliRun.h"
#include "storage/Pla.h"
#include "storage/TempFolder.h"
#include "support/FifoWatchdog.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

using Lines = std::vector<std::string>;

TEST(CliExact, EightVariablesAllOnesIsOneTermAndTheMapRuleIsNamed)
{
    // A function that is 1 everywhere needs one term without literals, which prints as an empty
    // string. The map rule's own result is dearer, 4 terms and 8 literals, and the message has to
    // show both.
    const CliRun run({ "analyze", "--exact", "--vars", "8", "--ones", "0-255" });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(linesOf(run.out), Lines { R"(Term (1)="")" });
    EXPECT_NE(run.err.find("information: exact analysis: 1 terms, 0 literals; the map rule gives 4 terms, 8 literals"),
        std::string::npos)
        << run.err;
    // The search finished, so the result must not be marked as unproven.
    EXPECT_EQ(run.err.find("not proven"), std::string::npos);
}

TEST(CliExact, AllPrintsEveryMinimumCoverUpToTheLimit)
{
    // The six ones form a ring in which each set has two neighbours: 0, 1, 5, 7, 6, 2 and back to
    // 0. Six pairs can be made, and three alternate pairs cover the ring, which works in exactly
    // two ways: {0,1}, {5,7}, {2,6} or {6,7}, {0,2}, {1,5}.
    const std::vector<std::string> ring { "analyze", "--exact", "--all", "--vars", "3", "--ones", "0,1,2,5,6,7" };
    const CliRun all(ring);
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(linesOf(all.out),
        (Lines { "Cover (1)", R"(Term (1)="|X1*|X2")", R"(Term (2)="X1*X3")", R"(Term (3)="X2*|X3")", "", "Cover (2)",
            R"(Term (1)="X1*X2")", R"(Term (2)="|X1*|X3")", R"(Term (3)="|X2*X3")" }));
    // Both covers fit within the default limit, so there is nothing left to announce.
    EXPECT_EQ(all.err.find("more minimum covers"), std::string::npos);

    std::vector<std::string> limited = ring;
    // Position 3 is just behind "analyze --exact --all", so the limit stands before --vars and no
    // option is separated from its value.
    limited.insert(limited.begin() + 3, { "--limit", "1" });
    const CliRun one(limited);
    EXPECT_EQ(one.status, 0);
    // One heading and three terms. The blank line separates covers and does not follow the last
    // one, so a single cover has none.
    EXPECT_EQ(linesOf(one.out).size(), 4U);
    EXPECT_NE(one.err.find("there are more minimum covers than the 1 shown"), std::string::npos);
}

// Holds no error text: the test using it checks the status and the silent standard output, not the
// wording.
struct UsageCase {
    std::string_view name;
    std::vector<std::string> args;
};

TEST(CliExact, MisplacedOptionsAreUsageErrors)
{
    // The rules behind the cases: --limit needs --all with a number from 1 up, --all needs --exact
    // and does not go with --formula, and save takes --method only together with --pla, which in
    // turn excludes --bit.
    const UsageCase cases[] = {
        { "AllWithoutExact", { "analyze", "--all", "--vars", "2" } },
        { "LimitWithoutAll", { "analyze", "--exact", "--limit", "3", "--vars", "2" } },
        { "LimitZero", { "analyze", "--exact", "--all", "--limit", "0", "--vars", "2" } },
        { "LimitText", { "analyze", "--exact", "--all", "--limit", "x", "--vars", "2" } },
        { "AllWithFormula", { "analyze", "--exact", "--all", "--formula", "--vars", "2" } },
        { "SaveMethodWithoutPla", { "save", "--method", "knf", "--vars", "2", "-o", "x.tsm" } },
        { "SavePlaWithBit", { "save", "--pla", "--bit", "--vars", "2", "-o", "x.pla" } },
    };
    for (const auto& c : cases) {
        const CliRun run(c.args);
        EXPECT_EQ(run.status, 2) << c.name << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << c.name;
    }
}

TEST(CliPla, AnalyzeReadsAPlaWithItsLabels)
{
    TempFolder folder;
    // Set 0 is named twice, as a one by "-0-0" and as a don't-care by "0000". The result does not
    // depend on which counts, since |B*|D covers set 0 either way. The labels appear in upper
    // case.
    folder.write("f.pla", ".i 4\n.o 1\n.ilb a b c d\n.ob f\n.type fd\n-1-1 1\n-0-0 1\n0000 -\n.e\n");
    const CliRun run({ "analyze", "--pla", folder.path("f.pla") });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(linesOf(run.out), (Lines { R"(Term (1)="B*D")", R"(Term (2)="|B*|D")" }));
}

TEST(CliPla, ABadLineIsAnErrorWithItsNumber)
{
    TempFolder folder;
    folder.write("bad.pla", ".i 2\n.o 1\n.frobnicate\n");
    const CliRun bad({ "analyze", "--pla", folder.path("bad.pla") });
    EXPECT_EQ(bad.status, 1);
    // Searched for from the file name on, because the full message begins with the temporary
    // folder's path.
    EXPECT_NE(bad.err.find("bad.pla: line 3: unknown directive \".frobnicate\""), std::string::npos) << bad.err;
    const CliRun missing({ "analyze", "--pla", folder.path("none.pla") });
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none.pla"), std::string::npos);
}

TEST(CliPla, SavedResultsReadBackAsTheSameFunction)
{
    TempFolder folder;
    // Both methods are tried because a minimum for dnf covers ones and one for knf covers zeros,
    // so each may settle the don't-care cells differently.
    for (const char* method : { "dnf", "knf" }) {
        const std::string out = folder.path(std::string("r-") + method + ".pla");
        // The three lists name each of the 16 sets exactly once: 5 ones, 8 zeros and 3
        // don't-cares.
        const CliRun save({ "save", "--pla", "--exact", "--method", method, "--vars", "4", "--ones", "1,3,7,11,15",
            "--zeros", "4,6,8-10,12-14", "--dc", "0,2,5", "-o", out });
        // Without a saved file the analysis that reads it back would fail as well and hide the
        // real cause.
        ASSERT_EQ(save.status, 0) << save.err;
        // Outside the don't-care cells 0, 2 and 5 the written function is the one analysed.
        const CliRun again({ "analyze", "--exact", "--method", method, "--pla", out });
        const CliRun direct({ "analyze", "--exact", "--method", method, "--vars", "4", "--ones", "1,3,7,11,15",
            "--zeros", "4,6,8-10,12-14", "--dc", "0,2,5" });
        // Compares the printed terms as text, so their order must survive the round trip, not just
        // the function.
        EXPECT_EQ(again.out, direct.out) << method;
    }
}

// The file's labels name the variables unless --names gives others; then the formula options read those.
TEST(CliPla, NamesGivenOnTheCommandLineWinOverTheFileLabels)
{
    TempFolder folder;
    folder.write("f.pla", ".i 2\n.o 1\n.ilb p q\n00 1\n.e\n");
    const std::string pla = folder.path("f.pla");
    struct Case {
        std::string_view name;
        std::vector<std::string> args;
        Lines out;
    };
    // The file gives a one at set 0 only. "U*V" adds set 3, which makes two terms. "|U+V" is 0 at
    // set 2, which is 0 already, so the zeros stay 1, 2 and 3 and give the sums |V and |U. In the
    // last case only the first name is replaced, and the formula has to use the file's label Q for
    // the second.
    const Case cases[] = {
        { "ResultLines", { "analyze", "--pla", pla, "--names", "u,v" }, { R"(Term (1)="|U*|V")" } },
        { "Dnf", { "analyze", "--pla", pla, "--names", "u,v", "--dnf", "U*V" },
            { R"(Term (1)="|U*|V")", R"(Term (2)="U*V")" } },
        { "Knf", { "analyze", "--method", "knf", "--pla", pla, "--names", "u,v", "--knf", "|U+V" },
            { R"(Term (1)="|V")", R"(Term (2)="|U")" } },
        { "FirstNameOnly", { "analyze", "--pla", pla, "--names", "u", "--dnf", "U*Q" },
            { R"(Term (1)="|U*|Q")", R"(Term (2)="U*Q")" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(linesOf(run.out), c.out);
    }
}

// A FIFO blocked the program for ever; a device was read until memory ran out.
TEST(CliPla, OnlyARegularFileIsRead_BUG)
{
    TempFolder folder;
    FifoWatchdog fifo(folder.path("fifo.pla"));
    ASSERT_TRUE(fifo.created());
    const CliRun run({ "analyze", "--pla", folder.path("fifo.pla") });
    EXPECT_FALSE(fifo.fired()) << "the reader waited on the FIFO";
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "error: Cannot open file \"" + folder.path("fifo.pla") + "\": not a regular file.\n");

    // A folder is refused with the same message and status as the FIFO, so one check of the file
    // type serves both.
    const CliRun folderRun({ "analyze", "--pla", folder.folder().string() });
    EXPECT_EQ(folderRun.status, 1);
    EXPECT_EQ(folderRun.err, "error: Cannot open file \"" + folder.folder().string() + "\": not a regular file.\n");
}

TEST(CliPla, AFileLargerThanAnyPlaIsRefusedUnread_BUG)
{
    TempFolder folder;
    const std::string head = ".i 2\n.o 1\n11 1\n.e\n";
    // The file is one byte over the limit, the smallest size that is refused. The padding is a
    // comment after a complete PLA, so the contents alone would give no reason to refuse it.
    folder.write("huge.pla", head + std::string(kMaxPlaFileSize + 1 - head.size(), '#'));
    const CliRun run({ "analyze", "--pla", folder.path("huge.pla") });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "error: Cannot open file \"" + folder.path("huge.pla") + "\": too large (more than "
            + std::to_string(kMaxPlaFileSize) + " bytes).\n");
    EXPECT_EQ(run.out, "");
}

TEST(CliPla, AWrongCubeCountIsAWarningOnly)
{
    TempFolder folder;
    // The announced count is far larger than the single cube that follows; it is compared with
    // what was read and does not decide how much is read.
    folder.write("p.pla", ".i 2\n.o 1\n.p 1000000\n11 1\n.e\n");
    const CliRun run({ "analyze", "--pla", folder.path("p.pla") });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(linesOf(run.out), Lines { R"(Term (1)="X1*X2")" });
    // The warning belongs to reading and stands before the line that reports the finished
    // analysis.
    EXPECT_EQ(run.err,
        "warning: " + folder.path("p.pla")
            + ": line 3: \".p\" announces 1000000 cubes; the file holds 1\ninformation: Analyze Complete.\n");
}

// save --pla wrote names that broke its ".ilb" line, and the file was refused when read back.
TEST(CliPla, SaveRefusesNamesALabelLineCannotCarryAndWritesNothing_BUG)
{
    TempFolder folder;
    // Names are quoted in upper case, as they would be written, and labels count from 1. A blank
    // inside a name survives the splitting at commas, so "a b,c" has the two names "A B" and "C".
    const std::pair<std::string, std::string> cases[] = {
        { "a b,c", "label 1 (\"A B\") holds a blank, which a \".ilb\" line cannot carry" },
        { "a,c#", "label 2 (\"C#\") holds \"#\", which starts a comment in a PLA file" },
    };
    for (const auto& [names, error] : cases) {
        SCOPED_TRACE(names);
        const std::string out = folder.path("r.pla");
        const CliRun save({ "save", "--pla", "--vars", "2", "--ones", "1", "--names", names, "-o", out });
        // The command line itself is valid, and it is the PLA format that cannot hold these names,
        // hence status 1 and no pointer to --help.
        EXPECT_EQ(save.status, 1);
        EXPECT_EQ(save.err, "error: \"" + out + "\" is not written: " + error + "\n");
        // The folder must stay empty, so neither the target nor a half-written file may be left
        // behind.
        EXPECT_EQ(folder.fileCount(), 0);
    }
}

} // namespace
} // namespace tessel::testing
