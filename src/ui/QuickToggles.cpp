/*
 * Builds four checkable menu items and keeps them in step with the options dialog and the map
 * view. The constructor needs only the view; Bind later ties three items to dialog controls
 * through mirror and takes the state of the loops item from the settings. While m_options is null,
 * the items still work, but a choice is not stored.
 */
#include "ui/QuickToggles.h"

#include "ui/Options.h"
#include "ui/TesselGridView.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>

namespace tessel::ui {

namespace {

/// Keeps a check item and a check control of the options dialog showing the same state, either way round.
void mirror(QAction* item, QAbstractButton* control)
{
    // The dialog's state wins at binding. The two connections below cannot chase each other, since
    // toggled is emitted only when the state really changes.
    item->setChecked(control->isChecked());
    QObject::connect(control, &QAbstractButton::toggled, item, &QAction::setChecked);
    QObject::connect(item, &QAction::toggled, control, [control](bool on) {
        // An exclusive radio button cannot be unchecked directly; it goes off when another one of
        // its group goes on. So "off" is passed on to other controls only.
        if (on || !qobject_cast<QRadioButton*>(control))
            control->setChecked(on);
    });
}

} // namespace

QuickToggles::QuickToggles(QWidget* window, TesselGridView& view)
    : QObject(window)
    , m_view(view)
{
    const auto checkItem = [this](const char* name, const QString& caption, const QString& hint) {
        auto* item = new QAction(caption, this);
        item->setObjectName(QString::fromLatin1(name));
        item->setStatusTip(hint);
        item->setCheckable(true);
        return item;
    };
    m_dnf = checkItem("MenuDnf", QStringLiteral("ДНФ"), QStringLiteral("Склеивание \"1\": сумма произведений"));
    m_knf = checkItem("MenuKnf", QStringLiteral("КНФ"), QStringLiteral("Склеивание \"0\": произведение сумм"));
    m_exact = checkItem("MenuExactMinimum", QStringLiteral("Точная минимизация"),
        QStringLiteral("Искать формулу с наименьшим числом термов"));
    auto* methods = new QActionGroup(this);
    methods->addAction(m_dnf);
    methods->addAction(m_knf);
    // The group is exclusive, so one method is checked even before Bind.
    m_dnf->setChecked(true);

    m_loops = checkItem(
        "MenuTermLoops", QStringLiteral("Контуры термов"), QStringLiteral("Обводить на карте каждый терм результата"));
    m_loops->setChecked(m_view.LoopsVisible());
    connect(m_loops, &QAction::toggled, this, [this](bool on) {
        m_view.SetLoopsVisible(on);
        if (m_options)
            m_options->SetTermLoops(on);
    });
}

void QuickToggles::AddMethodItems(QMenu* settingsMenu)
{
    settingsMenu->addSeparator();
    settingsMenu->addActions({ m_dnf, m_knf, m_exact });
}

void QuickToggles::Bind(TOptions* options)
{
    m_options = options;
    if (!options)
        return;
    mirror(m_dnf, options->RadioButton1);
    mirror(m_knf, options->RadioButton2);
    mirror(m_exact, options->ExactMinimum);
    // Stored only when the user picks an item: the dialog's own changes are stored as it closes.
    connect(m_dnf, &QAction::triggered, this, [this] { storeOption("GlueMethod"); });
    connect(m_knf, &QAction::triggered, this, [this] { storeOption("GlueMethod"); });
    connect(m_exact, &QAction::triggered, this, [this] { storeOption("ExactMinimum"); });
    // Without the blocker a changed state would run the toggled handler and send the setting just
    // read back to the options. The view is therefore set by hand below.
    const QSignalBlocker quiet(m_loops);
    m_loops->setChecked(options->Settings().termLoops);
    m_view.SetLoopsVisible(m_loops->isChecked());
}

void QuickToggles::storeOption(const char* name)
{
    if (m_options)
        m_options->StoreOption(name);
}

} // namespace tessel::ui
