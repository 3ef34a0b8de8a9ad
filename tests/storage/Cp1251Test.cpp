// Windows-1251 conversion: agreement with the C library's converter, lossless
// reading, and what happens to characters the code page cannot hold.
#include "storage/Cp1251.h"

#include <gtest/gtest.h>

#include <iconv.h>

namespace tessel::testing {
namespace {

/// The C library's own conversion of one Windows-1251 byte, or empty when it has none.
std::string iconvDecode(char byte)
{
    iconv_t cd = ::iconv_open("UTF-8", "CP1251");
    // iconv_open reports failure as -1 cast to its handle type, not as null. The empty result is
    // what lets the test below skip on a system without this converter.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    char in[1] = { byte };
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    // iconv moves outPtr past what it wrote, so the range from out to outPtr is the converted
    // character. One character takes at most four bytes in UTF-8, so eight are enough.
    const std::size_t done = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    ::iconv_close(cd);
    if (done == static_cast<std::size_t>(-1))
        return {};
    return std::string(out, outPtr);
}

TEST(Cp1251, AgreesWithTheCLibraryOnEveryAssignedByte)
{
    if (iconvDecode('A').empty())
        GTEST_SKIP() << "the C library has no CP1251 converter";
    for (int b = 0; b < 256; ++b) {
        // 0x98 is the one byte that Windows-1251 leaves unassigned, so there is no agreed answer
        // to compare. The round trip below still covers it.
        if (b == 0x98)
            continue;
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        const std::string expected = iconvDecode(byte[0]);
        EXPECT_EQ(cp1251ToUtf8(byte), expected);
        EXPECT_EQ(utf8ToCp1251(expected), byte);
    }
}

TEST(Cp1251, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1251(cp1251ToUtf8(all)), all);
}

TEST(Cp1251, CyrillicTextBecomesOneBytePerLetter)
{
    EXPECT_EQ(utf8ToCp1251("Карта Ёё"), "\xCA\xE0\xF0\xF2\xE0 \xA8\xB8");
    EXPECT_EQ(cp1251ToUtf8("\xCA\xE0\xF0\xF2\xE0 \xA8\xB8"), "Карта Ёё");
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    struct Case {
        std::string_view name;
        std::string utf8;
        std::string expected;
    };
    // A valid character without a place in the code page gives one mark however many bytes it has,
    // as the four-byte emoji does. In a malformed sequence each byte gives its own mark: two for
    // the overlong slash, three for the surrogate.
    const Case cases[] = {
        { "Greek",
            "a\xCE\xB1"
            "b",
            "a?b" },
        { "Emoji", "\xF0\x9F\x98\x80!", "?!" },
        { "LoneContinuationByte", "x\x80y", "x?y" },
        { "TruncatedSequence", "ok\xD0", "ok?" },
        { "OverlongSlash", "\xC0\xAF", "??" },
        { "Surrogate", "\xED\xA0\x80", "???" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToCp1251(c.utf8), c.expected);
    }
}

} // namespace
} // namespace tessel::testing
