/*
 * Lets the toolkit's file dialog be driven by "description|patterns" texts, numbered types and a
 * default extension. SetFilter translates the text for the toolkit, and when a type is chosen, by
 * the user or by number, followFilter sets the suffix that bare names receive. The title is stored
 * apart so that it survives a language change.
 */
#include "ui/FileDialog.h"

#include <QEvent>
#include <QRegularExpression>

namespace tessel::ui {

FileDialog::FileDialog(QWidget* parent, AcceptMode mode)
    : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog);
    // The dialog itself does not ask before overwriting: the caller must, as the main window does
    // in its save command.
    setOption(QFileDialog::DontConfirmOverwrite);
    setAcceptMode(mode);
    setFileMode(mode == AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    connect(this, &QFileDialog::filterSelected, this, &FileDialog::followFilter);
}

QStringList FileDialog::nameFiltersFor(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // A last description without patterns is dropped. "Internet Document|*.htm; *.html" gives
    // "Internet Document (*.htm *.html)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            if (p == QStringLiteral("*.*"))
                p = QStringLiteral("*");
        }
        result << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return result;
}

void FileDialog::SetFilter(const QString& filter)
{
    m_filter = filter;
    setNameFilters(nameFiltersFor(filter));
    followFilter(selectedNameFilter());
}

void FileDialog::SetDefaultExt(const QString& extension)
{
    m_defaultExt = extension;
    followFilter(selectedNameFilter());
}

int FileDialog::FilterIndex() const
{
    // indexOf gives -1 for no match, so the result is then 0, which SetFilterIndex ignores.
    return static_cast<int>(nameFilters().indexOf(selectedNameFilter())) + 1;
}

void FileDialog::SetFilterIndex(int index)
{
    const QStringList filters = nameFilters();
    if (index >= 1 && index <= filters.size()) {
        selectNameFilter(filters[index - 1]);
        // filterSelected answers the user's own choice, so the suffix is brought in line here.
        followFilter(filters[index - 1]);
    }
}

QString FileDialog::FileName() const
{
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

void FileDialog::SetTitle(const QString& title)
{
    m_title = title;
    setWindowTitle(title);
}

// The toolkit takes a title equal to its own default ("Open") for that default, and translates it when the language
// changes; the title is the window's own text.
void FileDialog::changeEvent(QEvent* event)
{
    QFileDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && !m_title.isNull())
        setWindowTitle(m_title);
}

/// A name typed without an extension takes that of the chosen type, or the default one.
void FileDialog::followFilter(const QString& nameFilter)
{
    static const QRegularExpression firstPattern(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = firstPattern.match(nameFilter);
    // "(*.htm *.html)" gives htm, the first pattern; "(*)" gives no suffix, so a bare name stays
    // bare; a type matching neither takes the default extension.
    setDefaultSuffix(
        match.hasMatch() ? match.captured(1) : (nameFilter.contains(QStringLiteral("(*)")) ? QString() : m_defaultExt));
}

} // namespace tessel::ui
