// TvoxLanguage: the language component of a window. It records the window's
// built-in captions, hints and texts in the template language file, applies
// language files to the window and remembers the chosen language.
#pragma once

#include "map/Result.h"
#include "ui/AppContext.h"

#include <QString>

#include <string>

class QWidget;

namespace tessel::ui {

/// The section of a language file that holds the entries "Window.Component.Property=text".
inline constexpr const char* kTranslationsSection = "Translations";

/// The name under which the language box offers the built-in texts.
inline const QString kBuiltInLanguage = QStringLiteral("Русский");

/// The language file of the language \a name: name + ".lng" in the first language folder that has it.
std::string languageFilePath(const AppContext& context, const QString& name);

class TvoxLanguage {
public:
    explicit TvoxLanguage(AppContext& context);

    /// Full path of the language file that this component set up last; SetLanguage applies it. Empty for the
    /// built-in language.
    std::string LanguageFile;
    /// The current language's name: the stored "CurrentLanguage" up to its first "." (empty without one).
    std::string LanguageName;

    /// Run while \a form is created: writes its texts to the template, then applies the current language
    /// (the template itself when none is chosen). False, after an error box naming the file, when the
    /// template cannot be written; nothing is applied then.
    bool InitLanguage(QWidget* form);

    /// Records the Caption, Hint and Text of every component of \a form in section "Translations" of
    /// \a fileName, keeping the entries of other windows. Line breaks are written as "~~".
    Status WriteTemplate(QWidget* form, const std::string& fileName);

    /// Sets every text property that an entry of \a fileName names for \a form: the window name must match
    /// exactly, the component and property names in any letter case. Entries that match nothing, a missing
    /// file and a missing section are passed over silently.
    void ApplyLanguage(QWidget* form, const std::string& fileName);

    /// Gives \a form back the captions and hints it was created with (its edit fields keep their texts).
    void RestoreBuiltInTexts(QWidget* form);

    /// Stores the file name of LanguageFile as "CurrentLanguage" and applies LanguageFile to \a form; without a
    /// LanguageFile, stores an empty value and restores the built-in texts. A failed store shows an error naming
    /// the settings file and returns false; the language is applied anyway.
    bool SetLanguage(QWidget* form);

private:
    void applyEntries(QWidget* form, const std::vector<IniEntry>& entries);

    AppContext& m_context;
};

} // namespace tessel::ui
