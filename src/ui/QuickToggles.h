// Check items in the main window's menus for settings used from day to day:
// the gluing method and the exact analysis in "Установки", which are the
// options dialog's own controls seen from the menu (each shows the other's
// state), and the loops of the result terms, shown or hidden on the map.
// A change made in a menu is stored in the settings file at once.
#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace tessel::ui {

class TesselGridView;
class TOptions;

class QuickToggles : public QObject {
    Q_OBJECT
public:
    /// Creates the items as components of \a window; the loops item shows or hides the loops of \a view.
    QuickToggles(QWidget* window, TesselGridView& view);

    /// Puts the items for the method and the exact analysis at the end of \a settingsMenu.
    void AddMethodItems(QMenu* settingsMenu);
    /// "Контуры термов", for the "Карта" menu and the map's pop-up menu.
    QAction* LoopsAction() const { return m_loops; }
    /// Ties the items to the options dialog's controls and settings.
    void Bind(TOptions* options);

private:
    void storeOption(const char* name);

    TesselGridView& m_view;
    TOptions* m_options = nullptr;
    QAction* m_dnf;
    QAction* m_knf;
    QAction* m_exact;
    QAction* m_loops;
};

} // namespace tessel::ui
