/*
 * Moves window texts between components and "Window.Component.Property" entries. InitLanguage()
 * first records the form's texts through WriteTemplate(), which also adds them to the shared
 * context, and then applies the chosen file. ApplyLanguage() and RestoreBuiltInTexts() differ only
 * in where their entries come from, a file or that shared list; both end in applyEntries(), which
 * picks out the form's own. SetLanguage() stores the choice and applies it at once. Recording must
 * come before applying, or translated texts would be kept as the built-in ones.
 */
#include "ui/VoxLanguage.h"

#include "map/Utf8Text.h"
#include "storage/IniFile.h"
#include "storage/SafeFile.h"
#include "storage/Settings.h"
#include "ui/ComponentText.h"

#include <QHash>
#include <QWidget>

#include <vector>

namespace tessel::ui {

namespace {

const QLatin1String kLineBreakMark("~~");

// An ini value holds one line; every line break of a text is stored as "~~".
QString markLineBreaks(QString text)
{
    // The pair goes first; replaced one character at a time, "\r\n" would turn into two marks.
    text.replace(QLatin1String("\r\n"), kLineBreakMark);
    text.replace(QLatin1Char('\n'), kLineBreakMark);
    text.replace(QLatin1Char('\r'), kLineBreakMark);
    return text;
}

// A component whose name cannot stand between the dots of a key is left out of the template.
bool isAddressable(const QString& name)
{
    return !name.contains(QLatin1Char('.')) && !name.contains(QLatin1Char('=')) && !name.startsWith(QLatin1Char('['))
        && !name.startsWith(QLatin1Char(';')) && name.trimmed() == name;
}

// Also records a new name, so asking twice about the same name gives false and then true. Names
// differing only in ASCII case count as one, as they do when entries are applied.
bool seenBefore(QStringList& seen, const QString& name)
{
    for (const QString& earlier : seen) {
        if (equalsIgnoringAsciiCase(earlier, name))
            return true;
    }
    seen << name;
    return false;
}

void appendTemplateEntries(const QString& window, QObject* component, std::vector<IniEntry>& entries)
{
    const QString prefix = window + QLatin1Char('.') + component->objectName() + QLatin1Char('.');
    const auto add = [&](const char* property, const QString& value) {
        entries.emplace_back((prefix + QLatin1String(property)).toStdString(), markLineBreaks(value).toStdString());
    };
    if (const auto caption = readTextProperty(component, u"Caption")) {
        // An empty caption or a lone "-" gives the translator nothing to translate and gets no
        // entry.
        if (!caption->isEmpty() && *caption != QLatin1String("-"))
            add("Caption", *caption);
    }
    if (const auto hint = readTextProperty(component, u"Hint"); hint && !hint->isEmpty())
        add("Hint", *hint);
    if (const auto text = readTextProperty(component, u"Text"); text && !text->isEmpty())
        add("Text", *text);
}

struct EntryKey {
    QString window;
    QString component;
    QString property;
};

// "Window.Component.Property": the property part keeps any further dots. Fewer than two dots match nothing.
std::optional<EntryKey> splitKey(const QString& key)
{
    const qsizetype first = key.indexOf(QLatin1Char('.'));
    if (first < 0)
        return std::nullopt;
    const qsizetype second = key.indexOf(QLatin1Char('.'), first + 1);
    if (second < 0)
        return std::nullopt;
    // For "TruthTableForm.BitBtn1.Caption" the dots are at 14 and 22, so the component is the 7
    // characters from 15.
    return EntryKey { key.left(first), key.mid(first + 1, second - first - 1), key.mid(second + 1) };
}

// Component names match in any ASCII letter case; other letters match only as written.
QString componentKey(const QString& name)
{
    return QString::fromStdString(asciiLower(name.toStdString()));
}

std::string fileNameOnly(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    // Only "/" separates folders here; a path without one is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string languageFilePath(const AppContext& context, const QString& name)
{
    return findLanguageFile(context.files, name.toStdString() + ".lng");
}

// Only a reference is kept, so the context must outlive this object.
TvoxLanguage::TvoxLanguage(AppContext& context)
    : m_context(context)
{
}

bool TvoxLanguage::InitLanguage(QWidget* form)
{
    // Set before the write, so LanguageFile names the template even when writing fails.
    LanguageFile = languageTemplatePath(m_context.files);
    if (const Status written = WriteTemplate(form, LanguageFile); !written) {
        if (m_context.messages)
            m_context.messages->showMessage(MessageKind::Error, written.error(), MessageButtons::Ok);
        return false;
    }
    const std::string current = readCurrentLanguage(IniFile(m_context.files.settingsFileName));
    // With "English.lng" stored, the name becomes "English" and the file is looked up by the full
    // stored value. With nothing stored, LanguageFile stays at the template.
    if (!current.empty()) {
        const auto dot = current.find('.');
        LanguageName = dot == std::string::npos ? std::string() : current.substr(0, dot);
        LanguageFile = findLanguageFile(m_context.files, current);
    }
    // A chosen file that is gone is no error: the form keeps its built-in texts and the result is
    // still true.
    if (fileExists(LanguageFile))
        ApplyLanguage(form, LanguageFile);
    return true;
}

Status TvoxLanguage::WriteTemplate(QWidget* form, const std::string& fileName)
{
    const QString window = form->objectName();
    std::vector<IniEntry> entries;
    QStringList seen;
    for (QObject* component : ownedComponents(form)) {
        const QString name = component->objectName();
        // The first component of a name gets the entries, the same one that applyEntries() will
        // find. A name that can't be addressed is dropped before it is recorded as seen.
        if (!isAddressable(name) || seenBefore(seen, name))
            continue;
        appendTemplateEntries(window, component, entries);
    }
    IniFile file(fileName);
    const Status written = file.WriteStrings(kTranslationsSection, entries);
    // Only a successful write to the template itself counts as a record of built-in texts; writing
    // to another file leaves the shared list as it was. The entries are moved out, so they can't
    // be used after this loop.
    if (written && fileName == languageTemplatePath(m_context.files)) {
        for (IniEntry& entry : entries)
            m_context.builtInTexts.push_back(std::move(entry));
    }
    return written;
}

void TvoxLanguage::ApplyLanguage(QWidget* form, const std::string& fileName)
{
    applyEntries(form, IniFile(fileName).ReadSection("TRANSLATIONS"));
}

void TvoxLanguage::RestoreBuiltInTexts(QWidget* form)
{
    // The shared list can hold entries of several windows; they are passed on together, and
    // applyEntries() drops those of other windows.
    std::vector<IniEntry> texts;
    for (const auto& [key, value] : m_context.builtInTexts) {
        const auto parts = splitKey(QString::fromStdString(key));
        // Edit fields hold the user's data (the variable count, the names), not texts of the window.
        if (parts && !equalsIgnoringAsciiCase(parts->property, u"Text"))
            texts.emplace_back(key, value);
    }
    applyEntries(form, texts);
}

void TvoxLanguage::applyEntries(QWidget* form, const std::vector<IniEntry>& entries)
{
    if (entries.empty())
        return;
    const QString window = form->objectName();
    QHash<QString, QObject*> byName; // first component of each name, any letter case
    for (QObject* component : ownedComponents(form)) {
        const QString key = componentKey(component->objectName());
        if (!byName.contains(key))
            byName.insert(key, component);
    }
    // Entries are applied in their order, so when two name the same property the later one stands.
    for (const auto& [key, value] : entries) {
        const auto parts = splitKey(QString::fromStdString(key));
        if (!parts || parts->window != window)
            continue;
        QObject* component = byName.value(componentKey(parts->component));
        if (!component)
            continue;
        QString text = QString::fromStdString(value);
        // Reverses the mark made when the template was written. The kind of break isn't kept:
        // "\r\n" comes back as "\n", and a "~~" typed in a language file becomes a break too.
        text.replace(kLineBreakMark, QStringLiteral("\n"));
        writeTextProperty(component, parts->property, text);
    }
}

bool TvoxLanguage::SetLanguage(QWidget* form)
{
    IniFile settings(m_context.files.settingsFileName);
    // Stored without its folder, so the next InitLanguage() searches the language folders for it
    // again. LanguageName isn't updated here.
    const Status stored = writeCurrentLanguage(settings, fileNameOnly(LanguageFile));
    if (!stored && m_context.messages)
        m_context.messages->showMessage(MessageKind::Error, stored.error(), MessageButtons::Ok);
    // Runs whether or not storing worked; the return value reports only the storing.
    if (LanguageFile.empty())
        RestoreBuiltInTexts(form);
    else
        ApplyLanguage(form, LanguageFile);
    return stored.ok();
}

} // namespace tessel::ui
