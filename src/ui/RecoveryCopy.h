// The recovery copy of an unsaved map, so that neither a quit past "Do you
// really want to quit?" nor a crash loses work. While the map differs from its
// file, a copy goes to the user's data folder half a second after a change
// (atomically, so a crash leaves the old copy or the new one, never half of
// one); once it does not differ any more (saved, or changed back), the copy
// goes. A copy left at the end is offered back at the next start. Every
// running program writes a copy of its own and holds a lock on it, so that a
// second window neither overwrites nor offers the first one's copy.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLockFile;
class QWidget;

namespace tessel {
class TTesselGrid;
struct RecoveredMap;
} // namespace tessel

namespace tessel::ui {

struct AppContext;

class RecoveryCopy : public QObject {
    Q_OBJECT
public:
    /// The copy lies in "Recovery/" of the folder the program writes to; \a mapFile names the map's file for it.
    RecoveryCopy(QWidget& window, TTesselGrid& grid, const AppContext& context, std::function<QString()> mapFile);
    ~RecoveryCopy() override;

    /// How long after a change the copy is written, in milliseconds. A run of changes is written together.
    static constexpr int kDelay = 500;

    /// The folder that holds the copies of every running program.
    QString Folder() const { return m_folder; }
    /// This program's copy; empty until the first one is written.
    QString CopyPath() const { return m_path; }
    /// A change is waiting to be written.
    bool Pending() const { return m_timer.isActive(); }

    /// Writes the copy now if the map differs from its file, or removes it if not. The lock stays until this
    /// object goes, so that the copy of a program that is ending is offered at the next start.
    void Flush();
    /// Offers the copies that no running program holds, newest first, asking "Восстановить несохранённую
    /// карту?" for each until one is taken. Yes gives it back, and it becomes this program's copy; No removes
    /// it. A copy that cannot be read is reported, kept aside as "<name>.damaged" and not offered again.
    std::optional<RecoveredMap> OfferLeftCopy();
    /// "Восстановить несохранённую карту?", a component of the window for language files.
    QString Question() const;

public slots:
    /// The map changed: the copy follows within kDelay.
    void MapChanged();

private:
    /// Chooses a name for this program's copy and locks it; false when the folder cannot be made.
    bool claimCopy();
    void removeCopy();

    TTesselGrid& m_grid;
    const AppContext& m_context;
    std::function<QString()> m_mapFile;
    QString m_folder;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QTimer m_timer;
    QAction* m_question = nullptr;
    bool m_failureShown = false;
};

} // namespace tessel::ui
