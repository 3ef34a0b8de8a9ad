// Qt's own texts (file dialogs, standard buttons, the context menus of edit
// fields) in the interface language, from the translations that Qt ships
// (Debian's qt6-translations-l10n).
#pragma once

#include <QString>

namespace tessel::ui {

/// The locale name ("ru", "de") of the language called \a languageName: the built-in language is Russian; a
/// language file is known by its name in English or in its own language ("English", "Deutsch", "polski"), in
/// any letter case. Empty when no language has that name.
QString localeOfLanguage(const QString& languageName);

/// Makes Qt's own texts follow the language called \a languageName. Without a translation for it (English, an
/// unknown name, a missing package) they are Qt's English ones. True when a translation was installed.
bool followQtLanguage(const QString& languageName);

} // namespace tessel::ui
