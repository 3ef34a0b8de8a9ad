// tessel-cli html: the page it writes, the names it applies, and how it
// reports a missing map, a missing output name and a page it cannot write.
#include "cli/CliRun.h"
#include "storage/HtmlExport.h"
#include "storage/TempFolder.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

// Closes each usage error. The error text is compared whole, so this has to match the program's
// wording to the letter.
const std::string kHint = "Run \"tessel-cli --help\" for the commands and options.\n";

// The members depend on their order: folder is declared first because mapFile and page are built
// from its path, and the constructor body saves the map once all of them exist. Each test
// therefore starts with exactly one file, five.tsm, holding 32 cells: "1" on 1 and 30, "*" on 13
// and "0" elsewhere.
class HtmlCommandTest : public ::testing::Test {
protected:
    HtmlCommandTest()
    {
        map.fill("0").set({ 1, 30 }, "1").set({ 13 }, "*");
        EXPECT_TRUE(map.grid.SaveToFile(mapFile));
    }

    TempFolder folder;
    TestMap map { 5 };
    std::string mapFile = folder.path("five.tsm");
    std::string page = folder.path("five.html");
};

TEST_F(HtmlCommandTest, WritesThePageOfTheLoadedMap)
{
    const CliRun run({ "html", mapFile, "-o", page });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    // The file is the byte order mark followed by the page text of the map as it was saved, with
    // no analysis run on either side.
    EXPECT_EQ(folder.read("five.html"), std::string(kUtf8ByteOrderMark) + htmlPageText(map.grid.Snapshot()));
}

TEST_F(HtmlCommandTest, NamesAreStoredAsTheOptionsDialogStoresThem)
{
    // Three names for five variables, so X4 and X5 keep their defaults. Latin letters become
    // capitals while the Cyrillic name stays as typed, "longervariable" is cut to its first 10
    // characters, and "<" is escaped in the page.
    const CliRun run({ "html", "--names", "вход,a<b,longervariable", mapFile, "-o", page });
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(folder.read("five.html").find(">вход A&lt;B \\ LONGERVARI X4 X5 </TD>"), std::string::npos)
        << folder.read("five.html");
}

TEST_F(HtmlCommandTest, UsageErrorsWriteNoPage)
{
    struct Case {
        std::string_view name;
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        { "NoOutput", { "html", mapFile }, "no page file given (-o FILE.html)" },
        { "EmptyOutput", { "html", mapFile, "-o", "" }, "no page file given (-o FILE.html)" },
        { "NoMap", { "html", "-o", page }, "no map given (FILE.tsm or --vars N or --pla FILE.pla or --random SPEC)" },
        { "BadNames", { "html", "--names", "a,a", mapFile, "-o", page },
            "--names: variables 1 and 2 would both be called \"A\"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "error: " + c.error + "\n" + kHint);
        // The one file is the map that the fixture saved; a second would be a page written in
        // spite of the error.
        EXPECT_EQ(folder.fileCount(), 1);
    }
}

TEST_F(HtmlCommandTest, RefusedMapsAndUnwritablePagesExitWithOne)
{
    const CliRun missing({ "html", folder.path("missing.tsm"), "-o", page });
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find(folder.path("missing.tsm")), std::string::npos) << missing.err;
    EXPECT_EQ(folder.fileCount(), 1);

    const std::string lost = folder.path("no-such-folder/five.html");
    const CliRun unwritable({ "html", mapFile, "-o", lost });
    EXPECT_EQ(unwritable.status, 1);
    // rfind() with position 0 can match only at the start, so this checks that the error opens the
    // stream.
    EXPECT_EQ(unwritable.err.rfind("error: Cannot write file \"" + lost + "\"", 0), 0U) << unwritable.err;
}

} // namespace
} // namespace tessel::testing
