// The recovery copy of an unsaved map: its exact text, escapes that bring any bytes back, the copies the
// decoder accepts and refuses, and the file wrappers' limits and failures.
#include "storage/RecoveryFile.h"
#include "map/MapShape.h"
#include "storage/TempFolder.h"
#include "support/ScopedWriteFailure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace tessel::testing {
namespace {

using namespace std::string_literals;

/// Three variables, a map file, renamed variables and cells inside and outside the 3-variable shape.
RecoveredMap goldenMap()
{
    RecoveredMap map;
    map.variableCount = 3;
    map.mapFile = "/home/ann/maps/adder.tsm";
    map.names[1] = "A";
    map.names[2] = "B";
    map.names[3] = "CIN";
    // Each cell is column, row, text, and the list runs row by row with rising columns, the order
    // decodeRecovery() insists on. The tab in the second text has to be escaped in the copy.
    map.cells = { { 2, 1, "1" }, { 0, 2, "carry\tin" }, { 3, 2, "*" }, { 32, 32, "far" } };
    return map;
}

// The exact bytes expected for goldenMap(). Eight names are written although the map has three
// variables, and the tab shows as %09. Decoder tests search this text for pieces such as
// "cell=3,2" and one cuts it at byte 40, so a change here reaches them too.
const std::string kGoldenText = "Tessel unsaved map 1\n"
                                "variables=3\n"
                                "file=/home/ann/maps/adder.tsm\n"
                                "name1=A\n"
                                "name2=B\n"
                                "name3=CIN\n"
                                "name4=X4\n"
                                "name5=X5\n"
                                "name6=X6\n"
                                "name7=X7\n"
                                "name8=X8\n"
                                "cell=2,1,1\n"
                                "cell=0,2,carry%09in\n"
                                "cell=3,2,*\n"
                                "cell=32,32,far\n"
                                "end\n";

/// \a text with its first \a from replaced by \a to.
std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    // A piece that is not found is reported and the text comes back unchanged; without the report,
    // a case would quietly test the untouched text. EXPECT is used because ASSERT cannot leave a
    // function that returns a value.
    const std::size_t pos = text.find(from);
    EXPECT_NE(pos, std::string::npos) << from;
    return pos == std::string::npos ? text : text.replace(pos, from.size(), to);
}

// Goes on searching behind the inserted text. With "\n" to "\r\n", a find at 20 puts the new line
// feed at 21 and the search resumes at 22; resuming at 20 would find it again and never finish.
// For the same reason the searched piece must not be empty.
std::string replacedEverywhere(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

/// A map that holds \a value in every place a value goes: a cell text (when not empty), a name and the file.
RecoveredMap mapHolding(const std::string& value)
{
    // An empty value makes no cell, since a cell line without text is refused on decoding.
    RecoveredMap map;
    map.mapFile = value;
    map.names[5] = value;
    if (!value.empty())
        map.cells = { { 7, 0, value } };
    return map;
}

// Encodes, decodes and compares the whole map. A failed ASSERT leaves this helper before *back is
// read, but the calling test runs on.
void expectRoundTrip(const RecoveredMap& map)
{
    const Result<RecoveredMap> back = decodeRecovery(encodeRecovery(map));
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, map);
}

// The fixed text pins the format itself: a round trip alone would still pass if encoder and
// decoder changed together, and earlier copies would then become unreadable.
TEST(RecoveryEncode, GoldenCopyOfASmallMap)
{
    EXPECT_EQ(encodeRecovery(goldenMap()), kGoldenText);
    expectRoundTrip(goldenMap());
}

TEST(RecoveryEncode, ANewMapWritesEveryFieldAndNoCell)
{
    EXPECT_EQ(encodeRecovery(RecoveredMap {}),
        "Tessel unsaved map 1\nvariables=4\nfile=\nname1=X1\nname2=X2\nname3=X3\n"
        "name4=X4\nname5=X5\nname6=X6\nname7=X7\nname8=X8\nend\n");
}

struct EscapeCase {
    std::string_view name;
    std::string value;
    std::string_view written;
};

// "%", control bytes such as NUL, tab and 7F, and bytes that are not part of valid UTF-8 become
// "%" and two upper-case hex digits; blanks and whole multi-byte characters stay. Escaping "%"
// itself keeps text that looks like an escape: "%41" is written "%2541" and decodes to "%41", not
// "A". Escaped line feeds keep a value such as "\nend\n" from ending the copy. The s suffix keeps
// the NUL, which would otherwise end the string at once.
const EscapeCase kEscapes[] = {
    { "PlainAscii", "x1 + x2 = 3, or 4", "x1 + x2 = 3, or 4" },
    { "Percent", "50%", "50%25" },
    { "LookAlikeEscape", "%41", "%2541" },
    { "LineEnds", "a\nb\r\nc\r", "a%0Ab%0D%0Ac%0D" },
    { "NulTabAndDelete", "\0\t\x7F"s, "%00%09%7F" },
    { "Escape", "\x1B[2J", "%1B[2J" },
    { "LooksLikeTheEndLine", "\nend\n", "%0Aend%0A" },
    { "LooksLikeAnotherField", "\nvariables=9", "%0Avariables=9" },
    { "BlanksAtBothEnds", "  x  ", "  x  " },
    { "Cyrillic", "\xD0\x9F\xD1\x80\xD0\xB8", "\xD0\x9F\xD1\x80\xD0\xB8" },
    { "EuroSignAndEmoji", "\xE2\x82\xAC\xF0\x9F\x98\x80", "\xE2\x82\xAC\xF0\x9F\x98\x80" },
    { "C1ControlIsValidUtf8", "\xC2\x85", "\xC2\x85" },
    { "StrayByte", "a\xFF", "a%FF" },
    { "LoneContinuationByte", "\x80", "%80" },
    { "CutSequence", "\xE2\x82", "%E2%82" },
    { "SequenceCutByABlank", "\xE2\x82 A", "%E2%82 A" },
    { "OverlongSlash", "\xC0\xAF", "%C0%AF" },
    { "OverlongThreeBytes", "\xE0\x80\xAF", "%E0%80%AF" },
    { "Surrogate", "\xED\xA0\x80", "%ED%A0%80" },
    { "BeyondTheLastCodePoint", "\xF4\x90\x80\x80", "%F4%90%80%80" },
    { "LastCodePoint", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF" },
    { "LeadOfAFiveByteForm", "\xFB\x80\x80\x80", "%FB%80%80%80" },
};

TEST(RecoveryEncode, EscapesExactlyWhatCannotStandInALine)
{
    for (const EscapeCase& c : kEscapes) {
        SCOPED_TRACE(c.name);
        const std::string text = encodeRecovery(mapHolding(c.value));
        // The line ends on both sides make the value fill its whole line: "50%" has to give
        // "\nfile=50%25\n", so an extra or missing escape is not found.
        EXPECT_NE(text.find("\nfile=" + std::string(c.written) + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\nname5=" + std::string(c.written) + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\ncell=7,0," + std::string(c.written) + "\n"), std::string::npos) << text;
        expectRoundTrip(mapHolding(c.value));
    }
}

// Tries 256 single bytes and 65536 pairs, so every meeting of two neighbours occurs, such as a
// UTF-8 lead byte with and without a fitting continuation byte.
TEST(RecoveryEncode, EveryByteAndEveryPairOfBytesComesBack)
{
    for (int first = 0; first < 256; ++first) {
        expectRoundTrip(mapHolding(std::string(1, static_cast<char>(first))));
        for (int second = 0; second < 256; ++second) {
            const std::string value { static_cast<char>(first), static_cast<char>(second) };
            // Compared here and not through expectRoundTrip(): an ASSERT in the test body stops
            // both loops at the first bad pair, where one in the helper would let thousands of
            // reports follow.
            const Result<RecoveredMap> back = decodeRecovery(encodeRecovery(mapHolding(value)));
            ASSERT_TRUE(back && *back == mapHolding(value)) << first << " " << second << ": " << back.error();
        }
    }
}

TEST(RecoveryEncode, ShapesAndCellStoresComeBack)
{
    RecoveredMap fullStore;
    fullStore.variableCount = 8;
    // Rows form the outer loop because cells must come row by row. With columns outside, cell 1,0
    // would follow the last row of column 0 and the copy would be refused.
    for (int row = 0; row < kRecoveryStoreSize; ++row) {
        for (int col = 0; col < kRecoveryStoreSize; ++col)
            fullStore.cells.push_back({ col, row, std::to_string(col * row % 3) });
    }
    // The far corners must come back although the map has just two variables: the store's cells do
    // not depend on the count.
    RecoveredMap corners;
    corners.variableCount = 2;
    corners.cells = { { 0, 0, "F" }, { 32, 0, "x" }, { 0, 32, "y" }, { 32, 32, "z" } };
    RecoveredMap emptyNames;
    emptyNames.names = VarNames {};
    for (int n = MapShape::kMinVariables; n <= MapShape::kMaxVariables; ++n) {
        SCOPED_TRACE(n);
        RecoveredMap map;
        map.variableCount = n;
        expectRoundTrip(map);
    }
    expectRoundTrip(fullStore);
    expectRoundTrip(corners);
    expectRoundTrip(emptyNames);
}

struct AcceptedCase {
    std::string_view name;
    std::string text; ///< decodes to goldenMap()
};

// Each case alters the golden text in a way that must not alter the decoded map. With "variables"
// after the cells, cells cannot be checked against the count as they are read. Keys match in exact
// spelling, so "Cell" and "cells" are unknown and skipped, and the bare "%" in "cells=%" is not
// taken for a broken escape. "%61" gives "a" and "%2a" gives "*", so hex digits may be lower case;
// "02,01" reads as 2,1.
TEST(RecoveryDecode, AcceptsWhatAnEditorOrALaterVersionMayMakeOfACopy)
{
    const AcceptedCase cases[] = {
        { "CrLfLineEnds", replacedEverywhere(kGoldenText, "\n", "\r\n") },
        { "ByteOrderMark", "\xEF\xBB\xBF" + kGoldenText },
        { "NoLineEndAfterEnd", kGoldenText.substr(0, kGoldenText.size() - 1) },
        { "FieldsAfterTheCells", replaced(replaced(kGoldenText, "variables=3\n", ""), "end\n", "variables=3\nend\n") },
        { "UnknownKeysAreSkipped",
            replaced(kGoldenText, "cell=3,2", "colour=teal\nname9=Z\ncells=%\nCell=x\ncell=3,2") },
        { "LowerCaseHexAndNeedlessEscapes",
            replaced(replaced(kGoldenText, "/adder", "/%61dder"), "cell=3,2,*", "cell=3,2,%2a") },
        { "LeadingZerosInNumbers", replaced(kGoldenText, "cell=2,1,", "cell=02,01,") },
    };
    for (const AcceptedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<RecoveredMap> map = decodeRecovery(c.text);
        ASSERT_TRUE(map) << map.error();
        EXPECT_EQ(*map, goldenMap());
    }
}

TEST(RecoveryDecode, MissingFileAndNameLinesKeepTheirDefaults)
{
    const Result<RecoveredMap> map = decodeRecovery("Tessel unsaved map 1\nvariables=5\nname2=B\nend\n");
    ASSERT_TRUE(map) << map.error();
    RecoveredMap expected;
    expected.variableCount = 5;
    expected.names[2] = "B";
    EXPECT_EQ(*map, expected);
}

// The error is compared as a whole. The cases with a bad variable count are the ones that set
// another code.
struct RefusedCase {
    std::string_view name;
    std::string text;
    std::string_view error;
    ErrorCode code = ErrorCode::NotAMapFile;
};

const std::string kHead = "Tessel unsaved map 1\nvariables=4\n";
const std::string_view kNotACopy
    = "line 1: not a copy of an unsaved map (it does not begin with \"Tessel unsaved map\")";
const std::string_view kBadCount = "line 2: the variable count must be a number from 2 to 8";
// For numbers of the wrong form: "100" has three digits and lands here, while "33" is well formed
// and gets the message about columns and rows 0 to 32.
const std::string_view kBadCell = "line 3: a cell line reads cell=<column>,<row>,<text>";
const std::string_view kBadEscape = "line 3: a \"%\" is not followed by two hex digits";
const std::string_view kControl = "line 3: holds a control character that is not escaped";
const std::string_view kNoField = "line 3: is no key=value line";

// The line "cell=1,1,ab" is valid as it stands, so the missing "end" is reported; "en" has no "="
// and is refused as a line. Cells must rise strictly by row, then column: 5,1 after 0,2 fails on
// the row, and a repeated 1,1 gets the same message. A line with an unknown key is skipped, yet a
// raw control character in it is refused. The escape character in a version is shown as "?".
const RefusedCase kRefused[] = {
    // Not a copy at all, or one of another version.
    { "Empty", "", kNotACopy },
    { "MapFile", "TSM \x01\x04\x00\x04\x04"s, kNotACopy },
    { "SignatureWithoutVersion", "Tessel unsaved map\nvariables=4\nend\n", kNotACopy },
    { "NewerVersion", "Tessel unsaved map 2\nvariables=4\nend\n",
        "line 1: version \"2\" of the copy; this program reads version 1" },
    { "VersionWithControls", "Tessel unsaved map \x1B[2J\n",
        "line 1: version \"?[2J\" of the copy; this program reads version 1" },
    // Cut off, or something after the end.
    { "OnlyTheFirstLine", "Tessel unsaved map 1\n",
        "the copy ends after line 1 without its \"end\" line: it was cut off" },
    { "CutAfterACell", kHead + "cell=1,1,1\n", "the copy ends after line 3 without its \"end\" line: it was cut off" },
    { "CutInsideALine", kHead + "cell=1,1,ab", "the copy ends after line 3 without its \"end\" line: it was cut off" },
    { "CutInsideTheEndLine", kHead + "en", kNoField },
    { "CellAfterTheEnd", kHead + "end\ncell=1,1,1\n", "line 4: text after the \"end\" line" },
    { "BlankLineAfterTheEnd", kHead + "end\n\n", "line 4: text after the \"end\" line" },
    { "NoVariablesLine", "Tessel unsaved map 1\nfile=\nend\n", "the copy has no \"variables\" line" },
    // The variable count.
    { "OneVariable", "Tessel unsaved map 1\nvariables=1\nend\n", kBadCount, ErrorCode::InvalidVariableCount },
    { "NineVariables", "Tessel unsaved map 1\nvariables=9\nend\n", kBadCount, ErrorCode::InvalidVariableCount },
    { "CountInWords", "Tessel unsaved map 1\nvariables=four\nend\n", kBadCount, ErrorCode::InvalidVariableCount },
    { "CountEmpty", "Tessel unsaved map 1\nvariables=\nend\n", kBadCount, ErrorCode::InvalidVariableCount },
    { "CountWithSign", "Tessel unsaved map 1\nvariables=+4\nend\n", kBadCount, ErrorCode::InvalidVariableCount },
    { "CountHuge", "Tessel unsaved map 1\nvariables=99999999999999999999\nend\n", kBadCount,
        ErrorCode::InvalidVariableCount },
    // Fields given twice.
    { "SecondVariables", kHead + "variables=4\nend\n", "line 3: a second \"variables\" line" },
    { "SecondFile", kHead + "file=a\nfile=a\nend\n", "line 4: a second \"file\" line" },
    { "SecondName", kHead + "name3=A\nname3=B\nend\n", "line 4: a second \"name3\" line" },
    // Cells.
    { "CellColumnOutside", kHead + "cell=33,0,x\nend\n", "line 3: cell 33,0 lies outside columns and rows 0 to 32" },
    { "CellRowOutside", kHead + "cell=0,99,x\nend\n", "line 3: cell 0,99 lies outside columns and rows 0 to 32" },
    { "CellNegative", kHead + "cell=-1,0,x\nend\n", kBadCell },
    { "CellThreeDigits", kHead + "cell=100,0,x\nend\n", kBadCell },
    { "CellWithoutText", kHead + "cell=1,1\nend\n", kBadCell },
    { "CellWithoutRow", kHead + "cell=1\nend\n", kBadCell },
    { "CellColumnMissing", kHead + "cell=,1,x\nend\n", kBadCell },
    { "CellBlankInNumber", kHead + "cell=1, 1,x\nend\n", kBadCell },
    { "CellEmptyText", kHead + "cell=1,1,\nend\n", "line 3: cell 1,1 has no text" },
    { "CellTwice", kHead + "cell=1,1,a\ncell=1,1,b\nend\n",
        "line 4: cell 1,1 comes after cell 1,1; cells come row by row, each once" },
    { "CellsColumnByColumn", kHead + "cell=0,2,a\ncell=5,1,b\nend\n",
        "line 4: cell 5,1 comes after cell 0,2; cells come row by row, each once" },
    // Escapes and bytes that cannot stand in a line.
    { "EscapeCutByTheLineEnd", kHead + "cell=1,1,%4\nend\n", kBadEscape },
    { "EscapeNotHex", kHead + "cell=1,1,%G1\nend\n", kBadEscape },
    { "PercentAlone", kHead + "name1=%\nend\n", kBadEscape },
    { "PercentInFile", kHead + "file=100%\nend\n", kBadEscape },
    { "RawTab", kHead + "name1=A\tB\nend\n", kControl },
    { "RawCarriageReturnInsideALine", kHead + "name1=A\rB\nend\n", kControl },
    { "RawNul", kHead + "name1=A\0B\nend\n"s, kControl },
    { "RawDelete", kHead + "cell=1,1,\x7F\nend\n", kControl },
    { "ControlInAnUnknownKey", kHead + "colour=\x1B\nend\n", kControl },
    { "InvalidUtf8", kHead + "name1=\xFF\nend\n", "line 3: is not valid UTF-8" },
    { "OverlongUtf8", kHead + "cell=1,1,\xC0\xAF\nend\n", "line 3: is not valid UTF-8" },
    { "CutUtf8AtTheLineEnd", kHead + "file=\xE2\x82\nend\n", "line 3: is not valid UTF-8" },
    // Lines that are no field.
    { "BlankLine", kHead + "\nend\n", kNoField },
    { "NoEquals", kHead + "hello\nend\n", kNoField },
    { "EmptyKey", kHead + "=x\nend\n", kNoField },
    { "EndWithBlank", kHead + "end \n", kNoField },
};

TEST(RecoveryDecode, RefusesDamagedCopiesNamingTheLine)
{
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.name);
        const Result<RecoveredMap> map = decodeRecovery(c.text);
        ASSERT_FALSE(map);
        EXPECT_EQ(map.error(), c.error);
        EXPECT_EQ(map.code(), c.code);
    }
}

// The longest cut tried ends in "en". One byte more gives the text without its last line feed,
// which is a complete copy and accepted; hence the size + 1 in the loop's bound.
TEST(RecoveryDecode, EveryCutOfACopyIsRefused)
{
    // An atomic write leaves no half copy, but a full disk or a copy made by hand can.
    for (std::size_t size = 0; size + 1 < kGoldenText.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(decodeRecovery(std::string_view(kGoldenText).substr(0, size)));
    }
}

TEST(RecoveryFile, RoundTripThroughAFile)
{
    TempFolder folder;
    const std::string path = folder.path("unsaved.txt");
    ASSERT_TRUE(writeRecoveryFile(path, goldenMap()));
    EXPECT_EQ(folder.read("unsaved.txt"), kGoldenText);
    const Result<RecoveredMap> map = readRecoveryFile(path);
    ASSERT_TRUE(map) << map.error();
    EXPECT_EQ(*map, goldenMap());
    // No temporary file may stay beside the copy.
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST(RecoveryFile, ReadErrorsNameTheFileAndTheReason)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path("folder"));
    // One byte over the limit. The bytes are no copy either, so the expected FileTooLarge shows
    // that the size is judged before the content.
    folder.write("huge", std::string(kMaxRecoveryFileBytes + 1, 'x'));
    folder.write("cut", kGoldenText.substr(0, 40));
    folder.write("other", "[Options]\nVariables=4\n");
    struct Case {
        std::string name;
        ErrorCode code;
        std::string reason;
    };
    // The decoder's reasons have no full stop; readRecoveryFile() adds it along with the quoted
    // path.
    const Case cases[] = {
        { "missing", ErrorCode::FileMissing, "it does not exist." },
        { "folder", ErrorCode::NotARegularFile, "not a regular file." },
        { "huge", ErrorCode::FileTooLarge, "too large (more than 4194304 bytes)." },
        { "cut", ErrorCode::NotAMapFile, "the copy ends after line 3 without its \"end\" line: it was cut off." },
        { "other", ErrorCode::NotAMapFile, std::string(kNotACopy) + "." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<RecoveredMap> map = readRecoveryFile(folder.path(c.name));
        ASSERT_FALSE(map);
        EXPECT_EQ(map.code(), c.code);
        const std::string quoted = "\"" + folder.path(c.name) + "\": ";
        EXPECT_NE(map.error().find(quoted + c.reason), std::string::npos) << map.error();
    }
}

TEST(RecoveryFile, ACopyAtTheLimitIsWrittenAndReadOneByteMoreIsRefused)
{
    RecoveredMap map = goldenMap();
    map.cells.back().text = "x";
    // The 1 makes up for the "x" that is already counted and gets replaced. With "x" the copy
    // takes 193 bytes, so room is 4194304 - 193 + 1 = 4194112, and 192 other bytes plus room give
    // the limit exactly. This works because "x" needs no escape and takes one byte.
    const std::size_t room = kMaxRecoveryFileBytes - encodeRecovery(map).size() + 1;
    map.cells.back().text = std::string(room, 'x');
    ASSERT_EQ(encodeRecovery(map).size(), kMaxRecoveryFileBytes);

    TempFolder folder;
    const std::string path = folder.path("unsaved.txt");
    ASSERT_TRUE(writeRecoveryFile(path, map));
    const Result<RecoveredMap> back = readRecoveryFile(path);
    ASSERT_TRUE(back) << back.error();
    EXPECT_TRUE(*back == map);

    // The larger copy is refused before anything is written: the one at the limit stays.
    RecoveredMap larger = map;
    larger.cells.back().text += 'x';
    const Status refused = writeRecoveryFile(path, larger);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.code(), ErrorCode::FileTooLarge);
    EXPECT_EQ(refused.error(),
        "Cannot write file \"" + path
            + "\": the copy of the map would take 4194305 bytes, more than the 4194304 that a "
              "copy may hold.");
    EXPECT_EQ(folder.read("unsaved.txt").size(), kMaxRecoveryFileBytes);
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST(RecoveryFile, AFailedWriteLeavesTheEarlierCopy)
{
    TempFolder folder;
    const std::string path = folder.path("unsaved.txt");
    ASSERT_TRUE(writeRecoveryFile(path, goldenMap()));
    {
        // The failure lasts as long as this object, so it needs a name and a block of its own; the
        // checks below run after it has ended.
        const ScopedWriteFailure diskFull;
        // Writes a different map, so that a replaced file could not pass for the earlier copy.
        const Status status = writeRecoveryFile(path, RecoveredMap {});
        ASSERT_FALSE(status);
        EXPECT_EQ(status.code(), ErrorCode::FileUnwritable);
        EXPECT_NE(status.error().find("\"" + path + "\""), std::string::npos) << status.error();
    }
    EXPECT_EQ(folder.read("unsaved.txt"), kGoldenText);
    EXPECT_EQ(folder.fileCount(), 1);
}

} // namespace
} // namespace tessel::testing
