// "Последние файлы": the submenu of the File menu that lists the maps opened
// or saved last (at most eight, the newest first), kept in the settings file
// when the main window closes.
// An entry whose file is gone is removed, with a message naming the file.
#pragma once

#include "ui/AppContext.h"

#include <QObject>
#include <QStringList>

class QMenu;

namespace tessel::ui {

class RecentFiles : public QObject {
    Q_OBJECT
public:
    /// The submenu becomes a component of \a window; the list is read from the settings file.
    RecentFiles(AppContext& context, QWidget& window);

    QMenu* Menu() const { return m_menu; }
    /// The paths listed, the newest first.
    const QStringList& Paths() const { return m_paths; }
    /// Puts \a path at the top of the list.
    void Add(const QString& path);
    /// Writes the list to the settings file, after the options and language sections (the window is closing).
    void Store();
    /// The entry \a index was chosen: its file is asked to open, or, when it is gone, removed after a message.
    void Choose(int index);

signals:
    void OpenRequested(const QString& path);

private:
    void remove(const QString& path);
    void rebuild();

    AppContext& m_context;
    QMenu* m_menu = nullptr;
    QStringList m_paths;
};

} // namespace tessel::ui
