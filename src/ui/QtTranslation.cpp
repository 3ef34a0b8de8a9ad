/*
 * Finds the locale code for the name of an interface language and keeps at most one translator for
 * Qt's own texts installed.
 */
#include "ui/QtTranslation.h"

#include "ui/VoxLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace tessel::ui {

QString localeOfLanguage(const QString& languageName)
{
    if (languageName == kBuiltInLanguage)
        return QStringLiteral("ru");
    const QString name = languageName.trimmed();
    if (name.isEmpty())
        return {};
    for (const QLocale& locale :
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        if (locale.language() == QLocale::C)
            continue;
        // The first match decides, and its territory is cut off: "deutsch" finds a locale named
        // like de_DE, which gives "de".
        if (name.compare(QLocale::languageToString(locale.language()), Qt::CaseInsensitive) == 0
            || name.compare(locale.nativeLanguageName(), Qt::CaseInsensitive) == 0)
            return locale.name().section(QLatin1Char('_'), 0, 0);
    }
    return {};
}

bool followQtLanguage(const QString& languageName)
{
    // One translator for the whole application, replaced at every switch.
    static QTranslator* translator = nullptr;
    // The old translator goes before any early return, so a switch to English or to a language
    // without a translation file falls back to Qt's English texts.
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    const QString locale = localeOfLanguage(languageName);
    if (locale.isEmpty() || locale == QLatin1String("en"))
        return false;
    auto loaded = std::make_unique<QTranslator>();
    if (!loaded->load(QStringLiteral("qtbase_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // Ownership passes to the static pointer only after a successful load, since installTranslator
    // does not take it.
    translator = loaded.release();
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace tessel::ui
