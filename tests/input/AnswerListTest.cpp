// The file of answers to mark: the identifier up to the first tab or, without one, the first blank; comment and
// blank lines left out; every kind of line end; and bytes that are no UTF-8 kept out of the identifiers.
#include "input/AnswerList.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

std::vector<std::tuple<int, std::string, std::string>> read(std::string_view text)
{
    std::vector<std::tuple<int, std::string, std::string>> rows;
    for (const ListedAnswer& a : readAnswerList(text))
        rows.emplace_back(a.line, a.id, a.answer);
    return rows;
}

using Rows = std::vector<std::tuple<int, std::string, std::string>>;

TEST(AnswerList, TheIdentifierEndsAtTheFirstTabOrElseAtTheFirstBlank)
{
    EXPECT_EQ(read("s1 X1*X2 + X3\n"
                   "Ivanova Anna\t (X1 + X2)(X3)\t\n"
                   "  s3\tX1\tX2\n"),
        (Rows { { 1, "s1", "X1*X2 + X3" }, { 2, "Ivanova Anna", "(X1 + X2)(X3)" }, { 3, "s3", "X1\tX2" } }));
}

TEST(AnswerList, CommentsAndBlankLinesAreNoAnswersAndEveryLineEndCounts)
{
    EXPECT_EQ(read("\xEF\xBB\xBF# marks of group 3\r\n\r\na X1\r\n   \n  # s2 X2\rb X2\rc\n"),
        (Rows { { 3, "a", "X1" }, { 6, "b", "X2" }, { 7, "c", "" } }));
    EXPECT_EQ(read(""), Rows {});
    EXPECT_EQ(read("\n\n# nothing\n"), Rows {});
}

TEST(AnswerList, BytesThatAreNoUtf8AreQuestionMarksInTheIdentifier)
{
    // Ж in UTF-8 stays; a lone continuation byte, a Windows-1251 letter and a cut sequence do not.
    EXPECT_EQ(read("\xD0\x96-\x80-\xC6-\xE2\x88 X1\n"), (Rows { { 1, "\xD0\x96-?-?-??", "X1" } }));
}

} // namespace
} // namespace tessel::testing
