/*
 * Keeps the menu items for the theme and the look of the map, and carries their state to the
 * application palette, the view and the grid. A user's choice is stored in the options, if bound,
 * and then goes through apply(), which brings everything up to date and emits Changed. Bind()
 * takes the stored settings into the items without writing them back. The desktop's own palette is
 * remembered, so that it can be used again, and is replaced when the desktop changes its colours.
 */
#include "ui/MapLook.h"

#include "grid/TesselGrid.h"
#include "ui/Options.h"
#include "ui/TesselGridView.h"
#include "ui/ThemePalette.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>

namespace tessel::ui {

MapLook::MapLook(QWidget& window, TesselGridView& view, TTesselGrid& grid)
    : QObject(&window)
    , m_window(window)
    , m_view(view)
    , m_grid(grid)
    , m_desktop(QGuiApplication::palette())
{
    m_light = checkItem("MenuThemeLight", QStringLiteral("Тема: светлая"),
        QStringLiteral("Светлые окна и карта: белые клетки, серебристые подписи"));
    m_dark = checkItem("MenuThemeDark", QStringLiteral("Тема: тёмная"),
        QStringLiteral("Тёмные окна и карта, контуры в цветах, заметных на тёмном"));
    m_system = checkItem("MenuThemeSystem", QStringLiteral("Тема: системная"),
        QStringLiteral("Окна и карта в цветах рабочего стола: светлые или тёмные"));
    m_themes = new QActionGroup(this);
    m_themes->setExclusive(true);
    for (QAction* item : { m_light, m_dark, m_system })
        m_themes->addAction(item);
    // Light is the choice until Bind() brings the stored one. setChecked() does not emit
    // triggered, so no handler runs here or in Bind().
    m_light->setChecked(true);
    const std::pair<QAction*, ThemeSetting> choices[]
        = { { m_light, ThemeSetting::Light }, { m_dark, ThemeSetting::Dark }, { m_system, ThemeSetting::System } };
    for (const auto& [item, theme] : choices)
        connect(item, &QAction::triggered, this, [this, theme = theme] { ChooseTheme(theme); });

    m_themedPictures = checkItem("MenuThemedPictures", QStringLiteral("Рисунки в цветах темы"),
        QStringLiteral("Сохранять и копировать рисунок карты в цветах темы, а не на белом"));
    m_loopStyles = checkItem("MenuLoopStyles", QStringLiteral("Стили контуров"),
        QStringLiteral("Обводить каждый терм своей линией: сплошной, штриховой, точечной, штрихпунктирной; так "
                       "контуры различимы и без цвета, и при печати в оттенках серого"));
    m_largeText = checkItem("MenuLargeText", QStringLiteral("Крупный текст"),
        QStringLiteral("Шрифт карты крупнее 10 пунктов, клетки и подписи растут под него"));
    // Each item is paired with the settings field it switches and the name it is stored under, so
    // one handler serves all three.
    const std::pair<QAction*, std::pair<bool OptionSettings::*, const char*>> flags[] = {
        { m_themedPictures, { &OptionSettings::themedPictures, "ThemedPictures" } },
        { m_loopStyles, { &OptionSettings::loopStyles, "LoopStyles" } },
        { m_largeText, { &OptionSettings::largeText, "LargeText" } },
    };
    for (const auto& [item, setting] : flags) {
        connect(item, &QAction::triggered, this, [this, setting = setting](bool on) {
            // Before Bind(), or after Bind(nullptr), a choice still changes the look but is not
            // stored.
            if (m_options)
                m_options->SetLookOption(setting.first, setting.second, on);
            apply();
        });
    }
    // The window receives the news of palette changes, from which eventFilter() learns of a new
    // desktop colour scheme.
    m_window.installEventFilter(this);
    apply();
}

MapLook::~MapLook()
{
    // The palette belongs to the whole application and would outlast this object, so the desktop's
    // is put back if one of ours is in force.
    if (m_paletteSet)
        QApplication::setPalette(m_desktop);
}

QAction* MapLook::checkItem(const char* name, const QString& caption, const QString& hint)
{
    auto* item = new QAction(caption, this);
    item->setObjectName(QString::fromLatin1(name));
    item->setStatusTip(hint);
    item->setCheckable(true);
    return item;
}

void MapLook::AddItems(QMenu* settingsMenu, QAction* before)
{
    // Everything is inserted before the same action, so the items appear in the order of these
    // calls.
    settingsMenu->insertSeparator(before);
    settingsMenu->insertActions(before, { m_light, m_dark, m_system, m_themedPictures });
    settingsMenu->insertSeparator(before);
    settingsMenu->insertActions(before, { m_loopStyles, m_largeText });
    settingsMenu->insertSeparator(before);
}

void MapLook::Bind(TOptions* options)
{
    m_options = options;
    // Unbinding leaves the items and the present look as they are.
    if (!options)
        return;
    const OptionSettings settings = options->Settings();
    m_themedPictures->setChecked(settings.themedPictures);
    m_loopStyles->setChecked(settings.loopStyles);
    m_largeText->setChecked(settings.largeText);
    // The theme is set directly and not through ChooseTheme(), which would store it again and
    // apply the look before the final call below.
    m_theme = settings.theme;
    (m_theme == ThemeSetting::Dark ? m_dark : m_theme == ThemeSetting::System ? m_system : m_light)->setChecked(true);
    apply();
}

void MapLook::ChooseTheme(ThemeSetting theme)
{
    (theme == ThemeSetting::Dark ? m_dark : theme == ThemeSetting::System ? m_system : m_light)->setChecked(true);
    // Clicking the item that is already checked also emits triggered; nothing is stored or applied
    // then.
    if (theme == m_theme)
        return;
    m_theme = theme;
    if (m_options)
        m_options->SetTheme(theme);
    apply();
}

bool MapLook::LoopStyles() const
{
    return m_loopStyles->isChecked();
}

bool MapLook::LargeText() const
{
    return m_largeText->isChecked();
}

PictureLook MapLook::Pictures() const
{
    // Pictures are light unless the user wants them themed, whatever theme the windows have. The
    // loop styles go into them in both cases.
    return { m_themedPictures->isChecked() ? shownTheme() : PictureTheme::Light, LoopStyles() };
}

void MapLook::apply()
{
    applyPalette();
    m_view.SetLoopStyles(LoopStyles());
    m_view.SetLargeText(LargeText());
    m_grid.Look = Pictures();
    emit Changed();
}

void MapLook::applyPalette()
{
    // The desktop's palette serves whenever its look is the one asked for.
    const PictureTheme desktop = themeOf(m_desktop);
    // With the dark theme on a dark desktop the desktop's palette stays; on a light desktop the
    // dark window palette replaces it. The system theme matches neither branch and keeps the
    // desktop's.
    QPalette wanted = m_desktop;
    if (m_theme == ThemeSetting::Light && desktop == PictureTheme::Dark)
        wanted = lightWindowPalette();
    else if (m_theme == ThemeSetting::Dark && desktop == PictureTheme::Light)
        wanted = darkWindowPalette();
    // When the palette is already in force, m_paletteSet and m_ours stay as the last real change
    // left them.
    if (wanted == QGuiApplication::palette())
        return;
    QApplication::setPalette(wanted);
    // False when the desktop's palette was just restored: the destructor then has nothing to undo.
    m_paletteSet = !(wanted == m_desktop);
    m_ours = wanted;
}

bool MapLook::eventFilter(QObject* watched, QEvent* event)
{
    // The news of a palette comes after it was set. One that is neither ours nor the desktop's as known is the
    // desktop's new colour scheme (while a palette of ours is set, the application keeps it): the look follows.
    if (watched == &m_window && event->type() == QEvent::ApplicationPaletteChange) {
        const QPalette now = QGuiApplication::palette();
        if (!(now == m_ours) && !(now == m_desktop)) {
            // The new desktop palette is stored before apply(), which compares against it. If the
            // desktop turns dark under the light theme, applyPalette() now finds a dark desktop
            // and sets the light window palette.
            m_desktop = now;
            m_paletteSet = false;
            apply();
        }
    }
    // The event is passed on in every case, so the window still handles the palette change itself.
    return QObject::eventFilter(watched, event);
}

} // namespace tessel::ui
