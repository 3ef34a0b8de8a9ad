// tessel-cli run in-process: help, usage errors, refused maps and the output
// of an analysis on each stream.
#include "cli/Cli.h"
#include "cli/CliPort.h"
#include "cli/CliRun.h"
#include "storage/MapFileCases.h"
#include "storage/TempFolder.h"
#include "support/FifoWatchdog.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

// Ends usage errors only, those with status 2; the messages for refused files, with status 1, come
// without it.
const std::string kHint = "Run \"tessel-cli --help\" for the commands and options.\n";
// Written to the error stream even on success, so that standard output holds nothing but results.
const std::string kComplete = "information: Analyze Complete.\n";

/// Map files of a test, written by SaveToFile or given as bytes.
class CliFiles {
public:
    /// The two-diagonals map: "1" in 0, 2, 5, 7, 8, 10, 13, 15 and "0" elsewhere.
    std::string diagonals()
    {
        // The fill has to come first, since it sets the whole map and would overwrite the ones.
        TestMap map(4);
        map.fill("0").set({ 0, 2, 5, 7, 8, 10, 13, 15 }, "1");
        return save(map, "diagonals.tsm");
    }
    // A failed save is reported as a test failure, yet the path is still returned and the test
    // goes on to fail at the run that reads it.
    std::string save(TestMap& map, const std::string& name)
    {
        EXPECT_TRUE(map.grid.SaveToFile(m_folder.path(name)));
        return m_folder.path(name);
    }
    // For files that saving a map would not produce, such as a wrong signature or a body cut
    // short. The content may hold zero bytes, as std::string carries its length.
    std::string bytes(const std::string& name, const std::string& content)
    {
        m_folder.write(name, content);
        return m_folder.path(name);
    }
    // Only builds the name and creates nothing, so it serves both for files that must be missing
    // and for output files whose absence is checked.
    std::string path(const std::string& name) const { return m_folder.path(name); }

private:
    TempFolder m_folder;
};

TEST(Cli, HelpGoesToStandardOutput)
{
    // Help wins wherever it stands: "analyze x.tsm -h" prints the usage and exits with 0 although
    // x.tsm was never created.
    for (const std::vector<std::string>& args :
        { std::vector<std::string> { "--help" }, { "-h" }, { "analyze", "--help" }, { "analyze", "x.tsm", "-h" } }) {
        SCOPED_TRACE(args.front());
        const CliRun run(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, cliUsage());
        EXPECT_EQ(run.err, "");
    }
    // The loop above compares the output with cliUsage() itself and would pass with whatever text
    // that returns, so one synopsis is pinned here word for word.
    EXPECT_NE(cliUsage().find("tessel-cli analyze [--method dnf|knf] [--names N1,N2,...] [--formula] [--notation NAME] "
                              "[--exact] [--all] [--limit N] (FILE.tsm | --vars N | --pla FILE.pla | --random SPEC)\n"),
        std::string::npos)
        << cliUsage();
}

TEST(Cli, VersionNamesTheProduct)
{
    const CliRun run({ "--version" });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string(TESSEL_PRODUCT_LABEL) + "\n");
}

TEST(Cli, UsageErrorsExitWithTwoBeforeAnythingIsLoaded)
{
    CliFiles files;
    const std::string map = files.diagonals();
    // Never created. Had a case using it reached the loading step, it would end with status 1 and
    // "does not exist" instead of the usage error.
    const std::string missing = files.path("missing.tsm");
    struct Case {
        std::string_view name;
        std::vector<std::string> args;
        std::string error;
    };
    // Errors found by the option parser carry the command's name in front ("analyze: unknown
    // option"); those found later, in the values, do not. Names are compared after they are put in
    // upper case, so "a,A" clashes as "A", and positions count from 1, which makes the gap in
    // "a,,c" name 2.
    const Case cases[] = {
        { "NoCommand", {}, "no command given" },
        { "UnknownCommand", { "minimize", map }, "unknown command \"minimize\"" },
        { "NoMap", { "analyze", "--formula" },
            "no map given (FILE.tsm or --vars N or --pla FILE.pla or --random SPEC)" },
        { "TwoMaps", { "analyze", map, missing }, "one map file only, not also \"" + missing + "\"" },
        { "EmptyFileName", { "analyze", "" }, "the map file name is empty" },
        { "UnknownOption", { "analyze", "--colour", "red", map }, "analyze: unknown option \"--colour\"" },
        { "MethodWithoutValue", { "analyze", map, "--method" }, "analyze: option --method needs a value (dnf|knf)" },
        { "FlagWithValue", { "analyze", "--formula=1", map }, "analyze: option --formula takes no value" },
        { "UnknownMethod", { "analyze", "--method", "sop", missing }, "--method takes dnf or knf, not \"sop\"" },
        { "EmptyName", { "analyze", "--names", "a,,c", missing }, "--names: variable name 2 is empty" },
        { "NineNames", { "analyze", "--names=a,b,c,d,e,f,g,h,i", map }, "--names: at most 8 variable names, not 9" },
        { "EqualNames", { "analyze", "--names", "a,A", map }, "--names: variables 1 and 2 would both be called \"A\"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "error: " + c.error + "\n" + kHint);
    }
}

// A repeated option kept only its last value: "--ones 1 --ones 2" silently lost set 1.
TEST(Cli, ARepeatedOptionIsAUsageErrorNamingIt_BUG)
{
    CliFiles files;
    const std::string map = files.diagonals();
    struct Case {
        std::vector<std::string> args;
        std::string_view option;
    };
    // "--names a" and "--names=b" are the same option in two spellings and count as a repetition.
    // The flag case shows that repeating is refused even where no value could be lost.
    const Case cases[] = {
        { { "analyze", "--vars", "3", "--ones", "1", "--ones", "2" }, "--ones" },
        { { "analyze", "--vars", "3", "--vars", "4" }, "--vars" },
        { { "show", "--names", "a", "--names=b", map }, "--names" },
        { { "save", map, "-o", files.path("a.tsm"), "-o", files.path("b.tsm") }, "-o" },
        { { "analyze", "--formula", "--formula", map }, "--formula" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const CliRun run(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // The command is the first argument of each case, and the parser's errors begin with it,
        // so the expected prefix is taken from there.
        EXPECT_EQ(run.err,
            "error: " + c.args.front() + ": option " + std::string(c.option) + " is given more than once\n" + kHint);
    }
    // The save case named two targets; the refusal has to come before the first of them is
    // written.
    EXPECT_FALSE(std::filesystem::exists(files.path("a.tsm")));
}

// Names holding ESC or BEL were printed raw, and a line break in --names split result lines.
TEST(Cli, NamesWithControlCharactersAreRefused_BUG)
{
    // The third name would otherwise print a line that looks like a genuine result, 'Term
    // (9)="X"', so a line break is refused along with ESC and BEL.
    for (const std::string names : { "a\x1b[2J,b", "a,b\x07", "a\nTerm (9)=\"X\"" }) {
        SCOPED_TRACE(names);
        const CliRun run({ "analyze", "--vars", "2", "--ones", "1", "--names", names });
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("holds a control character"), std::string::npos) << run.err;
        // The message about the bad name must not send the same characters to the terminal in its
        // turn.
        EXPECT_EQ(run.err.find_first_of("\x1b\x07"), std::string::npos) << run.err;
    }
}

// Whatever the command line or a file brings reaches the terminal with its control characters as "?".
TEST(Cli, ControlCharactersInShownTextsBecomeQuestionMarks_BUG)
{
    CliFiles files;
    const std::string missing = files.path("\x1b[2Jmissing.tsm");
    const std::string pla = files.bytes("bad.pla", ".i 2\n.\x1b]0;title\x07\n");
    struct Case {
        std::string_view name;
        std::vector<std::string> args;
        std::string err;
    };
    // The texts reach the error stream by different ways: a command name, an option name, a file
    // name and a line quoted from a file. The replacement has to hold for each of them.
    const Case cases[] = {
        { "UnknownCommand", { "\x1b[2J" }, "error: unknown command \"?[2J\"\n" + kHint },
        { "UnknownOption", { "analyze", "--\x07" }, "error: analyze: unknown option \"--?\"\n" + kHint },
        { "MissingFile", { "analyze", missing },
            "error: Map file \"" + files.path("?[2Jmissing.tsm") + "\" does not exist.\n" },
        { "PlaDirective", { "analyze", "--pla", pla },
            "error: " + pla + ": line 2: unknown directive \".?]0;title?\"\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run(c.args);
        // Only checked to be non-zero, because the first two cases are usage errors with status 2
        // and the last two are refused files with status 1.
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(run.err, c.err);
    }
}

// A folder, a FIFO or a device as the map file was said not to exist.
TEST(Cli, AMapFileThatIsNoRegularFileIsSaidToBeOne_BUG)
{
    TempFolder folder;
    // Opening a FIFO for reading normally waits until something opens it for writing, so a reader
    // that does not check the file type first would hang the test. The watchdog is there to tell
    // such a wait from a clean refusal.
    FifoWatchdog fifo(folder.path("fifo.tsm"));
    ASSERT_TRUE(fifo.created());
    for (const std::string& name : { folder.folder().string(), folder.path("fifo.tsm") }) {
        SCOPED_TRACE(name);
        const CliRun run({ "analyze", name });
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "error: Cannot open file \"" + name + "\": not a regular file.\n");
    }
    // Asked after both runs: the refusal must come from looking at the file type and not from a
    // reader that the watchdog had to release.
    EXPECT_FALSE(fifo.fired());
}

TEST(Cli, RefusedMapsExitWithOneAndSayWhy_BUG)
{
    CliFiles files;
    TestMap seven(4);
    seven.fill("0").set({ 6 }, "7"); // a plain-form file keeps the 7, which no analysis accepts
    const std::string badCell = files.save(seven, "seven.tsm");
    struct Case {
        std::string_view name;
        std::string file;
        std::string err;
    };
    // Each file is broken in one way only, so that a single check can refuse it. The wrong
    // signature differs from the right one just in its letter case. The short body gives 1 of 4
    // bytes, as 16 cells at two bits each take 4. The nine-variable file has a body of full
    // length, 512 cells in 128 bytes, which leaves the variable count as the only fault. The bad
    // cell passes loading with a warning and is refused by the analysis, hence two messages in
    // that order.
    const Case cases[] = {
        { "MissingFile", files.path("missing.tsm"),
            "error: Map file \"" + files.path("missing.tsm") + "\" does not exist.\n" },
        { "WrongSignature", files.bytes("wrong.tsm", "tsm " + headerFor(2, 0).substr(4) + bytesOf({ 1, 0, 0, 1 })),
            "error: File type mistmatch. \"" + files.path("wrong.tsm")
                + "\": the file does not begin with the signature \"TSM \".\n" },
        { "ShortBody", files.bytes("short.tsm", headerFor(4, 1) + bytesOf({ 0xFF })),
            "error: File type mistmatch. \"" + files.path("short.tsm")
                + "\": the body ends after 1 of the 4 bytes that the header announces.\n" },
        { "NineVariables", files.bytes("nine.tsm", headerFor(9, 1) + std::string(128, '\0')),
            "information: Invalid number of variables. \"" + files.path("nine.tsm")
                + "\": the header names 9 variables; a map has 2 to 8.\n" },
        { "BadCell", badCell,
            "warning: Map file \"" + badCell
                + "\": set 6 holds the byte 7, which the map file format does not define; the cell reads \"7\".\n"
                  "error: Invalid data in cell.\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run({ "analyze", c.file });
        // Status 1 stands for input that was refused, 2 for a wrong command line. The kind printed
        // before the message does not decide it: nine variables are reported as "information" and
        // still end with 1.
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(Cli, AnalysisPrintsOnlyTheResultLines)
{
    CliFiles files;
    const std::string map = files.diagonals();
    struct Case {
        std::string_view name;
        std::vector<std::string> args;
        std::string out;
    };
    // Values of --method are read without regard to case, while option names are not. Names lose
    // the blank after the comma, are put in upper case and are cut to 10 characters, so
    // "secondvariable" becomes "SECONDVARI". Variables without a given name keep their own, here
    // X4.
    const Case cases[] = {
        { "DefaultMethodIsDnf", { "analyze", map }, "Term (1)=\"X2*X4\"\nTerm (2)=\"|X2*|X4\"\n" },
        { "Knf", { "analyze", "--method", "knf", map }, "Term (1)=\"X2+|X4\"\nTerm (2)=\"|X2+X4\"\n" },
        { "MethodAfterTheFile", { "analyze", map, "--method=KNF" }, "Term (1)=\"X2+|X4\"\nTerm (2)=\"|X2+X4\"\n" },
        { "FormulaDnf", { "analyze", "--formula", map }, "X2*X4+|X2*|X4\n" },
        { "FormulaKnf", { "analyze", "--formula", "--method", "knf", map }, "X2+|X4*|X2+X4\n" },
        { "Names", { "analyze", "--names", "a, b", map }, "Term (1)=\"B*X4\"\nTerm (2)=\"|B*|X4\"\n" },
        { "LongLowerCaseName", { "analyze", "--names", "x1,secondvariable", "--formula", map },
            "SECONDVARI*X4+|SECONDVARI*|X4\n" },
        { "FileAfterDoubleDash", { "analyze", "--formula", "--", map }, "X2*X4+|X2*|X4\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        // Compared as a whole, so an additional warning on a valid map would fail the test too.
        EXPECT_EQ(run.err, kComplete);
    }
}

TEST(Cli, MapWithoutTargetCellsPrintsNothingButAnEmptyFormula)
{
    CliFiles files;
    // The default method dnf covers the ones, and this map has none, so there is no term to print.
    TestMap zeros(3);
    zeros.fill("0");
    const std::string map = files.save(zeros, "zeros.tsm");
    const CliRun lines({ "analyze", map });
    EXPECT_EQ(lines.status, 0);
    EXPECT_EQ(lines.out, "");
    EXPECT_EQ(lines.err, kComplete);
    const CliRun formula({ "analyze", "--formula", map });
    // With --formula a line is always written, here an empty one, whereas the list of terms has no
    // line at all.
    EXPECT_EQ(formula.out, "\n");
}

TEST(CliMessages, EveryLineKeepsTheKindAndQuestionsGoOn)
{
    // Nobody can answer a question in a command-line run, so showMessage prints the text and
    // returns the answer that lets the work go on: Ok for OK/Cancel, Yes for Yes/No.
    std::ostringstream err;
    CliMessages messages(err);
    EXPECT_EQ(messages.showMessage(
                  MessageKind::Warning, "Results of analyze will be lost, Continue?", MessageButtons::OkCancel),
        MessageAnswer::Ok);
    // The text is split at "\r\n" and the kind is repeated before each part, so that each line of
    // the error stream can be understood by itself. The carriage return is not printed.
    EXPECT_EQ(messages.showMessage(MessageKind::Error, "Variable: \"A\"\r\nis redeclarated.", MessageButtons::Ok),
        MessageAnswer::Ok);
    EXPECT_EQ(messages.showMessage(MessageKind::Information, "Do you really want to quit?", MessageButtons::YesNo),
        MessageAnswer::Yes);
    EXPECT_EQ(err.str(),
        "warning: Results of analyze will be lost, Continue?\n"
        "error: Variable: \"A\"\n"
        "error: is redeclarated.\n"
        "information: Do you really want to quit?\n");
}

} // namespace
} // namespace tessel::testing
