// The map as a document of the main window: the map file it belongs to, the
// window title that names it ("Card1.tsm* — Tessel", "Новая карта — Tessel")
// and marks a map that differs from its file, and the question before Save
// puts the map into a file that holds a map of another size.
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace tessel {
class TTesselGrid;
}

namespace tessel::ui {

class MapDocument : public QObject {
    Q_OBJECT
public:
    /// The title of \a window follows the map; the texts become components of the window.
    MapDocument(QWidget& window, TTesselGrid& grid);

    /// The map file that Save writes: the one opened or saved last; empty for a new map.
    const QString& FileName() const { return m_fileName; }
    void SetFileName(const QString& name);
    /// The name the title shows: the file's name without its folder, or "Новая карта".
    QString ShownName() const;
    /// True when Save may write the map into \a name: the file is no map file of another variable count, or
    /// the user answered Yes to the question naming both counts.
    bool ConfirmSave(const QString& name) const;

public slots:
    /// Brings the title and its mark up to date with the map.
    void Refresh();

private:
    QWidget& m_window;
    TTesselGrid& m_grid;
    QString m_fileName;
    QAction* m_newMapText = nullptr;
    QAction* m_otherSizeText = nullptr;
};

} // namespace tessel::ui
