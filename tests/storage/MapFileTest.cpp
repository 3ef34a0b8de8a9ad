// The map file's bytes: golden files built in memory, the read-back rules of
// both body forms and the files the decoder refuses.
#include "storage/MapFile.h"
#include "storage/MapFileCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessel::testing {
namespace {

using Cells = std::vector<std::string>;

// The same kind of image is given to the encoder and expected back from the decoder, so comparing
// whole images checks the variable count and the form as well as the cells.
MapFileImage imageOf(int n, bool bitForm, const Cells& cells)
{
    return MapFileImage { n, bitForm, cells };
}

TEST(MapFile, FileSizesOfEveryVariableCountAndForm)
{
    struct Row {
        int n;
        std::size_t plain;
        std::size_t bit;
    };
    // A plain file is 12 header bytes plus one byte per cell; a bit file is 12 plus two planes,
    // each rounded up to whole bytes. Three variables give 12 + 8 = 20 and 12 + 2 * 1 = 14; two
    // variables also give 14, because a plane of 4 bits still takes a byte.
    const Row rows[]
        = { { 2, 16, 14 }, { 3, 20, 14 }, { 4, 28, 16 }, { 5, 44, 20 }, { 6, 76, 28 }, { 7, 140, 44 }, { 8, 268, 76 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.n);
        const Cells cells(std::size_t { 1 } << row.n, "1");
        EXPECT_EQ(encodeMapFile(imageOf(row.n, false, cells)).size(), row.plain);
        EXPECT_EQ(encodeMapFile(imageOf(row.n, true, cells)).size(), row.bit);
    }
}

TEST(MapFile, BitFormOfFourVariablesMatchesTheWorkedExample)
{
    // "1" in column 1, rows 1 and 2; "*" in column 4, row 4 (cell 15); the rest empty or "0".
    Cells cells(16, "");
    // Cells run down the columns and bits start at the high end of a byte, so cells 0 and 1 make
    // 0xC0 in the plane of ones.
    cells[0] = cells[1] = "1";
    // The second plane holds the don't-cares; cell 15 is the lowest bit of its second byte, hence
    // 0x01.
    cells[15] = "*";
    cells[5] = "0";
    const std::string expected = bytesOf({ 0x54, 0x53, 0x4D, 0x20, 0x01, 0x04, 0x01, 0x04, 0x04, 0, 0, 0, //
        0xC0, 0x00, 0x00, 0x01 });
    EXPECT_EQ(encodeMapFile(imageOf(4, true, cells)), expected);
}

TEST(MapFile, PlainFormWritesOneBytePerCellColumnByColumn)
{
    // Two variables: column 1 holds "1" over "*", column 2 holds "" over "7".
    const std::string expected = headerFor(2, 0) + bytesOf({ 1, 2, 0, 7 });
    EXPECT_EQ(encodeMapFile(imageOf(2, false, { "1", "*", "", "7" })), expected);
}

TEST(MapFile, TwoVariableBitFormUsesOnlyTheHighNibbleOfEachPlane)
{
    const std::string bytes = encodeMapFile(imageOf(2, true, { "1", "*", "0", "1" }));
    // Cells 0 and 3 are "1", binary 1001, and cell 1 is "*", binary 0100.
    EXPECT_EQ(bytes, headerFor(2, 1) + bytesOf({ 0x90, 0x40 }));
    EXPECT_EQ(bytes.size(), 14U);

    // Bits after the last cell mean nothing when read.
    const auto image = decodeMapFile(headerFor(2, 1) + bytesOf({ 0x9F, 0x4F }));
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image->cells, (Cells { "1", "*", "0", "1" }));
}

TEST(MapFile, PlainCellBytes)
{
    struct Case {
        std::string_view text;
        int byte;
    };
    // A lone "*" gives 2; other texts give their leading decimal number modulo 256, or 0 if there
    // is none. So "300" is 300 - 256 = 44, "-1" wraps to 255 and "1 2" stops at the blank. The
    // long number works because 10^20 is a multiple of 256.
    const Case cases[] = {
        { "0", 0 },
        { "1", 1 },
        { "*", 2 },
        { "", 0 },
        { "2", 2 },
        { "7", 7 },
        { "255", 255 },
        { "256", 0 },
        { "300", 44 },
        { " 12", 12 },
        { "\t12", 12 },
        { "+5", 5 },
        { "-1", 255 },
        { "-256", 0 },
        { "12abc", 12 },
        { "abc", 0 },
        { "x", 0 },
        { "-", 0 },
        { "**", 0 },
        { "*1", 0 },
        { "1 2", 1 },
        // The low 8 bits of a number far beyond any machine word: 10^20 - 1 is 255 modulo 256.
        { "99999999999999999999", 255 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(plainCellByte(c.text), c.byte);
    }
}

TEST(MapFile, PlainFormReadsByteTwoAsDontCareAndOthersAsDecimal)
{
    const auto image = decodeMapFile(headerFor(2, 0) + bytesOf({ 2, 0, 7, 255 }));
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(*image, imageOf(2, false, { "*", "0", "7", "255" }));
}

TEST(MapFile, PlainRoundTripTurnsEmptyIntoZeroAndTwoIntoDontCare)
{
    const auto image = decodeMapFile(encodeMapFile(imageOf(2, false, { "", "2", "7", "1" })));
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image->cells, (Cells { "0", "*", "7", "1" }));
}

TEST(MapFile, BitFormKeepsOnlyOnesAndDontCares)
{
    // The planes become 0x84 (cells 0 and 5) and 0x22 (cells 2 and 6). A text other than "1" or
    // "*" sets no bit, so "", "7" and "x" come back as "0".
    const Cells saved = { "1", "", "*", "0", "7", "1", "*", "x" };
    const auto image = decodeMapFile(encodeMapFile(imageOf(3, true, saved)));
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(*image, imageOf(3, true, { "1", "0", "*", "0", "0", "1", "*", "0" }));
}

TEST(MapFile, CellInBothPlanesReadsAsDontCare)
{
    // Only cell 0 has its bit in both planes; the don't-care plane wins there.
    const auto image = decodeMapFile(headerFor(2, 1) + bytesOf({ 0xF0, 0x80 }));
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image->cells, (Cells { "*", "1", "1", "1" }));
}

TEST(MapFile, AnyNonZeroBodyFormReadsAsBitForm)
{
    for (int form : { 1, 5, 255 }) {
        SCOPED_TRACE(form);
        // 0xA0 puts "1" in cells 0 and 2, 0x10 puts "*" in cell 3, and cell 1 has no bit.
        const auto image = decodeMapFile(headerFor(2, form) + bytesOf({ 0xA0, 0x10 }));
        ASSERT_TRUE(image) << image.error();
        EXPECT_TRUE(image->bitForm);
        EXPECT_EQ(image->cells, (Cells { "1", "0", "1", "*" }));
    }
}

TEST(MapFile, FormatNumberPaddingAndTrailingBytesAreIgnored)
{
    std::string bytes = headerFor(2, 0) + bytesOf({ 1, 0, 0, 1 }) + "trailing";
    bytes[4] = 9;
    // Offset 4 is the format number and offsets 9 to 11 are padding; neither may influence the
    // decoded image.
    bytes[9] = bytes[10] = bytes[11] = static_cast<char>(0xFF);
    const auto image = decodeMapFile(bytes);
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(*image, imageOf(2, false, { "1", "0", "0", "1" }));
}

TEST(MapFile, EightVariablesRoundTripInBothForms)
{
    // Only "1", "*" and "0" are used, since these survive both forms unchanged.
    Cells cells;
    for (int m = 0; m < 256; ++m)
        cells.push_back(m % 3 == 0 ? "1" : (m % 3 == 1 ? "*" : "0"));
    for (bool bitForm : { false, true }) {
        SCOPED_TRACE(bitForm);
        const auto image = decodeMapFile(encodeMapFile(imageOf(8, bitForm, cells)));
        ASSERT_TRUE(image) << image.error();
        EXPECT_EQ(*image, imageOf(8, bitForm, cells));
    }
}

class RefusedMapFile : public ::testing::TestWithParam<Refusal> { };

TEST_P(RefusedMapFile, IsRefusedWithAReason)
{
    const Refusal& r = GetParam();
    // The header decoder alone must refuse exactly the Header cases. A bad variable count or body
    // passes it and is caught only by the full decoder below.
    EXPECT_EQ(!decodeMapFileHeader(r.bytes), r.stage == Refusal::Header);
    const auto image = decodeMapFile(r.bytes);
    ASSERT_FALSE(image);
    EXPECT_FALSE(image.error().empty());
}

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(MapFile, RefusedMapFile, ::testing::ValuesIn(refusedMapFiles()),
    [](const auto& info) { return refusalName(info.param); });

} // namespace
} // namespace tessel::testing
