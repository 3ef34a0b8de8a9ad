// The ini file: reading sections and keys by the ini rules, editing in place,
// the Windows-1251 file boundary and whole-or-nothing writes.
#include "storage/IniFile.h"
#include "map/Utf8Text.h"
#include "storage/IniDocument.h"

#include "storage/TempFolder.h"
#include "support/FifoWatchdog.h"
#include "support/ScopedOpenFailure.h"
#include "support/ScopedWriteFailure.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace tessel::testing {
namespace {

using Entries = std::vector<IniEntry>;

// The order of the members matters: path is built from folder, and ini from path. No file exists
// at first; a test that needs one writes it.
class IniFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string path = folder.path("tessel.ini");
    IniFile ini { path };
};

// One file and the section asked of it. The section name may differ from the file's in letter
// case, because lookups ignore the case of Latin letters.
struct SectionCase {
    std::string_view name;
    std::string file;
    std::string_view section;
    Entries expected;
};

// The first equals sign ends the key, so "B=x=y" reads as B with the value "x=y", while "=nokey"
// has no key and is dropped. When a key or a section is repeated, the first one counts:
// BITSAVE=false does not override BitSave=true, and B=2 under the second [OPTIONS] is not seen.
const SectionCase kSectionCases[] = {
    { "TrimmedInFileOrder", "[Options]\r\n  Zeta = 1 \r\nalpha=two words\t\r\n", "Options",
        { { "Zeta", "1" }, { "alpha", "two words" } } },
    { "EmptyValueIsAbsent", "[Options]\r\nGlueMethod=\r\nBitSave =  \r\nDrawFocus=true\r\n", "Options",
        { { "DrawFocus", "true" } } },
    { "RepeatedKeyCountsOnceWithItsFirstValue", "[Options]\r\nBitSave=true\r\nX=1\r\nBITSAVE=false\r\n", "Options",
        { { "BitSave", "true" }, { "X", "1" } } },
    { "SectionNameWithoutLetterCase", "[ options ]\r\nA=1\r\n", "OPTIONS", { { "A", "1" } } },
    { "OnlyItsOwnSection", "[Language]\r\nA=1\r\n[Options]\r\nB=2\r\n[Other]\r\nC=3\r\n", "Options", { { "B", "2" } } },
    { "CommentsAndBareLinesIgnored", "[Options]\r\n; A=1\r\nnoequals\r\n=nokey\r\n\r\nB=2\r\n", "Options",
        { { "B", "2" } } },
    { "LineFeedOnlyAndNoFinalLineEnd", "[Options]\nA=1\nB=x=y", "Options", { { "A", "1" }, { "B", "x=y" } } },
    { "EntriesBeforeAnySectionBelongToNone", "A=1\r\n[Options]\r\nB=2\r\n", "Options", { { "B", "2" } } },
    { "FirstOfTwoSectionsOfOneName", "[Options]\r\nA=1\r\n[OPTIONS]\r\nB=2\r\n", "Options", { { "A", "1" } } },
    { "MissingSection", "[Language]\r\nA=1\r\n", "Options", {} },
};

TEST_F(IniFileTest, ReadsASectionByTheIniRules)
{
    for (const SectionCase& c : kSectionCases) {
        SCOPED_TRACE(c.name);
        // The same IniFile object reads each new file, so it must not keep answers from an earlier
        // read.
        folder.write("tessel.ini", c.file);
        EXPECT_EQ(ini.ReadSection(c.section), c.expected);
    }
}

TEST_F(IniFileTest, AMissingFileReadsAsEmpty)
{
    EXPECT_TRUE(ini.ReadSection("Options").empty());
    EXPECT_EQ(ini.ReadString("Language", "CurrentLanguage", "none"), "none");
    // Reading must not create the file: the folder is still empty.
    EXPECT_EQ(folder.fileCount(), 0);
}

TEST_F(IniFileTest, ReadsOneKeyWithoutLetterCaseWhereverItStands)
{
    // The same key stands in another section first and then twice in the right one. Only the first
    // match within [language] may be returned, without the blanks around it.
    folder.write("tessel.ini",
        "[Other]\r\nCurrentLanguage=Wrong.lng\r\n"
        "[language]\r\nSupportedLanguages=English,Deutsch\r\n currentlanguage = Deutsch.lng \r\n"
        "CurrentLanguage=Second.lng\r\nEmpty=\r\n");
    EXPECT_EQ(ini.ReadString("Language", "CurrentLanguage"), "Deutsch.lng");
    EXPECT_EQ(ini.ReadString("LANGUAGE", "CURRENTLANGUAGE"), "Deutsch.lng");
    // A key that is present but empty gives the empty string, not the default. ReadSection, in
    // contrast, leaves such a key out, so the two calls cannot stand in for each other.
    EXPECT_EQ(ini.ReadString("Language", "Empty", "default"), "");
    EXPECT_EQ(ini.ReadString("Language", "Missing", "default"), "default");
    EXPECT_EQ(ini.ReadString("Missing", "CurrentLanguage"), "");
}

struct Write {
    std::string section;
    std::string key;
    std::string value;
};

// The writes are made one after another, each as a save of its own, and the file is then compared
// byte for byte.
struct EditCase {
    std::string_view name;
    std::string before; ///< empty: no file
    std::vector<Write> writes;
    std::string after;
};

// A rewritten line keeps its place and the file's spelling of the key but loses its blanks: "
// bitsave = true " becomes "bitsave=false". Each CR and LF in a value becomes a space, so
// "x\r\n[Options]" is stored as "x  [Options]" on one line and cannot open a section. If the last
// line has no line end, as "B=2" here, it gets one before a new section header follows.
const EditCase kEditCases[] = {
    { "FirstWriteCreatesTheFile", "", { { "Options", "BitSave", "true" } }, "[Options]\r\nBitSave=true\r\n" },
    { "RewrittenKeyKeepsItsLineAndCase", "[Options]\r\n bitsave = true \r\nX=1\r\n",
        { { "Options", "BitSave", "false" } }, "[Options]\r\nbitsave=false\r\nX=1\r\n" },
    { "NewKeyAfterTheLastEntryOfItsSection", "; settings\r\n[Options]\r\nA=1\r\n\r\n[Language]\r\nB=2\r\n",
        { { "OPTIONS", "C", "3" }, { "Language", "D", "4" } },
        "; settings\r\n[Options]\r\nA=1\r\nC=3\r\n\r\n[Language]\r\nB=2\r\nD=4\r\n" },
    { "NewKeyInAnEmptySectionFollowsItsHeader", "[Options]\r\n\r\n[Language]\r\n", { { "Options", "A", "1" } },
        "[Options]\r\nA=1\r\n\r\n[Language]\r\n" },
    { "NewSectionAtTheEndOfTheFile", "[Language]\r\nB=2", { { "Options", "A", "1" }, { "Options", "C", "3" } },
        "[Language]\r\nB=2\r\n[Options]\r\nA=1\r\nC=3\r\n" },
    { "LineFeedFileIsWrittenWithCrLf", "[Options]\nA=1\n", { { "Options", "A", "2" } }, "[Options]\r\nA=2\r\n" },
    { "FirstOfARepeatedKeyIsRewritten", "[Options]\r\nA=1\r\na=2\r\n", { { "Options", "A", "3" } },
        "[Options]\r\nA=3\r\na=2\r\n" },
    { "LineBreakInAValueCannotStartAnotherEntry", "",
        { { "Language", "CurrentLanguage", "x\r\n[Options]\r\nBitSave=true" } },
        "[Language]\r\nCurrentLanguage=x  [Options]  BitSave=true\r\n" },
    { "EmptyValueIsWritten", "[Language]\r\nSupportedLanguages=English\r\n",
        { { "Language", "SupportedLanguages", "" } }, "[Language]\r\nSupportedLanguages=\r\n" },
};

TEST_F(IniFileTest, WritesKeysWhereTheyBelong)
{
    for (const EditCase& c : kEditCases) {
        SCOPED_TRACE(c.name);
        ::unlink(path.c_str());
        // The file of the case before is already gone, so an empty text here leaves no file at all
        // rather than an empty one, and the write has to create it.
        if (!c.before.empty())
            folder.write("tessel.ini", c.before);
        for (const Write& w : c.writes)
            ASSERT_TRUE(ini.WriteString(w.section, w.key, w.value));
        EXPECT_EQ(folder.read("tessel.ini"), c.after);
        EXPECT_EQ(folder.fileCount(), 1);
    }
}

TEST_F(IniFileTest, SeveralKeysInOneRewrite)
{
    folder.write("tessel.ini", "[Translations]\r\nForm1.N1.Caption=Файл\r\n");
    // One call both edits and adds: form1.n1.caption finds the existing line and keeps its
    // spelling, and Form1.N2.Caption goes after it.
    ASSERT_TRUE(ini.WriteStrings("Translations", { { "Form1.N2.Caption", "Правка" }, { "form1.n1.caption", "File" } }));
    EXPECT_EQ(ini.ReadSection("Translations"),
        (Entries { { "Form1.N1.Caption", "File" }, { "Form1.N2.Caption", "Правка" } }));
}

TEST_F(IniFileTest, NoKeysToWriteAddNoSection)
{
    folder.write("tessel.ini", "[Options]\r\nA=1\r\n");
    // An empty list must succeed without leaving a bare [Translations] header in the file.
    ASSERT_TRUE(ini.WriteStrings("Translations", {}));
    EXPECT_EQ(folder.read("tessel.ini"), "[Options]\r\nA=1\r\n");
}

TEST_F(IniFileTest, CyrillicIsWindows1251OnDiskAndUtf8InMemory)
{
    ASSERT_TRUE(ini.WriteString("Translations", "Options.GroupBox.Caption", "Установки карты"));
    EXPECT_EQ(folder.read("tessel.ini"),
        "[Translations]\r\nOptions.GroupBox.Caption=\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE8 \xEA\xE0\xF0\xF2\xFB\r\n");
    EXPECT_EQ(ini.ReadString("Translations", "Options.GroupBox.Caption"), "Установки карты");

    // A key that the file spells in Cyrillic is found and keeps its spelling.
    folder.write("tessel.ini", "[\xC6]\r\n\xCA\xEB\xFE\xF7=1\r\n");
    // Section and key names are converted as well as values. If the UTF-8 names here did not match
    // the Windows-1251 bytes on disk, the write would add a second section and the old value 1
    // would be read back.
    ASSERT_TRUE(ini.WriteString("Ж", "Ключ", "2"));
    EXPECT_EQ(ini.ReadSection("Ж"), (Entries { { "Ключ", "2" } }));
}

// A FIFO as the settings file blocked the program at start.
TEST_F(IniFileTest, AFifoReadsAsEmptyWithoutWaitingAndIsNotReplaced_BUG)
{
    // Opening a FIFO for reading normally waits until someone opens it for writing. The watchdog
    // keeps a mistake here from hanging the test run, and fired() tells whether it had to step in.
    FifoWatchdog fifo(path);
    ASSERT_TRUE(fifo.created());
    EXPECT_TRUE(ini.ReadSection("Options").empty());
    EXPECT_EQ(ini.ReadString("Language", "CurrentLanguage", "none"), "none");
    // The write must fail as well: a save that renames a new file over the path would put a
    // regular file in place of the FIFO.
    EXPECT_FALSE(ini.WriteString("Options", "BitSave", "true"));
    EXPECT_FALSE(fifo.fired()) << "a read waited for a writer";
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsSaidOnceAndNeverReplaced)
{
    EXPECT_TRUE(ini.CheckReadable()) << "a missing file is no error";
    // A folder at the path stands for a file that exists but cannot be read. This works for root
    // too, whom permission bits would not stop.
    std::filesystem::create_directory(path);
    EXPECT_EQ(ini.CheckReadable().error(), "Cannot open file \"" + path + "\": not a regular file.");
    // A write reports the same error as the check. Taking an unreadable file for an empty one
    // would replace the user's settings with the single new key.
    EXPECT_EQ(ini.WriteString("Options", "BitSave", "true").error(), ini.CheckReadable().error());
    std::filesystem::remove(path);

    // The filler alone is as long as the limit, so the 25 bytes before it push the file over. They
    // hold a valid entry, which must not be returned: a file that is too large is not read in
    // part.
    const std::string huge = "[Options]\r\nBitSave=true\r\n" + std::string(kMaxIniFileSize, ';');
    folder.write("tessel.ini", huge);
    EXPECT_EQ(ini.CheckReadable().error(),
        "Cannot open file \"" + path + "\": too large (more than " + std::to_string(kMaxIniFileSize) + " bytes).");
    EXPECT_TRUE(ini.ReadSection("Options").empty());
    EXPECT_FALSE(ini.WriteString("Options", "BitSave", "false"));
    EXPECT_EQ(folder.read("tessel.ini"), huge);
}

// Reading a section compared each key with every key before it: 40,000 entries of a language file took 25 s.
// The time is measured by the benchmark; here the many keys must still read by the rules.
TEST_F(IniFileTest, ASectionOfManyKeysKeepsTheFirstValueOfEachKey)
{
    std::string text = "[Translations]\r\n";
    constexpr int kKeys = 40000;
    for (int i = 0; i < kKeys; ++i)
        text += "Form1.C" + std::to_string(i) + ".Caption=" + std::to_string(i) + "\r\n";
    // Every even key comes again in another letter case, 20,000 lines in all. The section must
    // still have 40,000 entries, with entry i holding key i, because the repeats neither count nor
    // change the order.
    for (int i = 0; i < kKeys; i += 2)
        text += "FORM1.c" + std::to_string(i) + ".CAPTION=again\r\n";
    folder.write("tessel.ini", text);
    const Entries entries = ini.ReadSection("TRANSLATIONS");
    ASSERT_EQ(entries.size(), std::size_t { kKeys });
    EXPECT_EQ(entries[12345], (IniEntry { "Form1.C12345.Caption", "12345" }));
    EXPECT_EQ(entries.back(), (IniEntry { "Form1.C39999.Caption", "39999" }));

    // Writing as many keys at once keeps them all, each in its line.
    std::vector<IniEntry> writes;
    // Every fourth key is rewritten, 10,000 in all, in lower case. Entry 4 must then have its new
    // value under the file's own spelling, entry 5 must be untouched, and the one unknown key must
    // come last as entry 40,001.
    for (int i = 0; i < kKeys; i += 4)
        writes.push_back({ "form1.c" + std::to_string(i) + ".caption", "new" });
    writes.push_back({ "Form1.Extra.Caption", "added" });
    ASSERT_TRUE(ini.WriteStrings("Translations", writes));
    const Entries rewritten = ini.ReadSection("Translations");
    ASSERT_EQ(rewritten.size(), std::size_t { kKeys + 1 });
    EXPECT_EQ(rewritten[4], (IniEntry { "Form1.C4.Caption", "new" }));
    EXPECT_EQ(rewritten[5], (IniEntry { "Form1.C5.Caption", "5" }));
    EXPECT_EQ(rewritten.back(), (IniEntry { "Form1.Extra.Caption", "added" }));
}

TEST_F(IniFileTest, AFailedWriteLeavesTheFileAsItWasAndNamesIt)
{
    const std::string before = "[Options]\r\nBitSave=true\r\n";
    folder.write("tessel.ini", before);
    Status written;
    {
        // Failure is simulated for the write alone. The old text must survive whole, and the file
        // count shows that no temporary file stays behind.
        ScopedWriteFailure full;
        written = ini.WriteString("Options", "BitSave", "false");
    }
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find(path), std::string::npos) << written.error();
    EXPECT_EQ(folder.read("tessel.ini"), before);
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST_F(IniFileTest, AFolderThatTakesNoNewFileKeepsTheOldFile)
{
    // As a read-only folder does for an ordinary user: the temporary file beside the target cannot be made.
    const std::string before = "[Options]\r\nBitSave=true\r\n";
    folder.write("tessel.ini", before);
    Status written;
    {
        // Here the temporary file cannot even be opened, an earlier step than the failed write
        // above. Simulating it lets the test work for root as well, who could write in a read-only
        // folder.
        ScopedOpenFailure noNewFile;
        written = ini.WriteString("Options", "BitSave", "false");
    }
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find(path), std::string::npos) << written.error();
    EXPECT_EQ(folder.read("tessel.ini"), before);
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST_F(IniFileTest, AFileInAMissingFolderIsAnErrorNamingIt)
{
    // A write creates a missing file but not a missing folder. The caller gets an error with the
    // full path.
    IniFile lost(folder.path("missing/tessel.ini"));
    const Status written = lost.WriteString("Options", "BitSave", "true");
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find(folder.path("missing/tessel.ini")), std::string::npos) << written.error();
}

TEST_F(IniFileTest, NamesThatWouldBreakTheFileAreRefused)
{
    const std::string before = "[Options]\r\nA=1\r\n";
    // Each of these names would change its meaning when read back. With the key "A=B" the line
    // would be "A=B=1", which reads as A with the value "B=1"; "; A" would become a comment, and a
    // line break would split the line. Names are refused, whereas line breaks in a value are
    // replaced by spaces, since a changed name would no longer be found.
    const Write bad[] = {
        { "Options", "", "1" },
        { "Options", "A=B", "1" },
        { "Options", "[Options]", "1" },
        { "Options", "A\nB", "1" },
        { "Options", "; A", "1" },
        { "", "A", "1" },
        { "Opt]ions", "A", "1" },
        { "Opt\r\nions", "A", "1" },
    };
    for (const Write& w : bad) {
        SCOPED_TRACE(w.section + "/" + w.key);
        // The file is written anew for each name, so one case cannot affect the next.
        folder.write("tessel.ini", before);
        const Status written = ini.WriteString(w.section, w.key, w.value);
        EXPECT_FALSE(written);
        EXPECT_NE(written.error().find(path), std::string::npos);
        EXPECT_EQ(folder.read("tessel.ini"), before);
    }
}

/// The lines of \a text as a reader of ini files sees them: split at LF, one CR before it dropped.
std::string eachLineWithCrLf(std::string_view text)
{
    std::string out;
    while (!text.empty()) {
        // Without a further LF, find returns npos: substr then takes the rest of the text as the
        // last line, and remove_prefix below empties it to end the loop. A final LF therefore adds
        // no extra blank line, and an empty text gives no lines.
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // Only one CR belongs to the line end; others are content. "x\r\r\n" is the line "x\r" and
        // comes out as "x\r\r\n" again.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        out += std::string(line) + "\r\n";
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    }
    return out;
}

// Blank lines and other lines that no lookup looks into are held in runs; the text comes back line for line,
// and the headers and entries between the runs are found and edited in place.
TEST(IniDocumentLines, RunsOfOtherLinesComeBackLineForLine)
{
    // The texts mix blank lines, lines of blanks only, stray CRs, comments and a missing last line
    // end, placed before, between and after entries.
    const std::string_view texts[] = {
        "",
        "\n",
        "\r\n\r\n",
        "  \n\t\r\n \r",
        "x\r\r\n\r\r\n",
        "; comment\n\n[S]\n\n\na=1\n  \n; more\nnot an entry\n\n",
        "[S]\r\na=1\r",
        "\n\n[S]\n   a  =  1   \n\n\n[T]\nb=2",
        "[S]\na=1\n\n\n",
    };
    for (const std::string_view text : texts) {
        SCOPED_TRACE(::testing::PrintToString(std::string(text)));
        const IniDocument document = IniDocument::parse(text);
        // Line ends become CR LF, but the rest of a line is kept as it was: "   a  =  1   " stays
        // that way until its key is written.
        EXPECT_EQ(document.text(), eachLineWithCrLf(text));
        // Texts with both of these hold the entry a=1 in section S, so the lookup and the edit
        // below apply to them alone.
        if (text.find("a") != std::string_view::npos && text.find("[S]") != std::string_view::npos) {
            EXPECT_EQ(document.value("s", "A"), "1");
            IniDocument edited = document;
            edited.setAll("S", { { "a", "2" }, { "c", "3" } });
            // The edited text is parsed again, so the new entries are checked as a later reader
            // would find them. Exactly two may come back: a with its new value, and c after it but
            // still before any [T].
            const IniDocument reread = IniDocument::parse(edited.text());
            EXPECT_EQ(reread.section("S"), (Entries { { "a", "2" }, { "c", "3" } }));
        }
    }
    // A new key goes right after the last entry, before the blank lines that follow it.
    IniDocument document = IniDocument::parse("[S]\na=1\n\n\n[T]\n");
    // set changes only the document in memory; text() gives the result without any file being
    // involved.
    document.set("S", "b", "2");
    EXPECT_EQ(document.text(), "[S]\r\na=1\r\nb=2\r\n\r\n\r\n[T]\r\n");
}

// Bytes outside ASCII must pass unchanged, or UTF-8 letters would be damaged. As a result,
// Cyrillic names match only in the same letter case, unlike Latin ones. The last check makes sure
// that a mere beginning of a name does not count as equal.
TEST(AsciiLetterCase, OnlyLatinLettersChange)
{
    EXPECT_EQ(asciiUpper("GlueMethod zä Ж ж"), "GLUEMETHOD Zä Ж ж");
    EXPECT_TRUE(equalsIgnoringAsciiCase("DrawFocus", "DRAWFOCUS"));
    EXPECT_FALSE(equalsIgnoringAsciiCase("ж", "Ж"));
    EXPECT_FALSE(equalsIgnoringAsciiCase("Draw", "DrawFocus"));
}

} // namespace
} // namespace tessel::testing
