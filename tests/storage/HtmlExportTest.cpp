// The HTML page of the map: golden text for small and large maps, escaping,
// the line count, and what happens when the file cannot be written.
#include "storage/HtmlExport.h"

#include "storage/TempFolder.h"
#include "support/MapBuilder.h"
#include "support/ScopedWriteFailure.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

// Splits the page at CR LF and drops the line ends. Text left after the last line end makes the
// check on start fail, so a missing final line end is noticed in each test that uses this helper.
std::vector<std::string> linesOf(const std::string& page)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(page.substr(start, end - start));
    EXPECT_EQ(start, page.size()) << "the page ends with a line end";
    return lines;
}

TEST(HtmlExport, TwoVariables)
{
    TestMap map(2);
    // The first variable is the high bit of the set number: set 1 = 01 is row 0, column 1, and set
    // 2 = 10 is row 1, column 0. Set 3 is not set and must come out as an empty cell.
    map.set({ 0 }, "1").set({ 1 }, "*").set({ 2 }, "0");
    EXPECT_EQ(htmlPageText(map.grid.Snapshot()),
        "<HTML>\r\n"
        "  <HEAD>\r\n"
        "  <TITLE>Tessel Card</TITLE>\r\n"
        "   <meta name=\"GENERATOR\" content=\"" TESSEL_PRODUCT_LABEL "\">\r\n"
        "  </HEAD>\r\n"
        "  <BODY>\r\n"
        "  <Table Border=\"1\" bordercolor=\"#C0C0C0\" cellspacing=\"0\" cellpadding=\"2\">\r\n"
        "  <TR><TD bgcolor=\"white\">X1 \\ X2 </TD><TD bgcolor=\"gray\">0</TD><TD bgcolor=\"gray\">1</TD></TR>\r\n"
        "  <TR><TD bgcolor=\"gray\"><center>0</center></TD><TD bgcolor=\"white\">1</TD><TD "
        "bgcolor=\"white\">*</TD></TR>\r\n"
        "  <TR><TD bgcolor=\"gray\"><center>1</center></TD><TD bgcolor=\"white\">0</TD><TD "
        "bgcolor=\"white\"></TD></TR>\r\n"
        "  </Table>\r\n"
        "  </BODY>\r\n"
        "</HTML>\r\n");
}

// The golden page above takes the label from the macro and so follows a change of it. This test
// spells the text out, so a new product name or number must be changed here too.
TEST(HtmlExport, GeneratorLineNamesTheProduct)
{
    TestMap map(4);
    EXPECT_EQ(
        linesOf(htmlPageText(map.grid.Snapshot())).at(3), "   <meta name=\"GENERATOR\" content=\"Tessel 1.0.0\">");
}

TEST(HtmlExport, FiveVariablesAfterAReshape)
{
    // Starting with eight variables and going down to five checks that the page follows the
    // present size of the map, not the one it was made with.
    TestMap map(8);
    map.grid.SetVariableCount(5);
    // Set 13 = 01 101: row labelled 01 (row 2), column labelled 101 (column 7).
    map.set({ 13 }, "1");
    const std::vector<std::string> lines = linesOf(htmlPageText(map.grid.Snapshot()));
    // Eleven lines are fixed: seven before the table's header row, that row itself, and three
    // after the data. The header is therefore lines[7], and data row r, counted from zero, is
    // lines[8 + r].
    ASSERT_EQ(lines.size(), 11U + 4U);
    EXPECT_EQ(lines[7],
        "  <TR><TD bgcolor=\"white\">X1 X2 \\ X3 X4 X5 </TD>"
        "<TD bgcolor=\"gray\">000</TD><TD bgcolor=\"gray\">001</TD><TD bgcolor=\"gray\">011</TD>"
        "<TD bgcolor=\"gray\">010</TD><TD bgcolor=\"gray\">110</TD><TD bgcolor=\"gray\">111</TD>"
        "<TD bgcolor=\"gray\">101</TD><TD bgcolor=\"gray\">100</TD></TR>");
    EXPECT_EQ(lines[9],
        "  <TR><TD bgcolor=\"gray\"><center>01</center></TD>"
        "<TD bgcolor=\"white\"></TD><TD bgcolor=\"white\"></TD><TD bgcolor=\"white\"></TD><TD bgcolor=\"white\"></TD>"
        "<TD bgcolor=\"white\"></TD><TD bgcolor=\"white\"></TD><TD bgcolor=\"white\">1</TD><TD "
        "bgcolor=\"white\"></TD></TR>");
    // Labels run in Gray code order, where neighbours differ in one bit, so 11 comes before 10.
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // rfind a prefix test.
    const std::string rowLabels[] = { "00", "01", "11", "10" };
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(lines[8 + r].rfind("  <TR><TD bgcolor=\"gray\"><center>" + rowLabels[r] + "</center></TD>", 0), 0U);
    EXPECT_EQ(lines[12], "  </Table>");
}

TEST(HtmlExport, EightVariables)
{
    TestMap map(8);
    map.fill("0");
    // Set 54 = 0011 0110: row labelled 0011 (row 3), column labelled 0110 (column 5).
    map.set({ 54 }, "1");
    const std::vector<std::string> lines = linesOf(htmlPageText(map.grid.Snapshot()));
    // Eight variables split evenly, four for the rows and four for the columns, which gives 16
    // data rows.
    ASSERT_EQ(lines.size(), 11U + 16U);

    std::string header = "  <TR><TD bgcolor=\"white\">X1 X2 X3 X4 \\ X5 X6 X7 X8 </TD>";
    for (const char* label : { "0000", "0001", "0011", "0010", "0110", "0111", "0101", "0100", "1100", "1101", "1111",
             "1110", "1010", "1011", "1001", "1000" })
        header += std::string("<TD bgcolor=\"gray\">") + label + "</TD>";
    EXPECT_EQ(lines[7], header + "</TR>");

    // Rows and columns are counted from one in the comment above, so the third row is lines[8 +
    // 2]. Every other cell holds the "0" from fill, so a misplaced "1" shows up in the comparison.
    std::string third = "  <TR><TD bgcolor=\"gray\"><center>0011</center></TD>";
    for (int col = 1; col <= 16; ++col)
        third += std::string("<TD bgcolor=\"white\">") + (col == 5 ? "1" : "0") + "</TD>";
    EXPECT_EQ(lines[10], third + "</TR>");
    EXPECT_EQ(lines.back(), "</HTML>");
}

TEST(HtmlExport, AlwaysElevenLinesMoreThanDataRows)
{
    for (int n = 2; n <= 8; ++n) {
        SCOPED_TRACE(n);
        TestMap map(n);
        const std::string page = htmlPageText(map.grid.Snapshot());
        // Half the variables, rounded down, label the rows, and an odd one goes to the columns: 7
        // variables give 3 row variables, so 8 rows and 19 lines.
        EXPECT_EQ(linesOf(page).size(), 11U + (1U << (n / 2)));
        EXPECT_EQ(page.find('\n'), page.find("\r\n") + 1) << "no line ends with a bare line feed";
    }
}

TEST(HtmlExport, MarkupInNamesAndCellsIsShownAsText)
{
    TestMap map(2);
    map.grid.SetVarName(1, "A<B>");
    map.grid.SetVarName(2, "\"Q&R\"");
    map.set({ 0 }, "<b>1</b>");
    const std::vector<std::string> lines = linesOf(htmlPageText(map.grid.Snapshot()));
    // The ampersand in Q&R becomes &amp; while the ampersands of the new entities stay as they
    // are. Replacing & after the other characters would turn &lt; into &amp;lt; and fail here.
    EXPECT_EQ(lines[7].rfind("  <TR><TD bgcolor=\"white\">A&lt;B&gt; \\ &quot;Q&amp;R&quot; </TD><TD", 0), 0U)
        << lines[7];
    EXPECT_NE(lines[8].find("<TD bgcolor=\"white\">&lt;b&gt;1&lt;/b&gt;</TD>"), std::string::npos);
    // Text without special characters must pass unchanged, including the backslash that separates
    // row and column names.
    EXPECT_EQ(escapeHtml("plain X1 \\ * 0 1"), "plain X1 \\ * 0 1");
}

// Each test gets a new folder and a new map of two variables. The map records its messages in
// messages.shown, where the tests check what the user would be told.
class HtmlFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    TestMap map { 2 };
};

TEST_F(HtmlFileTest, WritesTheUtf8PageWithAByteOrderMark)
{
    map.grid.SetVarName(1, "ВХОД");
    map.set({ 3 }, "1");
    ASSERT_TRUE(map.grid.SaveToHTMLFile(folder.path("map.html")));
    // htmlPageText returns the page without the byte order mark; saving puts it in front, so
    // comparisons with a file must add it.
    EXPECT_EQ(folder.read("map.html"), std::string(kUtf8ByteOrderMark) + htmlPageText(map.grid.Snapshot()));
    EXPECT_NE(folder.read("map.html").find("ВХОД \\ X2 "), std::string::npos);
    EXPECT_TRUE(map.messages.shown.empty());
}

TEST_F(HtmlFileTest, ReplacesAnExistingPage)
{
    // The old content is much longer than the new page, so bytes left over from it would show at
    // the end of the file.
    folder.write("map.html", std::string(5000, 'x'));
    ASSERT_TRUE(map.grid.SaveToHTMLFile(folder.path("map.html")));
    EXPECT_EQ(folder.read("map.html"), std::string(kUtf8ByteOrderMark) + htmlPageText(map.grid.Snapshot()));
}

TEST_F(HtmlFileTest, AFileThatCannotBeCreatedIsReportedByName)
{
    const std::string path = folder.path("no-such-folder/map.html");
    // A failed save is told twice, by the returned status and by one message to the user, and both
    // must carry the same text.
    const Status saved = map.grid.SaveToHTMLFile(path);
    ASSERT_FALSE(saved);
    ASSERT_EQ(map.messages.shown.size(), 1U);
    EXPECT_EQ(map.messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(map.messages.shown[0].buttons, MessageButtons::Ok);
    EXPECT_NE(map.messages.shown[0].text.find(path), std::string::npos) << map.messages.shown[0].text;
    EXPECT_EQ(saved.error(), map.messages.shown[0].text);
}

TEST_F(HtmlFileTest, AFailedWriteKeepsTheOldPage)
{
    folder.write("map.html", "old page");
    Status saved;
    {
        // The inner block limits the simulated failure to the save. The status is declared outside
        // it so that it can be checked afterwards.
        ScopedWriteFailure full;
        saved = map.grid.SaveToHTMLFile(folder.path("map.html"));
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(map.messages.shown.size(), 1U);
    EXPECT_EQ(folder.read("map.html"), "old page");
    // A count of one means that no temporary file was left beside the page.
    EXPECT_EQ(folder.fileCount(), 1);
}

} // namespace
} // namespace tessel::testing
