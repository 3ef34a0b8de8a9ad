// tessel-cli exercises: the sheet it writes for a request, the seed it tells, the usage errors found before any
// search, and a request that cannot be met, which writes no sheet.
#include "cli/CliRun.h"
#include "sheet/ExerciseSheet.h"
#include "sheet/SheetFile.h"
#include "storage/TempFolder.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

// The search resumes one character after each find, not behind it, so overlapping occurrences
// count: "aa" occurs twice in "aaa".
std::size_t countOf(const std::string& text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(ExercisesCommand, WritesTheSheetOfTheRequestWithTheMapsNamesMethodNotationAndStyles)
{
    TempFolder folder;
    const std::string sheet = folder.path("sheet.html");
    const CliRun run({ "exercises", "--count", "3", "--random", "vars=4,ones=40%,dc=10%,terms=2-4,seed=9", "--method",
        "knf", "--notation", "prime", "--names", "a,b,c,d", "--styles", "-o", sheet });
    ASSERT_EQ(run.status, 0) << run.err;
    // The sheet goes to the file and the report to the error stream, which leaves standard output
    // empty.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(
        run.err, "information: 3 exercises of vars=4,ones=40%,dc=10%,terms=2-4,seed=9 written to \"" + sheet + "\"\n");

    // The same sheet as the one the request and the seed make in the core.
    const RandomRequest request = *parseRandomRequest("vars=4,ones=40%,dc=10%,terms=2-4");
    // Method, count and seed have to repeat those of the command above. The request was parsed
    // without its seed, so 9 is handed over separately here and again to exerciseSheet.
    const auto functions = randomFunctions(request, gmKNF, 3, 9);
    ASSERT_TRUE(functions);
    // The names count from 1, so the first entry is an empty filler, and they are in upper case as
    // the command turns them. The last value stands for --styles.
    SheetOptions options { gmKNF, FormulaNotation::Prime, { "", "A", "B", "C", "D" }, true };
    EXPECT_EQ(folder.read("sheet.html"), sheetText(exerciseSheet(request, 9, *functions, options), SheetFormat::Html));
    // Six headings for three exercises. This and the next check look at the text itself, since the
    // comparison above would also hold if both sides were wrong in the same way.
    EXPECT_EQ(countOf(folder.read("sheet.html"), "<h2>Exercise "), 6U);
    EXPECT_NE(folder.read("sheet.html").find("f(A, B, C, D) = &Pi;M("), std::string::npos);
}

TEST(ExercisesCommand, ASeedItChoosesIsTold)
{
    TempFolder folder;
    // Without --random the request consists of defaults, and the message spells them out together
    // with the chosen seed.
    const CliRun run({ "exercises", "--count", "1", "-o", folder.path("one.tex") });
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string told = "information: 1 exercise of vars=4,ones=50%,dc=0%,seed=";
    // rfind with position 0 tests for a beginning. It has to hold before the seed is cut out,
    // because the cut relies on the length of this text.
    ASSERT_EQ(run.err.rfind(told, 0), 0U) << run.err;
    // The seed runs from the end of the known text to the next blank.
    const std::string seed = run.err.substr(told.size(), run.err.find(' ', told.size()) - told.size());
    // Only the seed is passed on. An equal sheet shows that the message names all that is needed
    // to make it again, and that the file's name does not enter the text.
    const CliRun again({ "exercises", "--count", "1", "--random", "seed=" + seed, "-o", folder.path("again.tex") });
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(folder.read("again.tex"), folder.read("one.tex"));
}

TEST(ExercisesCommand, ARequestThatCannotBeMetWritesNoSheet)
{
    TempFolder folder;
    // Two ones in the four sets of a 2-variable map can be placed in 6 ways, so a seventh
    // different function does not exist. The limit of 50 tries ends the search, whatever the seed.
    const CliRun run(
        { "exercises", "--count", "7", "--random", "vars=2,ones=2,tries=50,seed=3", "-o", folder.path("sheet.tex") });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("error: function 7 of 7: no other function of this kind was found in 50 tries", 0), 0U)
        << run.err;
    // Six functions could be found before the failure, yet no partial sheet is left.
    EXPECT_EQ(folder.fileCount(), 0);
}

TEST(ExercisesCommand, UsageErrorsComeBeforeAnySearch)
{
    TempFolder folder;
    const std::string sheet = folder.path("sheet.tex");
    // The counts 0 and 101 lie just outside the accepted range of 1 to 100. The file's ending is
    // checked with the other arguments, so an unusable name is reported before functions are
    // searched for.
    expectUsageErrors({
        { "NoCount", { "exercises", "-o", sheet }, "exercises needs the number of exercises: --count K" },
        { "NoExercise", { "exercises", "--count", "0", "-o", sheet }, "--count takes 1 to 100 exercises, not \"0\"" },
        { "TooMany", { "exercises", "--count", "101", "-o", sheet }, "--count takes 1 to 100 exercises, not \"101\"" },
        { "NotANumber", { "exercises", "--count", "ten", "-o", sheet },
            "--count takes 1 to 100 exercises, not \"ten\"" },
        { "NoSheet", { "exercises", "--count", "2" }, "no sheet file given (-o FILE.tex or FILE.html)" },
        { "APdf", { "exercises", "--count", "2", "-o", "sheet.pdf" },
            "Cannot write file \"sheet.pdf\": the name of a sheet of exercises must end in .tex, .html or .htm." },
        { "AWrongRequest", { "exercises", "--count", "2", "--random", "vars=9", "-o", sheet },
            "--random: \"vars\" takes 2 to 8 variables, not \"9\"" },
        { "AMap", { "exercises", "--count", "2", "map.tsm", "-o", sheet },
            "exercises reads no map: the functions are random (--random SPEC)" },
        { "AWrongMethod", { "exercises", "--count", "2", "--method", "sop", "-o", sheet },
            "--method takes dnf or knf, not \"sop\"" },
        { "NamesThatClash", { "exercises", "--count", "2", "--names", "a,A", "-o", sheet },
            "--names: variables 1 and 2 would both be called \"A\"" },
    });
    // No refused command may have created the sheet that most of the cases name.
    EXPECT_EQ(folder.fileCount(), 0);
}

} // namespace
} // namespace tessel::testing
