// Where the program finds the files it ships (language files, help pages) and
// where it keeps what it writes (settings, the language template, the user's
// own language files). A portable copy keeps everything beside itself; an
// installed copy reads its shipped files from ../share/tessel and writes into
// the user's configuration and data folders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// Folder below each place that holds one language file per language.
inline constexpr std::string_view kLanguagesFolder = "Languages";
/// The language template that the windows write their built-in texts into.
inline constexpr std::string_view kLanguageTemplateFile = "Language.lng";
/// Where an installed program's shipped files lie, from its own folder.
inline constexpr std::string_view kInstalledDataFolder = "../share/tessel/";

/// What decides where the files go; every folder without a trailing '/' is fine.
struct ProgramSite {
    std::string programPath; ///< full path of the program file
    bool folderWritable = false; ///< the program's folder can be written by this user
    bool installed = false; ///< the program lies in an installed layout (see isInstalledLayout)
    std::string configFolder; ///< the user's configuration folder of the program
    std::string dataFolder; ///< the user's data folder of the program
};

struct FileLocations {
    std::string programFolder; ///< the program file's folder, ending in '/'
    std::string settingsFileName; ///< the settings file
    std::string userFolder; ///< ending in '/': the template and the user's "Languages/" folder
    /// Ending in '/': where "Languages/" and "help/" are looked for, in this order (the user's folder first).
    std::vector<std::string> dataFolders;

    friend bool operator==(const FileLocations&, const FileLocations&) = default;
};

/// A portable copy (its folder writable and not an installed layout) keeps its settings in the program path +
/// ".ini" and writes the template beside itself. Otherwise the settings are the program file's name + ".ini" in
/// the configuration folder, the template and the user's language files go to the data folder, and the shipped
/// files are read beside the program or in ../share/tessel.
FileLocations chooseFileLocations(const ProgramSite& site);

/// Every place in \a locations for a program kept beside itself in \a programFolder (tests, a build folder).
FileLocations portableLocations(const std::string& programFolder, const std::string& settingsFileName);

/// True when \a programFolder holds no "Languages/" of its own but its ../share/tessel/ does: the layout that
/// "cmake --install" and the package give, where the program's folder is no place for its settings even when
/// it can be written (as root can).
bool isInstalledLayout(const std::string& programFolder);

/// True when this process may create files in \a folder.
bool isWritableFolder(const std::string& folder);

/// The template's full path.
std::string languageTemplatePath(const FileLocations& locations);
/// The folder that a user's own language files go to.
std::string userLanguagesFolder(const FileLocations& locations);
/// The first "<data folder>/Languages/<fileName>" that exists; where the user's would lie when none does.
std::string findLanguageFile(const FileLocations& locations, std::string_view fileName);
/// The first "<data folder>/<relativePath>" that exists; beside the program when none does.
std::string findDataFile(const FileLocations& locations, std::string_view relativePath);
/// The names of the language files ("English" for English.lng) in every language folder, in folder order and
/// by name within a folder, each name once whatever its letter case; the template is not a language.
std::vector<std::string> availableLanguages(const FileLocations& locations);

} // namespace tessel
