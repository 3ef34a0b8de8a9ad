// The user settings kept in the settings file beside the program: the option
// keys of section "Options" (one table gives the spelling, default and
// reading rule of its two-valued keys; the notation of the result formula
// and the theme, choices among many, follow them), and the two keys of
// section "Language".
#pragma once

#include "map/FormulaNotation.h"
#include "map/GlueMethod.h"
#include "map/Result.h"
#include "storage/IniFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessel {

inline constexpr std::string_view kOptionsSection = "Options";
inline constexpr std::string_view kLanguageSection = "Language";
inline constexpr std::string_view kSupportedLanguagesKey = "SupportedLanguages";
inline constexpr std::string_view kCurrentLanguageKey = "CurrentLanguage";

/// The folder of the program file, ending in '/' ("./" for a bare file name).
std::string ProgramFolder(std::string_view programPath);
/// The settings file of a program: its full path plus ".ini" (/opt/tessel/tessel -> /opt/tessel/tessel.ini).
std::string SettingsFileName(std::string_view programPath);

/// The colours of the map and the window: the light look, the dark one, or the one the desktop's colour scheme
/// asks for.
enum class ThemeSetting { Light, Dark, System };

/// "light", "dark" or "system", as the settings file spells the theme.
std::string_view themeSettingName(ThemeSetting theme);

/// The settings of the options dialog; the defaults are those of a first run without a settings file.
struct OptionSettings {
    bool movableColRow = false; ///< rows and columns of the map can be dragged elsewhere
    bool sizingColRow = false; ///< rows and columns of the map can be resized with the mouse
    bool drawFocus = true; ///< the focused cell is drawn filled, like a selected cell
    bool bitSave = false; ///< map files are saved in the bit form
    TGlueMethod glueMethod = gmDNF; ///< gluing method of the analysis
    bool exactMinimum = false; ///< the analysis searches a proven minimum instead of gluing by the map rule
    bool termLoops = true; ///< the map draws a loop around every result term
    bool analyzeWhileTyping = false; ///< every change of the map runs the analysis in the background
    FormulaNotation formulaNotation = FormulaNotation::System; ///< the notation the result formula is shown in
    bool loopStyles = false; ///< every loop is drawn in a line style of its own beside its colour
    bool largeText = false; ///< the map's font may be larger than 10 points, its cells growing to fit
    bool themedPictures = false; ///< pictures from the window take the theme's colours instead of white
    ThemeSetting theme = ThemeSetting::Light; ///< the colours of the map and the window

    friend bool operator==(const OptionSettings&, const OptionSettings&) = default;
};

/// One key of section "Options". Every key is a choice of two values: it reads as on only for exactly
/// onText, as off for any other value, and as onWhenAbsent when missing or empty.
struct OptionKey {
    using Field = std::variant<bool OptionSettings::*, TGlueMethod OptionSettings::*>;

    std::string_view name; ///< spelling when written; read in any letter case
    Field field; ///< the setting it holds
    std::string_view onText; ///< written for on, and the only value that reads as on
    std::string_view offText; ///< written for off
    bool onWhenAbsent; ///< the setting when the key is missing
};

/// The two-valued option keys in the order they are written.
const std::vector<OptionKey>& optionKeys();

/// The key of section "Options" after the two-valued ones: the notation of the result formula, by its name
/// (notationName). It reads in any letter case; its value reads only as a name exactly as notationName spells
/// it, and as "system" when missing, empty or anything else.
inline constexpr std::string_view kFormulaNotationKey = "FormulaNotation";
/// The key after it: the theme by its name (themeSettingName), read alike; "light" when missing or unknown.
inline constexpr std::string_view kThemeKey = "Theme";

/// Reads section "Options"; each key found sets its setting, every other setting keeps its default.
OptionSettings readOptions(const IniFile& file);
/// Writes every option key in table order, then FormulaNotation and Theme; stops at the first failed write and
/// returns its error.
Status writeOptions(IniFile& file, const OptionSettings& options);
/// Writes the one option key spelt \a name (as the table, kFormulaNotationKey or kThemeKey spells it) with its
/// value in \a options, as a setting changed outside the options dialog is stored at once.
Status writeOption(IniFile& file, std::string_view name, const OptionSettings& options);

/// The most languages the options dialog offers from the settings: far more than there are language files, few
/// enough that a settings file of megabytes of commas does not keep the start busy.
inline constexpr std::size_t kMaxSupportedLanguages = 1000;

/// The language names of "SupportedLanguages" (that exact spelling only), split at every comma with
/// empty pieces kept, the first kMaxSupportedLanguages of them; empty when the key is missing or empty.
std::vector<std::string> readSupportedLanguages(const IniFile& file);
/// Writes the names joined by "," (an empty list writes an empty value).
Status writeSupportedLanguages(IniFile& file, const std::vector<std::string>& languages);

/// The longest file name, in bytes, that a folder can hold.
inline constexpr std::size_t kMaxFileNameLength = 255;
/// The longest path, in bytes, that the system opens.
inline constexpr std::size_t kMaxPathLength = 4096;

/// The file name of the chosen language ("English.lng"); empty when none is chosen, and when the setting is
/// refused (see checkCurrentLanguage).
std::string readCurrentLanguage(const IniFile& file);
/// Why "CurrentLanguage" is refused as a bad setting, naming the settings file: a value longer than a file name
/// can be names no language file. Fine when the value is fine or absent.
Status checkCurrentLanguage(const IniFile& file);
Status writeCurrentLanguage(IniFile& file, std::string_view languageFileName);

/// Section of the main window's place on the desktop, after the sections of the options and the language.
inline constexpr std::string_view kWindowSection = "Window";
/// Section of the maps opened or saved last, File1 the newest.
inline constexpr std::string_view kRecentFilesSection = "RecentFiles";
inline constexpr int kRecentFilesMax = 8;

/// The main window's normal (not maximised) frame on the desktop, and whether it was maximised.
struct WindowPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

/// Keys "Left", "Top", "Width", "Height" (whole numbers) and "Maximized" ("true" or "false") of section
/// "Window"; none unless all four numbers read and the size is positive.
std::optional<WindowPlacement> readWindowPlacement(const IniFile& file);
Status writeWindowPlacement(IniFile& file, const WindowPlacement& placement);

/// Keys "File1" to "File8" of section "RecentFiles", each a path with '%', blanks, control characters and
/// bytes outside ASCII written as "%XX" (the file is single-byte text); empty values are skipped, and so are
/// paths longer than the system opens.
std::vector<std::string> readRecentFiles(const IniFile& file);
/// Writes the first eight paths as File1... and empties the keys after them.
Status writeRecentFiles(IniFile& file, const std::vector<std::string>& paths);
/// \a paths with \a path at the front, once, and at most eight entries.
std::vector<std::string> withRecentFile(std::vector<std::string> paths, const std::string& path);

} // namespace tessel
