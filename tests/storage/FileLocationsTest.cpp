/*
 * Checks where the program keeps its settings and data, and in which order it looks for shipped
 * files. chooseFileLocations turns a ProgramSite, a plain description of paths and two flags, into
 * a FileLocations, and the first tests compare that result for made-up paths. The InstalledTree
 * tests build a real tree in a temporary folder and pass the locations chosen for it to the
 * functions that look for files and languages. There the order of the folders decides, with the
 * user's own folder ahead of the program's.
 */
#include "storage/FileLocations.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tessel {
namespace {

using testing::TempFolder;

// The two flags are the only input that differs between cases; the loop fills in the same paths
// for each.
struct SiteCase {
    std::string_view name;
    bool writable;
    bool installed;
    FileLocations expected;
};

// The choice is a function of the site alone, so that it is tested as root too, where no folder refuses a write.
TEST(FileLocations, SettingsBesideThePortableProgramOnlyElseInTheUsersFolders)
{
    // Only a writable folder that is not an installed one keeps everything beside the program. The
    // last case shows that installed outweighs writable: root can write to the program's folder,
    // yet the settings still go to the user's folders.
    const SiteCase cases[] = {
        { "portable copy", true, false, { "/opt/t/", "/opt/t/tessel.ini", "/opt/t/", { "/opt/t/" } } },
        { "read-only folder", false, false,
            { "/opt/t/", "/home/u/.config/Tessel/tessel.ini", "/home/u/.local/share/Tessel/",
                { "/home/u/.local/share/Tessel/", "/opt/t/", "/opt/t/../share/tessel/" } } },
        { "installed, run by root", true, true,
            { "/opt/t/", "/home/u/.config/Tessel/tessel.ini", "/home/u/.local/share/Tessel/",
                { "/home/u/.local/share/Tessel/", "/opt/t/", "/opt/t/../share/tessel/" } } },
    };
    for (const SiteCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramSite site;
        site.programPath = "/opt/t/tessel";
        site.folderWritable = c.writable;
        site.installed = c.installed;
        site.configFolder = "/home/u/.config/Tessel";
        site.dataFolder = "/home/u/.local/share/Tessel/";
        EXPECT_EQ(chooseFileLocations(site), c.expected);
    }
}

// The settings file is named after the program file, so tessel-beta gets tessel-beta.ini and does
// not share tessel.ini. Changing the flags moves the file but keeps its name.
TEST(FileLocations, RenamedProgramKeepsItsOwnSettingsFileInEitherPlace)
{
    ProgramSite site { "/usr/bin/tessel-beta", false, true, "/c", "/d" };
    EXPECT_EQ(chooseFileLocations(site).settingsFileName, "/c/tessel-beta.ini");
    site.folderWritable = true;
    site.installed = false;
    EXPECT_EQ(chooseFileLocations(site).settingsFileName, "/usr/bin/tessel-beta.ini");
}

class InstalledTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(root.path("usr/bin"));
        std::filesystem::create_directories(root.path("usr/share/tessel/Languages"));
        std::filesystem::create_directories(root.path("usr/share/tessel/help"));
        std::filesystem::create_directories(root.path("home/Languages"));
        root.write("usr/share/tessel/Languages/English.lng", "[Translations]\n");
        root.write("usr/share/tessel/Languages/Deutsch.lng", "[Translations]\n");
        root.write("usr/share/tessel/help/index.htm", "<html></html>");
        // The flags are set by hand, so the result does not depend on whether the temporary folder
        // is writable, which it is.
        ProgramSite site { root.path("usr/bin/tessel"), false, true, root.path("config"), root.path("home") };
        files = chooseFileLocations(site);
    }

    TempFolder root;
    FileLocations files;
};

TEST_F(InstalledTree, ShippedFilesAreFoundInShareAndTheUsersOwnFirst)
{
    EXPECT_TRUE(isInstalledLayout(root.path("usr/bin")));
    EXPECT_FALSE(isInstalledLayout(root.path("usr/share/tessel")));
    // Paths are compared as text, so the ".." must stay in them: a normalised path would name the
    // same file but fail here.
    EXPECT_EQ(findDataFile(files, "help/index.htm"), root.path("usr/bin/../share/tessel/help/index.htm"));
    EXPECT_EQ(findLanguageFile(files, "English.lng"), root.path("usr/bin/../share/tessel/Languages/English.lng"));

    root.write("home/Languages/English.lng", "[Translations]\n");
    EXPECT_EQ(findLanguageFile(files, "English.lng"), root.path("home/Languages/English.lng"));
    // A language without a file is looked for where the user would put it.
    EXPECT_EQ(findLanguageFile(files, "Polski.lng"), root.path("home/Languages/Polski.lng"));
    EXPECT_EQ(languageTemplatePath(files), root.path("home/Language.lng"));
}

TEST_F(InstalledTree, LanguagesOfEveryFolderAreListedOnceWithoutTheTemplate)
{
    root.write("home/Languages/polski.lng", "[Translations]\n");
    root.write("home/Languages/ENGLISH.lng", "[Translations]\n");
    root.write("home/Languages/Language.lng", "[Translations]\n");
    root.write("home/Languages/notes.txt", "");
    std::filesystem::create_directories(root.path("home/Languages/Folder.lng"));
    // The user's folder is listed first, so its ENGLISH hides the shipped English, which differs
    // only in letter case, and Deutsch follows although it sorts earlier. The template, the text
    // file and the folder named like a language file are left out.
    const std::vector<std::string> expected { "ENGLISH", "polski", "Deutsch" };
    EXPECT_EQ(availableLanguages(files), expected);
}

TEST(FileLocations, MissingFoldersListNoLanguages)
{
    // When the file is found nowhere, findDataFile still returns a path, the one in the program's
    // folder, so a caller cannot take a result as proof that the file exists.
    const FileLocations files = portableLocations("/nonexistent/tessel-folder/", "/nonexistent/t.ini");
    EXPECT_TRUE(availableLanguages(files).empty());
    EXPECT_EQ(findDataFile(files, "help/index.htm"), "/nonexistent/tessel-folder/help/index.htm");
}

} // namespace
} // namespace tessel
