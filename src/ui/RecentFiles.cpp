#include "ui/RecentFiles.h"

#include "storage/Settings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace tessel::ui {

namespace {

// A path comes from a file: shown with its control characters replaced.
QString shownPath(QString path)
{
    for (QChar& c : path) {
        if (c.category() == QChar::Other_Control)
            c = QChar(0xFFFD);
    }
    return QDir::toNativeSeparators(path);
}

} // namespace

RecentFiles::RecentFiles(AppContext& context, QWidget& window)
    : QObject(&window)
    , m_context(context)
{
    m_menu = new QMenu(QStringLiteral("Последние файлы"), &window);
    m_menu->setObjectName(QStringLiteral("RecentFilesMenu"));
    m_menu->setStatusTip(QStringLiteral("Карты, открытые или сохранённые последними"));
    m_menu->menuAction()->setStatusTip(m_menu->statusTip());
    for (const std::string& path : readRecentFiles(IniFile(context.files.settingsFileName)))
        m_paths << QString::fromStdString(path);
    rebuild();
}

void RecentFiles::Add(const QString& path)
{
    std::vector<std::string> paths;
    for (const QString& p : m_paths)
        paths.push_back(p.toStdString());
    paths = withRecentFile(paths, QFileInfo(path).absoluteFilePath().toStdString());
    m_paths.clear();
    for (const std::string& p : paths)
        m_paths << QString::fromStdString(p);
    rebuild();
}

void RecentFiles::Choose(int index)
{
    if (index < 0 || index >= m_paths.size())
        return;
    const QString path = m_paths[index];
    if (QFileInfo(path).isFile()) {
        emit OpenRequested(path);
        return;
    }
    remove(path);
    if (m_context.messages) {
        const std::string text
            = "The file \"" + shownPath(path).toStdString() + "\" no longer exists.\r\nIt is removed from the list.";
        m_context.messages->showMessage(MessageKind::Warning, text, MessageButtons::Ok);
    }
}

void RecentFiles::remove(const QString& path)
{
    m_paths.removeAll(path);
    rebuild();
}

void RecentFiles::Store()
{
    std::vector<std::string> paths;
    for (const QString& p : m_paths)
        paths.push_back(p.toStdString());
    IniFile settings(m_context.files.settingsFileName);
    // The list helps the user find a map; a settings file that cannot be written is reported where the
    // settings themselves are stored.
    (void)writeRecentFiles(settings, paths);
}

void RecentFiles::rebuild()
{
    m_menu->clear();
    for (int i = 0; i < m_paths.size(); ++i) {
        // The entries carry no object name: they are data, not texts of a language file.
        QString caption = shownPath(m_paths[i]);
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* entry = m_menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption));
        entry->setStatusTip(shownPath(m_paths[i]));
        connect(entry, &QAction::triggered, this, [this, i] { Choose(i); });
    }
    m_menu->setEnabled(!m_paths.isEmpty());
}

} // namespace tessel::ui
