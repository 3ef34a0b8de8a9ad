/*
 * Translates between the text of the settings file and the program's typed settings, section by
 * section. The two-valued options run through one table, with the formula notation and the theme
 * handled beside it; reading starts from defaults and lays the entries found over them, while
 * writing looks up one key at a time. Languages, window placement and recent files have read and
 * write functions of their own. Unusable values fall back to a default or an empty result, and a
 * failed write comes back as a Status.
 */
#include "storage/Settings.h"

#include "map/DisplayText.h"
#include "map/HexText.h"
#include "map/Utf8Text.h"

#include <algorithm>
#include <cassert>

namespace tessel {

namespace {

// Reads the setting through its member pointer, so that a flag and the gluing method both look
// like a switch. For the method, gmDNF counts as on and anything else as off.
bool isOn(const OptionSettings& options, const OptionKey::Field& field)
{
    if (const auto* flag = std::get_if<bool OptionSettings::*>(&field))
        return options.**flag;
    return options.*std::get<TGlueMethod OptionSettings::*>(field) == gmDNF;
}

// The counterpart of isOn: off stores false in a flag and gmKNF in the gluing method, so what is
// set here reads back the same there.
void setOn(OptionSettings& options, const OptionKey::Field& field, bool on)
{
    if (const auto* flag = std::get_if<bool OptionSettings::*>(&field))
        options.** flag = on;
    else
        options.*std::get<TGlueMethod OptionSettings::*>(field) = on ? gmDNF : gmKNF;
}

constexpr ThemeSetting kThemeSettings[] = { ThemeSetting::Light, ThemeSetting::Dark, ThemeSetting::System };

// Compares with the very names that themeSettingName writes, so reading and writing share one
// spelling. Letter case counts: "Dark" is unknown and gives Light.
ThemeSetting themeSettingNamed(std::string_view name)
{
    for (const ThemeSetting theme : kThemeSettings) {
        if (name == themeSettingName(theme))
            return theme;
    }
    return ThemeSetting::Light;
}

// "a,,b" gives "a", "" and "b", and a text without a comma gives one piece, even when it is empty.
// Once maxPieces is reached the rest is dropped: "a,b,c" with a limit of 2 gives "a" and "b".
std::vector<std::string> splitAtCommas(std::string_view text, std::size_t maxPieces)
{
    std::vector<std::string> pieces;
    while (pieces.size() < maxPieces) {
        const auto comma = text.find(',');
        pieces.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos)
            return pieces;
        text.remove_prefix(comma + 1);
    }
    return pieces;
}

} // namespace

std::string_view themeSettingName(ThemeSetting theme)
{
    switch (theme) {
    case ThemeSetting::Dark:
        return "dark";
    case ThemeSetting::System:
        return "system";
    case ThemeSetting::Light:
        break;
    }
    return "light";
}

std::string ProgramFolder(std::string_view programPath)
{
    // The slash stays in the result, so a file name can be appended directly: "/tessel" gives "/".
    const auto slash = programPath.find_last_of('/');
    if (slash == std::string_view::npos)
        return "./";
    return std::string(programPath.substr(0, slash + 1));
}

std::string SettingsFileName(std::string_view programPath)
{
    return std::string(programPath) + ".ini";
}

const std::vector<OptionKey>& optionKeys()
{
    // Built at the first call and shared from then on. Callers take begin() and end() from
    // separate calls, which works only because both return the same vector.
    static const std::vector<OptionKey> keys = {
        { "MovableColRow", &OptionSettings::movableColRow, "true", "false", false },
        { "SizingColRow", &OptionSettings::sizingColRow, "true", "false", false },
        { "DrawFocus", &OptionSettings::drawFocus, "true", "false", true },
        { "BitSave", &OptionSettings::bitSave, "true", "false", false },
        { "GlueMethod", &OptionSettings::glueMethod, "DNF", "KNF", true },
        { "ExactMinimum", &OptionSettings::exactMinimum, "true", "false", false },
        { "TermLoops", &OptionSettings::termLoops, "true", "false", true },
        { "AnalyzeWhileTyping", &OptionSettings::analyzeWhileTyping, "true", "false", false },
        { "LoopStyles", &OptionSettings::loopStyles, "true", "false", false },
        { "LargeText", &OptionSettings::largeText, "true", "false", false },
        { "ThemedPictures", &OptionSettings::themedPictures, "true", "false", false },
    };
    return keys;
}

OptionSettings readOptions(const IniFile& file)
{
    OptionSettings options;
    // Defaults are set for the whole table first, because the loop below sees only the entries
    // that are present.
    for (const OptionKey& key : optionKeys())
        setOn(options, key.field, key.onWhenAbsent);
    const std::vector<IniEntry> entries = file.ReadSection(kOptionsSection);
    // Entries are applied in order, so of two that name the same key the later one wins. Names
    // that match no key are passed over.
    for (const auto& [name, value] : entries) {
        const std::string upperName = asciiUpper(name);
        const auto key = std::find_if(optionKeys().begin(), optionKeys().end(),
            [&](const OptionKey& k) { return asciiUpper(k.name) == upperName; });
        if (key != optionKeys().end())
            setOn(options, key->field, value == key->onText);
        else if (upperName == asciiUpper(kFormulaNotationKey))
            options.formulaNotation = notationNamed(value).value_or(FormulaNotation::System);
        else if (upperName == asciiUpper(kThemeKey))
            options.theme = themeSettingNamed(value);
    }
    return options;
}

Status writeOptions(IniFile& file, const OptionSettings& options)
{
    for (const OptionKey& key : optionKeys()) {
        // Passing the table's own spelling matters, as writeOption matches names exactly, unlike
        // readOptions.
        const Status written = writeOption(file, key.name, options);
        if (!written)
            return written;
    }
    if (const Status written = writeOption(file, kFormulaNotationKey, options); !written)
        return written;
    return writeOption(file, kThemeKey, options);
}

Status writeOption(IniFile& file, std::string_view name, const OptionSettings& options)
{
    if (name == kFormulaNotationKey)
        return file.WriteString(kOptionsSection, kFormulaNotationKey, notationName(options.formulaNotation));
    if (name == kThemeKey)
        return file.WriteString(kOptionsSection, kThemeKey, themeSettingName(options.theme));
    const auto key
        = std::find_if(optionKeys().begin(), optionKeys().end(), [name](const OptionKey& k) { return k.name == name; });
    // The name must be one of the known spellings; key is dereferenced right after this.
    assert(key != optionKeys().end());
    const std::string_view value = isOn(options, key->field) ? key->onText : key->offText;
    return file.WriteString(kOptionsSection, key->name, value);
}

std::vector<std::string> readSupportedLanguages(const IniFile& file)
{
    // The first entry with the exact name decides, and later ones are not looked at.
    for (const auto& [name, value] : file.ReadSection(kLanguageSection)) {
        if (name == kSupportedLanguagesKey)
            return splitAtCommas(value, kMaxSupportedLanguages);
    }
    return {};
}

Status writeSupportedLanguages(IniFile& file, const std::vector<std::string>& languages)
{
    std::string joined;
    for (std::size_t i = 0; i < languages.size(); ++i)
        joined += (i == 0 ? "" : ",") + languages[i];
    return file.WriteString(kLanguageSection, kSupportedLanguagesKey, joined);
}

namespace {

// Shared by readCurrentLanguage and checkCurrentLanguage, so the name is dropped in exactly the
// cases that are reported. A name of 255 bytes passes, one of 256 is refused.
Status checkedLanguageName(const IniFile& file, std::string_view name)
{
    if (name.size() <= kMaxFileNameLength)
        return {};
    return Error { "Bad setting " + quotedForDisplay(kCurrentLanguageKey) + " in file "
        + quotedForDisplay(file.FileName()) + ": a language file name of " + std::to_string(name.size())
        + " bytes is longer than a file name can be (" + std::to_string(kMaxFileNameLength)
        + " bytes); the built-in language is used." };
}

} // namespace

std::string readCurrentLanguage(const IniFile& file)
{
    std::string name = file.ReadString(kLanguageSection, kCurrentLanguageKey);
    return checkedLanguageName(file, name) ? name : std::string();
}

Status checkCurrentLanguage(const IniFile& file)
{
    return checkedLanguageName(file, file.ReadString(kLanguageSection, kCurrentLanguageKey));
}

Status writeCurrentLanguage(IniFile& file, std::string_view languageFileName)
{
    return file.WriteString(kLanguageSection, kCurrentLanguageKey, languageFileName);
}

namespace {

// The order must match the values arrays below and the first four members of WindowPlacement,
// since keys and numbers are paired by index.
constexpr std::string_view kPlacementKeys[] = { "Left", "Top", "Width", "Height" };

// At most six characters are accepted, which keeps the result between -99999 and 999999 and the
// arithmetic clear of overflow. "-120" builds 1, 12, 120 and is negated at the end; "+5", "1.5", a
// lone "-" and text with blanks give nothing.
std::optional<int> wholeNumber(const std::string& text)
{
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size())
        return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return text[0] == '-' ? -value : value;
}

// '%' has to be escaped too, or a path that really contains "%41" would read back with an "A". It
// is written as "%2541" instead, which unescapes to "%41".
bool needsEscape(unsigned char c)
{
    return c <= ' ' || c >= 0x7F || c == '%';
}

std::string escapePath(std::string_view path)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : path) {
        // Where char is signed, bytes from 0x80 up are negative and the shift below would index
        // before kHex. As an example of the split, a blank is 0x20 and becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        if (needsEscape(byte))
            out += { '%', kHex[byte >> 4], kHex[byte & 15] };
        else
            out += c;
    }
    return out;
}

std::string unescapePath(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' without two hex digits after it is kept as plain text, so "50%" stays "50%". The
        // length test also guards the read of text[i + 2] on the next line, which happens only
        // when high is valid.
        const int high = i + 2 < text.size() && text[i] == '%' ? hexDigitValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigitValue(text[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

/// The value of \a key among the entries of a section (letter case aside); empty when it has none.
std::string valueIn(const std::vector<IniEntry>& entries, std::string_view key)
{
    // The first match wins here, whereas readOptions lets the last one win.
    for (const auto& [name, value] : entries) {
        if (equalsIgnoringAsciiCase(name, key))
            return value;
    }
    return {};
}

std::string recentKey(int k)
{
    return "File" + std::to_string(k);
}

} // namespace

std::optional<WindowPlacement> readWindowPlacement(const IniFile& file)
{
    const std::vector<IniEntry> entries = file.ReadSection(kWindowSection);
    const auto valueOf = [&](std::string_view key) { return valueIn(entries, key); };
    int values[4] = {};
    // A missing key gives empty text, which wholeNumber refuses, so one absent or malformed number
    // voids the whole placement.
    for (int k = 0; k < 4; ++k) {
        const auto value = wholeNumber(valueOf(kPlacementKeys[k]));
        if (!value)
            return std::nullopt;
        values[k] = *value;
    }
    // Only the size is checked; left and top may be zero or negative.
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    // Unlike the numbers, a missing or differently spelt value does not void the placement; it
    // just means not maximised.
    const bool maximized = valueOf("Maximized") == "true";
    return WindowPlacement { values[0], values[1], values[2], values[3], maximized };
}

Status writeWindowPlacement(IniFile& file, const WindowPlacement& placement)
{
    const int values[4] = { placement.left, placement.top, placement.width, placement.height };
    std::vector<IniEntry> entries;
    for (int k = 0; k < 4; ++k)
        entries.emplace_back(std::string(kPlacementKeys[k]), std::to_string(values[k]));
    entries.emplace_back("Maximized", placement.maximized ? "true" : "false");
    return file.WriteStrings(kWindowSection, entries);
}

std::vector<std::string> readRecentFiles(const IniFile& file)
{
    const std::vector<IniEntry> entries = file.ReadSection(kRecentFilesSection);
    std::vector<std::string> paths;
    // Skipped keys leave no gap: with only File1 and File3 set, the result has two paths. The
    // length limit applies to the unescaped path, where "%20" counts as one byte.
    for (int k = 1; k <= kRecentFilesMax; ++k) {
        const std::string path = unescapePath(valueIn(entries, recentKey(k)));
        // A path the system cannot open would only make the menu slow to lay out.
        if (!path.empty() && path.size() <= kMaxPathLength)
            paths.push_back(path);
    }
    return paths;
}

Status writeRecentFiles(IniFile& file, const std::vector<std::string>& paths)
{
    std::vector<IniEntry> entries;
    for (int k = 1; k <= kRecentFilesMax; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        // All eight keys are written each time, so that a shorter list leaves no old paths behind:
        // two paths fill File1 and File2 and empty File3 to File8.
        entries.emplace_back(recentKey(k), i < paths.size() ? escapePath(paths[i]) : std::string());
    }
    return file.WriteStrings(kRecentFilesSection, entries);
}

std::vector<std::string> withRecentFile(std::vector<std::string> paths, const std::string& path)
{
    // Removing the path before inserting it moves a known file to the front instead of listing it
    // twice. Paths are compared as text, so two spellings of one file stay separate entries. A new
    // path before eight others makes nine, and the resize drops the oldest.
    paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
    paths.insert(paths.begin(), path);
    if (paths.size() > static_cast<std::size_t>(kRecentFilesMax))
        paths.resize(kRecentFilesMax);
    return paths;
}

} // namespace tessel
