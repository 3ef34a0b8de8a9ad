#include "storage/Settings.h"

#include "map/Utf8Text.h"

#include <algorithm>
#include <cassert>

namespace tessel {

namespace {

bool isOn(const OptionSettings& options, const OptionKey::Field& field)
{
    if (const auto* flag = std::get_if<bool OptionSettings::*>(&field))
        return options.**flag;
    return options.*std::get<TGlueMethod OptionSettings::*>(field) == gmDNF;
}

void setOn(OptionSettings& options, const OptionKey::Field& field, bool on)
{
    if (const auto* flag = std::get_if<bool OptionSettings::*>(&field))
        options.**flag = on;
    else
        options.*std::get<TGlueMethod OptionSettings::*>(field) = on ? gmDNF : gmKNF;
}

std::vector<std::string> splitAtCommas(std::string_view text)
{
    std::vector<std::string> pieces;
    for (;;) {
        const auto comma = text.find(',');
        pieces.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos)
            return pieces;
        text.remove_prefix(comma + 1);
    }
}

} // namespace

std::string ProgramFolder(std::string_view programPath)
{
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
    static const std::vector<OptionKey> keys = {
        {"MovableColRow", &OptionSettings::movableColRow, "true", "false", false},
        {"SizingColRow", &OptionSettings::sizingColRow, "true", "false", false},
        {"DrawFocus", &OptionSettings::drawFocus, "true", "false", true},
        {"BitSave", &OptionSettings::bitSave, "true", "false", false},
        {"GlueMethod", &OptionSettings::glueMethod, "DNF", "KNF", true},
        {"ExactMinimum", &OptionSettings::exactMinimum, "true", "false", false},
        {"TermLoops", &OptionSettings::termLoops, "true", "false", true},
    };
    return keys;
}

OptionSettings readOptions(const IniFile& file)
{
    OptionSettings options;
    for (const OptionKey& key : optionKeys())
        setOn(options, key.field, key.onWhenAbsent);
    const std::vector<IniEntry> entries = file.ReadSection(kOptionsSection);
    for (const auto& [name, value] : entries) {
        const std::string upperName = asciiUpper(name);
        const auto key = std::find_if(optionKeys().begin(), optionKeys().end(),
            [&](const OptionKey& k) { return asciiUpper(k.name) == upperName; });
        if (key != optionKeys().end())
            setOn(options, key->field, value == key->onText);
    }
    return options;
}

Status writeOptions(IniFile& file, const OptionSettings& options)
{
    for (const OptionKey& key : optionKeys()) {
        const Status written = writeOption(file, key.name, options);
        if (!written)
            return written;
    }
    return {};
}

Status writeOption(IniFile& file, std::string_view name, const OptionSettings& options)
{
    const auto key = std::find_if(optionKeys().begin(), optionKeys().end(),
        [name](const OptionKey& k) { return k.name == name; });
    assert(key != optionKeys().end());
    const std::string_view value = isOn(options, key->field) ? key->onText : key->offText;
    return file.WriteString(kOptionsSection, key->name, value);
}

std::vector<std::string> readSupportedLanguages(const IniFile& file)
{
    for (const auto& [name, value] : file.ReadSection(kLanguageSection)) {
        if (name == kSupportedLanguagesKey)
            return splitAtCommas(value);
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

std::string readCurrentLanguage(const IniFile& file)
{
    return file.ReadString(kLanguageSection, kCurrentLanguageKey);
}

Status writeCurrentLanguage(IniFile& file, std::string_view languageFileName)
{
    return file.WriteString(kLanguageSection, kCurrentLanguageKey, languageFileName);
}

} // namespace tessel
