// The look of the windows and the map, chosen in the settings menu: "Тема:
// светлая" (the map as it always was, the default), "Тема: тёмная" or "Тема:
// системная" (the desktop's colour scheme); pictures in the theme's colours or
// white; "Стили контуров", which gives every loop a line style beside its
// colour; and "Крупный текст", which lifts the 10-point limit of the map's
// font. The theme is the application's palette: every window follows it, and
// the map takes the colours of the palette's look (ThemePalette.h). Each
// choice is stored in the settings file at once.
#pragma once

#include "picture/PictureLook.h"
#include "storage/Settings.h"

#include <QObject>
#include <QPalette>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace tessel {
class TTesselGrid;
}

namespace tessel::ui {

class TOptions;
class TesselGridView;

class MapLook : public QObject {
    Q_OBJECT
public:
    /// The items become components of \a window; the look goes to \a view and to the pictures of \a grid.
    MapLook(QWidget& window, TesselGridView& view, TTesselGrid& grid);
    /// Gives the application back the desktop's palette.
    ~MapLook() override;

    /// Puts the items into \a settingsMenu before \a before.
    void AddItems(QMenu* settingsMenu, QAction* before);
    /// Takes the stored choices of \a options and stores every later one there.
    void Bind(TOptions* options);

    ThemeSetting Theme() const { return m_theme; }
    /// Chooses \a theme as its item does.
    void ChooseTheme(ThemeSetting theme);
    bool LoopStyles() const;
    bool LargeText() const;
    /// The look pictures from the window are drawn in: white unless the theme's colours are asked for.
    PictureLook Pictures() const;

signals:
    /// The colours, the loop styles or the sizes changed.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* checkItem(const char* name, const QString& caption, const QString& hint);
    /// The application's palette for the theme, the view's options and the pictures' look, as chosen.
    void apply();
    void applyPalette();

    QWidget& m_window;
    TesselGridView& m_view;
    TTesselGrid& m_grid;
    TOptions* m_options = nullptr;
    QPalette m_desktop; ///< the desktop's palette, as the application started or as the desktop changed it
    QPalette m_ours; ///< the palette this look set last
    bool m_paletteSet = false; ///< the application's palette is one of ours, not the desktop's
    ThemeSetting m_theme = ThemeSetting::Light;
    QActionGroup* m_themes = nullptr;
    QAction* m_light = nullptr;
    QAction* m_dark = nullptr;
    QAction* m_system = nullptr;
    QAction* m_themedPictures = nullptr;
    QAction* m_loopStyles = nullptr;
    QAction* m_largeText = nullptr;
};

} // namespace tessel::ui
