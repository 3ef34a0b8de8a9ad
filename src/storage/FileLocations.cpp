/*
 * Works out where the program's files lie and searches those places. chooseFileLocations turns the
 * facts of a ProgramSite into a FileLocations value without touching the disk; the lookups then
 * walk its data folders in order, so a user's file hides a shipped one of the same name. Paths are
 * joined by plain concatenation, which is why the folders must end in '/'. Nothing is cached, so a
 * lookup sees the disk as it is at that moment.
 */
#include "storage/FileLocations.h"

#include "map/Utf8Text.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tessel {

namespace fs = std::filesystem;

namespace {

// An empty folder becomes "/", which is the root and not the current folder.
std::string withSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string folderOf(std::string_view path)
{
    // A bare file name gives "./", so that the result can still be joined with a name;
    // "/usr/bin/tessel" gives "/usr/bin/".
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string("./") : std::string(path.substr(0, slash + 1));
}

std::string fileNameOf(std::string_view path)
{
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool isFolder(const std::string& path)
{
    // With an error code the check returns false instead of throwing, so a folder that cannot be
    // examined counts as absent.
    std::error_code error;
    return fs::is_directory(path, error);
}

bool isRegularFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

/// Language names of one folder, sorted, without the template.
std::vector<std::string> languagesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // A missing folder sets the error at once and yields no names; an error midway ends the scan
    // and keeps the names found so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        // The extension must match in letter case, so "German.LNG" is skipped, while the template
        // is recognised in any case.
        if (path.extension() != ".lng" || !isRegularFile(path.string()))
            continue;
        if (asciiUpper(path.filename().string()) == asciiUpper(std::string(kLanguageTemplateFile)))
            continue;
        names.push_back(path.stem().string());
    }
    // A directory is listed in no particular order, so sorting is what makes the result
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

FileLocations chooseFileLocations(const ProgramSite& site)
{
    const std::string programFolder = folderOf(site.programPath);
    if (site.folderWritable && !site.installed)
        return portableLocations(programFolder, site.programPath + ".ini");
    FileLocations locations;
    locations.programFolder = programFolder;
    locations.settingsFileName = withSlash(site.configFolder) + fileNameOf(site.programPath) + ".ini";
    locations.userFolder = withSlash(site.dataFolder);
    // For /usr/bin/tessel the shipped places are "/usr/bin/" and "/usr/bin/../share/tessel/". The
    // user folder is read here, so it must be set first.
    locations.dataFolders = { locations.userFolder, programFolder, programFolder + std::string(kInstalledDataFolder) };
    return locations;
}

FileLocations portableLocations(const std::string& programFolder, const std::string& settingsFileName)
{
    const std::string folder = withSlash(programFolder);
    return { folder, settingsFileName, folder, { folder } };
}

bool isInstalledLayout(const std::string& programFolder)
{
    const std::string folder = withSlash(programFolder);
    return !isFolder(folder + std::string(kLanguagesFolder))
        && isFolder(folder + std::string(kInstalledDataFolder) + std::string(kLanguagesFolder));
}

bool isWritableFolder(const std::string& folder)
{
    // Creating a file in a folder needs the right to search it as well as to write it.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string languageTemplatePath(const FileLocations& locations)
{
    return locations.userFolder + std::string(kLanguageTemplateFile);
}

std::string userLanguagesFolder(const FileLocations& locations)
{
    return locations.userFolder + std::string(kLanguagesFolder) + "/";
}

std::string findLanguageFile(const FileLocations& locations, std::string_view fileName)
{
    for (const std::string& folder : locations.dataFolders) {
        const std::string path = folder + std::string(kLanguagesFolder) + "/" + std::string(fileName);
        if (isRegularFile(path))
            return path;
    }
    // The returned path may name a file that does not exist, so a caller must be ready for opening
    // it to fail.
    return userLanguagesFolder(locations) + std::string(fileName);
}

std::string findDataFile(const FileLocations& locations, std::string_view relativePath)
{
    for (const std::string& folder : locations.dataFolders) {
        const std::string path = folder + std::string(relativePath);
        if (isRegularFile(path))
            return path;
    }
    return locations.programFolder + std::string(relativePath);
}

std::vector<std::string> availableLanguages(const FileLocations& locations)
{
    std::vector<std::string> names;
    std::vector<std::string> seen; // upper-cased
    for (const std::string& folder : locations.dataFolders) {
        for (std::string& name : languagesIn(folder + std::string(kLanguagesFolder))) {
            const std::string key = asciiUpper(name);
            // The first spelling found wins: "german" in the user's folder keeps a shipped
            // "German" off the list.
            if (std::find(seen.begin(), seen.end(), key) != seen.end())
                continue;
            seen.push_back(key);
            names.push_back(std::move(name));
        }
    }
    return names;
}

} // namespace tessel
