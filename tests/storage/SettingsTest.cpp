// The settings file: where it lies, how the option and language keys are read
// from hand-written files, and what the program writes.
#include "storage/Settings.h"

#include "storage/TempFolder.h"
#include "support/OpenCounter.h"
#include "support/ScopedWriteFailure.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessel::testing {
namespace {

// The settings file is the program's path with ".ini" appended and nothing taken off, so the dot
// in "/opt/tessel-1.0/" does no harm and a renamed program gets its own file. A bare "tessel" has
// the folder "./", yet its settings file is named without that prefix.
TEST(SettingsLocation, LiesBesideTheProgram)
{
    struct Case {
        std::string_view program, folder, settings;
    };
    const Case cases[] = {
        { "/opt/tessel/tessel", "/opt/tessel/", "/opt/tessel/tessel.ini" },
        { "/opt/tessel/tessel-renamed", "/opt/tessel/", "/opt/tessel/tessel-renamed.ini" },
        { "/opt/tessel-1.0/tessel", "/opt/tessel-1.0/", "/opt/tessel-1.0/tessel.ini" },
        { "tessel", "./", "tessel.ini" },
        { "/tessel", "/", "/tessel.ini" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(ProgramFolder(c.program), c.folder);
        EXPECT_EQ(SettingsFileName(c.program), c.settings);
    }
}

// GoogleTest builds a new fixture for each test, so each starts with its own folder and without a
// settings file.
class SettingsTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Declared after the folder because its path comes from there, and members are initialised in
    // order of declaration.
    IniFile ini { folder.path("tessel.ini") };
};

OptionSettings options(bool movable, bool sizing, bool focus, bool bitSave, TGlueMethod method, bool exact = false,
    bool loops = true, bool whileTyping = false)
{
    // The values go in by position, so two neighbouring bools swapped here would compile and set
    // the wrong options. Fields not listed, such as the look's options, notation and theme, keep
    // their defaults.
    return OptionSettings { movable, sizing, focus, bitSave, method, exact, loops, whileTyping };
}

// Takes and returns a copy, so it can wrap a call of options() inside a table row.
OptionSettings withNotation(OptionSettings settings, FormulaNotation notation)
{
    settings.formulaNotation = notation;
    return settings;
}

/// The first-run settings with the look's options set.
OptionSettings withLook(bool loopStyles, bool largeText, bool themedPictures, ThemeSetting theme)
{
    OptionSettings settings;
    settings.loopStyles = loopStyles;
    settings.largeText = largeText;
    settings.themedPictures = themedPictures;
    settings.theme = theme;
    return settings;
}

struct OptionsCase {
    std::string_view name;
    std::string file;
    OptionSettings expected;
};

// A missing or empty key gives the default, which is on for DrawFocus and TermLoops. A key that is
// present is on for exactly "true" and off for other text, so "DrawFocus=yes" switches off an
// option that is on by default. GlueMethod works the same way: "DNF" is matched exactly and other
// text, even "dnf", means KNF. An unknown notation or theme falls back to the default instead. Key
// and section names match in any letter case, and the first of a repeated key counts.
const OptionsCase kOptionsCases[] = {
    { "NoFileGivesTheFirstRunDefaults", "", options(false, false, true, false, gmDNF) },
    { "AllOn",
        "[Options]\r\nMovableColRow=true\r\nSizingColRow=true\r\nDrawFocus=true\r\nBitSave=true\r\nGlueMethod=KNF\r\n",
        options(true, true, true, true, gmKNF) },
    { "AllOff",
        "[Options]\r\nMovableColRow=false\r\nSizingColRow=false\r\nDrawFocus=false\r\nBitSave=false\r\nGlueMethod="
        "DNF\r\n",
        options(false, false, false, false, gmDNF) },
    { "KeyInAnyLetterCase", "[options]\r\nbitsave=true\r\nMOVABLECOLROW=true\r\nsizingColRow=true\r\n",
        options(true, true, true, true, gmDNF) },
    { "ValuesKeepTheirLetterCase", "[Options]\r\nBitSave=TRUE\r\nMovableColRow=True\r\nGlueMethod=dnf\r\n",
        options(false, false, true, false, gmKNF) },
    { "AnyOtherValueIsOffOrKnf", "[Options]\r\nDrawFocus=yes\r\nGlueMethod=both\r\n",
        options(false, false, false, false, gmKNF) },
    { "EmptyValueCountsAsAbsent", "[Options]\r\nGlueMethod=\r\nDrawFocus=  \r\n",
        options(false, false, true, false, gmDNF) },
    { "FirstOfARepeatedKeyWins", "[Options]\r\nBitSave=true\r\nBITSAVE=false\r\nGlueMethod=KNF\r\nglueMethod=DNF\r\n",
        options(false, false, true, true, gmKNF) },
    { "BlanksAroundValuesAreDropped", "[Options]\r\n  BitSave  =  true  \r\n",
        options(false, false, true, true, gmDNF) },
    { "OtherSectionsDoNotCount", "[Language]\r\nBitSave=true\r\n[Opts]\r\nGlueMethod=KNF\r\n",
        options(false, false, true, false, gmDNF) },
    { "ExactMinimumOn", "[Options]\r\nexactminimum=true\r\n", options(false, false, true, false, gmDNF, true) },
    { "ExactMinimumOnlyForExactlyTrue", "[Options]\r\nExactMinimum=True\r\n",
        options(false, false, true, false, gmDNF, false) },
    { "TermLoopsOff", "[Options]\r\ntermloops=false\r\n", options(false, false, true, false, gmDNF, false, false) },
    { "TermLoopsOffForAnyOtherValue", "[Options]\r\nTermLoops=yes\r\n",
        options(false, false, true, false, gmDNF, false, false) },
    { "AnalyzeWhileTypingOn", "[Options]\r\nAnalyzeWhileTyping=true\r\n",
        options(false, false, true, false, gmDNF, false, true, true) },
    { "FormulaNotationByName", "[Options]\r\nformulanotation=vhdl\r\n",
        withNotation(options(false, false, true, false, gmDNF), FormulaNotation::Vhdl) },
    { "FormulaNotationOnlyAsNamed", "[Options]\r\nFormulaNotation=Latex\r\n",
        options(false, false, true, false, gmDNF) },
    { "FormulaNotationUnknown", "[Options]\r\nFormulaNotation=cobol\r\nGlueMethod=KNF\r\n",
        options(false, false, true, false, gmKNF) },
    { "FirstFormulaNotationWins", "[Options]\r\nFormulaNotation=overbar\r\nFORMULANOTATION=c\r\n",
        withNotation(options(false, false, true, false, gmDNF), FormulaNotation::Overbar) },
    { "LookOptionsOn", "[Options]\r\nloopstyles=true\r\nLargeText=true\r\nThemedPictures=true\r\ntheme=dark\r\n",
        withLook(true, true, true, ThemeSetting::Dark) },
    { "ThemeOfTheDesktop", "[Options]\r\nTheme=system\r\nLargeText=yes\r\n",
        withLook(false, false, false, ThemeSetting::System) },
    { "ThemeOnlyAsNamed", "[Options]\r\nTheme=Dark\r\n", withLook(false, false, false, ThemeSetting::Light) },
    { "ThemeUnknown", "[Options]\r\nTheme=sepia\r\nLoopStyles=true\r\n",
        withLook(true, false, false, ThemeSetting::Light) },
};

TEST_F(SettingsTest, ReadsTheOptionKeys)
{
    for (const OptionsCase& c : kOptionsCases) {
        SCOPED_TRACE(c.name);
        // The same IniFile reads each new text, so it must not hold on to what it read before.
        folder.write("tessel.ini", c.file);
        EXPECT_EQ(readOptions(ini), c.expected);
    }
}

// No file exists here, unlike in the first table case, which reads an empty one. The defaults live
// both in the reader and in the struct's initialisers, and this fails when just one of them is
// changed.
TEST_F(SettingsTest, DefaultsOfTheTableAndTheStructAgree)
{
    EXPECT_EQ(readOptions(ini), OptionSettings {});
}

TEST_F(SettingsTest, WritesEveryOptionKeyInItsOrderAndReadsItBack)
{
    // Differs from the defaults in several keys, so a key that is not written or not read back
    // shows up in the comparison.
    const OptionSettings written = withNotation(options(true, false, false, true, gmKNF), FormulaNotation::Prime);
    ASSERT_TRUE(writeOptions(ini, written));
    EXPECT_EQ(folder.read("tessel.ini"),
        "[Options]\r\nMovableColRow=true\r\nSizingColRow=false\r\nDrawFocus=false\r\nBitSave=true\r\nGlueMethod=KNF\r\n"
        "ExactMinimum=false\r\nTermLoops=true\r\nAnalyzeWhileTyping=false\r\n"
        "LoopStyles=false\r\nLargeText=false\r\nThemedPictures=false\r\nFormulaNotation=prime\r\nTheme=light\r\n");
    EXPECT_EQ(readOptions(ini), written);

    // Keys at their default must be written too: if they were left out, MovableColRow=true from
    // the write before would stay in the file and be read back.
    ASSERT_TRUE(writeOptions(ini, OptionSettings {}));
    EXPECT_EQ(readOptions(ini), OptionSettings {});

    // Light is the default and was covered by the writes above, which leaves these two themes.
    for (const ThemeSetting theme : { ThemeSetting::Dark, ThemeSetting::System }) {
        const OptionSettings look = withLook(true, true, true, theme);
        ASSERT_TRUE(writeOptions(ini, look));
        EXPECT_EQ(readOptions(ini), look);
    }
    // Looks at the file of the last round, the one with the system theme.
    EXPECT_NE(folder.read("tessel.ini")
                  .find("LoopStyles=true\r\nLargeText=true\r\nThemedPictures=true\r\n"
                        "FormulaNotation=system\r\nTheme=system\r\n"),
        std::string::npos);
}

TEST_F(SettingsTest, RewritingKeepsTheSpellingOfAHandWrittenKey)
{
    // Section and key are found in any letter case and changed where they stand. The missing keys
    // go in behind the section's last key, so the comment line ends up below them.
    folder.write("tessel.ini", "[OPTIONS]\r\nbitsave=true\r\n; mine\r\n");
    ASSERT_TRUE(writeOptions(ini, OptionSettings {}));
    EXPECT_EQ(folder.read("tessel.ini"),
        "[OPTIONS]\r\nbitsave=false\r\nMovableColRow=false\r\nSizingColRow=false\r\nDrawFocus=true\r\nGlueMethod="
        "DNF\r\n"
        "ExactMinimum=false\r\nTermLoops=true\r\nAnalyzeWhileTyping=false\r\n"
        "LoopStyles=false\r\nLargeText=false\r\nThemedPictures=false\r\nFormulaNotation=system\r\nTheme=light\r\n; "
        "mine\r\n");
}

TEST_F(SettingsTest, OneKeyWrittenAloneKeepsTheOthers)
{
    folder.write("tessel.ini", "[Options]\r\nglueMETHOD=DNF\r\nBitSave=true\r\n");
    OptionSettings changed;
    // Leaves bitSave at false while the file says true. BitSave=true must survive, which shows
    // that writeOption() touches just the key it is given.
    changed.glueMethod = gmKNF;
    changed.termLoops = false;
    // Replaces the value of the existing "glueMETHOD" line and keeps its spelling; "TermLoops" is
    // not there yet and is added at the section's end.
    ASSERT_TRUE(writeOption(ini, "GlueMethod", changed));
    ASSERT_TRUE(writeOption(ini, "TermLoops", changed));
    EXPECT_EQ(folder.read("tessel.ini"), "[Options]\r\nglueMETHOD=KNF\r\nBitSave=true\r\nTermLoops=false\r\n");
    EXPECT_EQ(readOptions(ini), options(false, false, true, true, gmKNF, false, false));

    changed.formulaNotation = FormulaNotation::Verilog;
    ASSERT_TRUE(writeOption(ini, kFormulaNotationKey, changed));
    EXPECT_EQ(folder.read("tessel.ini"),
        "[Options]\r\nglueMETHOD=KNF\r\nBitSave=true\r\nTermLoops=false\r\nFormulaNotation=verilog\r\n");
    EXPECT_EQ(readOptions(ini).formulaNotation, FormulaNotation::Verilog);

    changed.theme = ThemeSetting::System;
    ASSERT_TRUE(writeOption(ini, kThemeKey, changed));
    EXPECT_EQ(folder.read("tessel.ini"),
        "[Options]\r\nglueMETHOD=KNF\r\nBitSave=true\r\nTermLoops=false\r\nFormulaNotation=verilog\r\nTheme="
        "system\r\n");
}

TEST_F(SettingsTest, AFailedWriteStopsAndNamesTheFile)
{
    folder.write("tessel.ini", "[Options]\r\nBitSave=true\r\n");
    // Declared outside the block, so that the result can be checked and the file read after the
    // simulated failure has ended.
    Status written;
    {
        ScopedWriteFailure full;
        written = writeOptions(ini, OptionSettings {});
    }
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find(ini.FileName()), std::string::npos) << written.error();
    EXPECT_EQ(folder.read("tessel.ini"), "[Options]\r\nBitSave=true\r\n");
}

// The value is trimmed at its ends and then split at the commas, so blanks next to a comma stay: "
// English , Deutsch " gives "English " and " Deutsch". Unlike the option keys, this key counts in
// its exact spelling alone. An earlier line in another spelling still stops the search, so the
// right one behind it is not reached. An empty value gives no entry at all, not one empty entry.
TEST_F(SettingsTest, ReadsTheLanguageList)
{
    struct Case {
        std::string_view name;
        std::string file;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        { "FourInOrder", "[Language]\r\nSupportedLanguages=English,Deutsch,Polski,Czech\r\n",
            { "English", "Deutsch", "Polski", "Czech" } },
        { "EmptyPiecesKept", "[Language]\r\nSupportedLanguages=,English,,Deutsch,\r\n",
            { "", "English", "", "Deutsch", "" } },
        { "PiecesTakenAsTheyStand", "[Language]\r\nSupportedLanguages= English , Deutsch \r\n",
            { "English ", " Deutsch" } },
        { "OnlyTheExactSpellingCounts", "[Language]\r\nsupportedlanguages=English\r\n", {} },
        { "AnEarlierOtherSpellingHidesIt", "[Language]\r\nSUPPORTEDLANGUAGES=English\r\nSupportedLanguages=Deutsch\r\n",
            {} },
        { "EmptyValueIsAnEmptyList", "[Language]\r\nSupportedLanguages=\r\n", {} },
        { "NoFile", "", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("tessel.ini", c.file);
        EXPECT_EQ(readSupportedLanguages(ini), c.expected);
    }
}

TEST_F(SettingsTest, WritesTheLanguageList)
{
    ASSERT_TRUE(writeSupportedLanguages(ini, { "English", "Deutsch", "Polski", "Czech" }));
    EXPECT_EQ(folder.read("tessel.ini"), "[Language]\r\nSupportedLanguages=English,Deutsch,Polski,Czech\r\n");
    EXPECT_EQ(readSupportedLanguages(ini), (std::vector<std::string> { "English", "Deutsch", "Polski", "Czech" }));

    // An empty list overwrites the earlier value with nothing and keeps the key; the old four
    // languages must not come back.
    ASSERT_TRUE(writeSupportedLanguages(ini, {}));
    EXPECT_EQ(folder.read("tessel.ini"), "[Language]\r\nSupportedLanguages=\r\n");
    EXPECT_TRUE(readSupportedLanguages(ini).empty());

    ASSERT_TRUE(writeSupportedLanguages(ini, { "Русский" }));
    EXPECT_EQ(readSupportedLanguages(ini), (std::vector<std::string> { "Русский" }));
}

// The key is matched in any letter case, unlike SupportedLanguages, and may stand before or after
// it.
TEST_F(SettingsTest, CurrentLanguageIsFoundInEitherOrder)
{
    const std::string files[] = {
        "[Language]\r\nCurrentLanguage=Deutsch.lng\r\nSupportedLanguages=English,Deutsch\r\n",
        "[Language]\r\nSupportedLanguages=English,Deutsch\r\ncurrentLANGUAGE=Deutsch.lng\r\n",
    };
    for (const std::string& file : files) {
        folder.write("tessel.ini", file);
        EXPECT_EQ(readCurrentLanguage(ini), "Deutsch.lng");
    }
    folder.write("tessel.ini", "[Language]\r\nCurrentLanguage=\r\n");
    EXPECT_EQ(readCurrentLanguage(ini), "");
}

TEST_F(SettingsTest, KeysStandInTheOrderOfTheirFirstWriting)
{
    // The user picks English, which every window stores, and then closes the options dialog.
    for (int window = 0; window < 7; ++window)
        ASSERT_TRUE(writeCurrentLanguage(ini, "English.lng"));
    // The language section comes first in the file because it was written first, and within it
    // CurrentLanguage precedes SupportedLanguages for the same reason. The seven writes above
    // leave a single line, as each replaces the one before.
    ASSERT_TRUE(writeSupportedLanguages(ini, { "English" }));
    ASSERT_TRUE(writeOptions(ini, OptionSettings {}));
    EXPECT_EQ(folder.read("tessel.ini"),
        "[Language]\r\n"
        "CurrentLanguage=English.lng\r\n"
        "SupportedLanguages=English\r\n"
        "[Options]\r\n"
        "MovableColRow=false\r\n"
        "SizingColRow=false\r\n"
        "DrawFocus=true\r\n"
        "BitSave=false\r\n"
        "GlueMethod=DNF\r\n"
        "ExactMinimum=false\r\nTermLoops=true\r\nAnalyzeWhileTyping=false\r\n"
        "LoopStyles=false\r\nLargeText=false\r\nThemedPictures=false\r\nFormulaNotation=system\r\nTheme=light\r\n");
    EXPECT_EQ(readCurrentLanguage(ini), "English.lng");
}

// An expected std::nullopt stands for a placement that is not to be used at all, rather than one
// filled up with defaults.
struct PlacementCase {
    std::string_view name;
    std::string file;
    std::optional<WindowPlacement> expected;
};

// The four numbers count together: one that is missing, has a letter behind it or does not fit
// makes the whole placement unusable. 99999999999 is beyond a 32-bit int, whose largest value is
// 2147483647. A position may be negative, as -8 shows, but a width of 0 is refused.
TEST_F(SettingsTest, ReadsTheWindowPlacementOnlyWhenWhole)
{
    const PlacementCase cases[] = {
        { "NoSection", "", std::nullopt },
        { "Whole", "[Window]\r\nLeft=-8\r\nTop=20\r\nWidth=900\r\nHeight=640\r\nMaximized=true\r\n",
            WindowPlacement { -8, 20, 900, 640, true } },
        { "MaximizedOnlyForExactlyTrue", "[window]\r\nleft=1\r\ntop=2\r\nwidth=3\r\nheight=4\r\nmaximized=True\r\n",
            WindowPlacement { 1, 2, 3, 4, false } },
        { "AMissingNumber", "[Window]\r\nLeft=1\r\nTop=2\r\nWidth=3\r\n", std::nullopt },
        { "NotANumber", "[Window]\r\nLeft=1\r\nTop=2\r\nWidth=3x\r\nHeight=4\r\n", std::nullopt },
        { "NoSize", "[Window]\r\nLeft=1\r\nTop=2\r\nWidth=0\r\nHeight=4\r\n", std::nullopt },
        { "HugeNumber", "[Window]\r\nLeft=1\r\nTop=2\r\nWidth=99999999999\r\nHeight=4\r\n", std::nullopt },
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("tessel.ini", c.file);
        EXPECT_EQ(readWindowPlacement(ini), c.expected);
    }
}

// Existing sections stay as they are and new ones go to the end in the order of the calls. The
// recent files fill eight keys, the unused ones with an empty value, so a shorter list also clears
// the entries of a longer one.
TEST_F(SettingsTest, NewSectionsFollowTheOptionsAndLanguageSections)
{
    folder.write("tessel.ini", "[Language]\r\nCurrentLanguage=English.lng\r\n[Options]\r\nBitSave=true\r\n");
    ASSERT_TRUE(writeWindowPlacement(ini, { 5, 6, 700, 500, false }));
    ASSERT_TRUE(writeRecentFiles(ini, { "/maps/a.tsm" }));
    EXPECT_EQ(folder.read("tessel.ini"),
        "[Language]\r\nCurrentLanguage=English.lng\r\n[Options]\r\nBitSave=true\r\n"
        "[Window]\r\nLeft=5\r\nTop=6\r\nWidth=700\r\nHeight=500\r\nMaximized=false\r\n"
        "[RecentFiles]\r\nFile1=/maps/a.tsm\r\nFile2=\r\nFile3=\r\nFile4=\r\nFile5=\r\nFile6=\r\nFile7=\r\n"
        "File8=\r\n");
}

TEST_F(SettingsTest, RecentPathsSurviveTheSingleByteFile)
{
    // The second path has blanks at both ends, which reading an INI value would trim, and a "%20"
    // of its own. The blanks become "%20" and the "%" becomes "%25", so the file holds
    // "%20lead%2520trail%20" and decoding cannot mistake the path's own text for a blank. The
    // others bring Cyrillic letters, a tab and the characters "=", ";" and "[" that have a meaning
    // in such a file.
    const std::vector<std::string> paths { "/home/u/Карты/map 1.tsm", " lead%20trail ", "/a=b;c/[x].tsm",
        "/tab\there.tsm" };
    ASSERT_TRUE(writeRecentFiles(ini, paths));
    EXPECT_EQ(readRecentFiles(ini), paths);
    EXPECT_NE(folder.read("tessel.ini").find("File2=%20lead%2520trail%20\r\n"), std::string::npos);
}

// Each value of the window's place and of the recent files read and parsed the whole file again: a settings file
// of megabytes kept the start busy for seconds.
TEST_F(SettingsTest, EachReaderReadsTheFileOnce_BUG)
{
    // Each section holds real values, so every reader below can prove that it read the file; one
    // that opened nothing would fail the first check.
    folder.write("tessel.ini",
        "[Language]\r\nSupportedLanguages=English\r\nCurrentLanguage=English.lng\r\n[Options]\r\nBitSave=true\r\n"
        "[Window]\r\nLeft=5\r\nTop=6\r\nWidth=700\r\nHeight=500\r\nMaximized=false\r\n"
        "[RecentFiles]\r\nFile1=/maps/a.tsm\r\nFile2=/maps/b.tsm\r\n");
    struct Case {
        std::string_view name;
        std::function<bool(const IniFile&)> read; ///< true when it read what the file holds
    };
    const Case cases[] = {
        { "Options", [](const IniFile& f) { return readOptions(f).bitSave; } },
        { "SupportedLanguages", [](const IniFile& f) { return readSupportedLanguages(f).size() == 1; } },
        { "CurrentLanguage", [](const IniFile& f) { return readCurrentLanguage(f) == "English.lng"; } },
        { "WindowPlacement", [](const IniFile& f) { return readWindowPlacement(f).has_value(); } },
        { "RecentFiles", [](const IniFile& f) { return readRecentFiles(f).size() == 2; } },
    };
    // Set up after the file is written, so that the write does not count.
    OpenCounter opens(folder.path("tessel.ini"));
    ASSERT_TRUE(opens.watching());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.read(ini));
        // The same count of 1 is expected after each reader, so opens() has to give the opens
        // since it was last asked.
        EXPECT_EQ(opens.opens(), 1);
    }
}

TEST_F(SettingsTest, ALanguageNameLongerThanAFileNameIsABadSetting)
{
    // The suffix takes 4 bytes, so 251 letters and ".lng" make 255, the longest name allowed. The
    // "a" put in front of it below makes 256.
    const std::string longest = std::string(kMaxFileNameLength - 4, 'a') + ".lng";
    ASSERT_TRUE(writeCurrentLanguage(ini, longest));
    EXPECT_EQ(readCurrentLanguage(ini), longest);
    EXPECT_TRUE(checkCurrentLanguage(ini));

    ASSERT_TRUE(writeCurrentLanguage(ini, "a" + longest));
    // The long name was written without complaint; the limit applies on reading, which gives an
    // empty name. The reason comes from checkCurrentLanguage(), so a caller that just reads the
    // name does not learn of it.
    EXPECT_EQ(readCurrentLanguage(ini), "");
    const Status refused = checkCurrentLanguage(ini);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(),
        "Bad setting \"CurrentLanguage\" in file \"" + ini.FileName()
            + "\": a language file name of 256 bytes is longer than a file name can be (255 bytes); the built-in "
              "language is used.");
}

TEST_F(SettingsTest, RecentPathsLongerThanAPathAreLeftOut)
{
    // The slash brings the path one byte over the limit. Writing still succeeds, and the paths on
    // both sides of it come back in their order with no gap.
    const std::string tooLong = "/" + std::string(kMaxPathLength, 'd');
    ASSERT_TRUE(writeRecentFiles(ini, { "/maps/a.tsm", tooLong, "/maps/b.tsm" }));
    EXPECT_EQ(readRecentFiles(ini), (std::vector<std::string> { "/maps/a.tsm", "/maps/b.tsm" }));
}

TEST(RecentFiles, NewestFirstOnceAndAtMostEight)
{
    std::vector<std::string> paths;
    // Each new path goes to the front, and from the ninth on the oldest drops out: after ten, m1
    // and m2 are gone.
    for (int i = 1; i <= 10; ++i)
        paths = withRecentFile(paths, "m" + std::to_string(i));
    EXPECT_EQ(paths, (std::vector<std::string> { "m10", "m9", "m8", "m7", "m6", "m5", "m4", "m3" }));
    // A path already in the list moves to the front instead of being added again, so the length
    // stays at eight and m3 keeps its place at the end.
    paths = withRecentFile(paths, "m6");
    EXPECT_EQ(paths, (std::vector<std::string> { "m6", "m10", "m9", "m8", "m7", "m5", "m4", "m3" }));
}

} // namespace
} // namespace tessel::testing
