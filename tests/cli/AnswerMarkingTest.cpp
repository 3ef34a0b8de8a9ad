// tessel-cli check --answers: one row per answer of the file, with its identifier, verdict and cost, as
// tab-separated values or as JSON; an answer that cannot be read is a row of its own with a warning; a file that
// cannot be read or holds no answer is refused.
#include "cli/CliRun.h"
#include "storage/TempFolder.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

/// "1" on the two diagonals of a 4-variable map: X2*X4 + |X2*|X4.
const std::vector<std::string> kDiagonals
    = { "--vars", "4", "--ones", "0,2,5,7,8,10,13,15", "--zeros", "1,3,4,6,9,11,12,14" };

const std::string kAnswers = "# group 3\n"
                             "s1 X2*X4+|X2*|X4\n"
                             "Ivanova Anna\tx2*x4 + |X2*|X4 + X1*X2*X4\n"
                             "\n"
                             "s3\tX2*X4+|X1*|X2*|X4+X3*X4\n"
                             "s4 X2**\n"
                             "s5\n";

class AnswerMarking : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so a test that rewrites answers.txt does not
    // disturb the others.
    AnswerMarking() { folder.write("answers.txt", kAnswers); }

    // The map options come last and are the same in each run, so `options` must not repeat --vars,
    // --ones or --zeros: the parser refuses an option given twice.
    CliRun check(std::vector<std::string> options)
    {
        std::vector<std::string> args { "check", "--answers", folder.path("answers.txt") };
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), kDiagonals.begin(), kDiagonals.end());
        return CliRun(args);
    }

    // A member rather than a local of check(), so that a test can replace the file before the run
    // and build the expected messages from the same path.
    TempFolder folder;
};

TEST_F(AnswerMarking, OneTabSeparatedRowPerAnswer)
{
    // Without --format the rows are tab-separated. Unreadable answers do not change the exit
    // status; it stays 0 as long as the file itself could be marked.
    const CliRun run = check({});
    EXPECT_EQ(run.status, 0);
    // An unreadable answer keeps its second tab, so each row has three columns even where the cost
    // is empty. A wrong answer still gets a cost.
    EXPECT_EQ(run.out,
        "s1\tequivalent, minimum\t2 terms 4 literals\n"
        "Ivanova Anna\tequivalent, not minimum\t3 terms 7 literals\n"
        "s3\tnot equivalent\t3 terms 7 literals\n"
        "s4\tunreadable\t\n"
        "s5\tunreadable\t\n");
    const std::string file = folder.path("answers.txt");
    // The position counts from 1 within the answer, not within the line: in "X2**" the second star
    // is character 4. Warnings go to the error stream, which leaves the rows on standard output
    // free of them.
    EXPECT_EQ(run.err,
        "warning: " + file
            + ": line 6 (\"s4\"): expected a variable, a constant or '(' at position 4\n"
              "warning: "
            + file + ": line 7 (\"s5\"): no answer after the identifier\n");
}

TEST_F(AnswerMarking, TheSameRowsAsJson)
{
    const CliRun run = check({ "--format", "json" });
    EXPECT_EQ(run.status, 0);
    // Here the reason for an unreadable answer travels inside its row as "error", with the line
    // number as a field of its own, and "cost" is null instead of an empty column. The "minimum"
    // at the top belongs to the map and is what the verdicts compare with.
    EXPECT_EQ(run.out,
        "{\n"
        "  \"method\": \"dnf\",\n"
        "  \"minimum\": {\"terms\": 2, \"literals\": 4},\n"
        "  \"minimum_proven\": true,\n"
        "  \"answers\": [\n"
        "    {\"id\": \"s1\", \"line\": 2, \"verdict\": \"equivalent, minimum\", \"cost\": {\"terms\": 2, "
        "\"literals\": 4}},\n"
        "    {\"id\": \"Ivanova Anna\", \"line\": 3, \"verdict\": \"equivalent, not minimum\", \"cost\": {\"terms\": "
        "3, \"literals\": 7}},\n"
        "    {\"id\": \"s3\", \"line\": 5, \"verdict\": \"not equivalent\", \"cost\": {\"terms\": 3, \"literals\": "
        "7}},\n"
        "    {\"id\": \"s4\", \"line\": 6, \"verdict\": \"unreadable\", \"cost\": null, \"error\": \"expected a "
        "variable, a constant or '(' at position 4\"},\n"
        "    {\"id\": \"s5\", \"line\": 7, \"verdict\": \"unreadable\", \"cost\": null, \"error\": \"no answer after "
        "the identifier\"}\n"
        "  ]\n"
        "}\n");
}

TEST_F(AnswerMarking, AnswersAreProductsOfSumsWithKnf)
{
    // Replaces the file written by the constructor. The first product is 0 exactly where X2 and X4
    // differ, which are the map's zeros. The second is 0 at set 0, where the map holds "1", and 1
    // at set 1, where it holds "0".
    folder.write("answers.txt", "good (X2+|X4)*(|X2+X4)\nwrong (X2+X4)\n");
    const CliRun run = check({ "--method", "knf" });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "good\tequivalent, minimum\t2 terms 4 literals\nwrong\tnot equivalent\t1 terms 2 literals\n");
}

TEST_F(AnswerMarking, AFileThatCannotBeMarkedIsRefused)
{
    const std::string missing = folder.path("none.txt");
    // The map options are valid in all three runs, so status 1 comes from the answers file alone;
    // a usage error would give 2.
    const CliRun none({ "check", "--answers", missing, "--vars", "2", "--ones", "0" });
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "error: no such file: \"" + missing + "\"\n");
    // Comments and blank lines are skipped, so a file of nothing else counts as holding no answer.
    folder.write("empty.txt", "# nothing yet\n\n");
    const CliRun empty({ "check", "--answers", folder.path("empty.txt"), "--vars", "2", "--ones", "0" });
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(
        empty.err, "error: \"" + folder.path("empty.txt") + "\" holds no answer (a line \"IDENTIFIER ANSWER\" each)\n");
    const CliRun directory({ "check", "--answers", folder.folder().string(), "--vars", "2", "--ones", "0" });
    EXPECT_EQ(directory.status, 1);
    EXPECT_NE(directory.err.find("not a regular file"), std::string::npos) << directory.err;
    EXPECT_EQ(none.out + empty.out + directory.out, "");
}

TEST_F(AnswerMarking, UsageErrors)
{
    const std::string file = folder.path("answers.txt");
    // The accepted formats depend on the mode: tsv or json for a file of answers, text or json for
    // a single one. The answers file exists here, so no case can fail for lack of it.
    expectUsageErrors({
        { "BothAnswers", { "check", "--answer", "X1", "--answers", file, "--vars", "2" },
            "give one answer (--answer FORMULA) or a file of answers (--answers FILE), not both" },
        { "TextRows", { "check", "--answers", file, "--format", "text", "--vars", "2" },
            "--format takes tsv or json with --answers, not \"text\"" },
        { "RowsOfOneAnswer", { "check", "--answer", "X1", "--format", "tsv", "--vars", "2" },
            "--format takes text or json, not \"tsv\"" },
        { "NoFileName", { "check", "--answers", "", "--vars", "2" }, "the file of answers is empty (--answers FILE)" },
    });
}

} // namespace
} // namespace tessel::testing
