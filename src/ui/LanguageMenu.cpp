/*
 * Builds a submenu that is refilled whenever it opens, and a modal chooser with the same
 * languages. Both end in SwitchLanguage of the bound TOptions, which also supplies the list and
 * the current language. Until Bind is called the submenu opens empty and OfferChoice returns
 * false. The modal function is held by reference, so it must outlive this object.
 */
#include "ui/LanguageMenu.h"

#include "ui/Options.h"
#include "ui/TextHolder.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>

namespace tessel::ui {

LanguageMenu::LanguageMenu(QWidget& window, QMenu& settingsMenu, std::function<int(QDialog&)>& runModal)
    : QObject(&window)
    , m_window(window)
    , m_runModal(runModal)
    , m_chooserTitle(textHolder(&window, "LanguageChooserTitle", QStringLiteral("Язык")))
    , m_chooserPrompt(textHolder(&window, "LanguageChooserPrompt", QStringLiteral("Язык интерфейса:")))
{
    m_menu = settingsMenu.addMenu(QStringLiteral("Язык"));
    m_menu->setObjectName(QStringLiteral("LanguageMenu"));
    m_menu->menuAction()->setStatusTip(QStringLiteral("Язык интерфейса"));
    m_menu->setStatusTip(m_menu->menuAction()->statusTip());
    // Filled when opened: a language added in the options dialog is there too.
    connect(m_menu, &QMenu::aboutToShow, this, &LanguageMenu::fillMenu);
}

void LanguageMenu::fillMenu()
{
    m_menu->clear();
    if (!m_options)
        return;
    // A QActionGroup is exclusive by default, so checking one language unchecks the others.
    auto* group = new QActionGroup(m_menu);
    const QString current = m_options->CurrentLanguage();
    for (const QString& language : m_options->Languages()) {
        QAction* item = m_menu->addAction(language);
        item->setCheckable(true);
        item->setChecked(language == current);
        group->addAction(item);
        // The name is captured by value, since the loop variable is gone by the time the user
        // clicks.
        connect(item, &QAction::triggered, this, [this, language] { m_options->SwitchLanguage(language); });
    }
}

bool LanguageMenu::OfferChoice()
{
    if (!m_options || m_options->Languages().size() < 2)
        return false;
    QDialog chooser(&m_window);
    chooser.setObjectName(QStringLiteral("LanguageChooser"));
    chooser.setWindowTitle(m_chooserTitle->text());
    auto* list = new QListWidget(&chooser);
    list->setObjectName(QStringLiteral("LanguageList"));
    list->addItems(m_options->Languages());
    // As tall as its languages, up to a handful: the chooser is a small window of its own.
    constexpr int kRowsShown = 6;
    const int rows = std::min(list->count(), kRowsShown);
    // The first row's height stands for all rows; the check above ensures that the row exists.
    // With 9 languages, rows 17 high and a frame of 1, the height is 6 * 17 + 2 * 1 + 4 = 108.
    list->setFixedHeight(rows * list->sizeHintForRow(0) + 2 * list->frameWidth() + 4);
    const QList<QListWidgetItem*> current = list->findItems(m_options->CurrentLanguage(), Qt::MatchExactly);
    // A current language that is not in the list falls back to the first row, so OK has a row to
    // take from the start.
    list->setCurrentItem(current.isEmpty() ? list->item(0) : current.first());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &chooser);
    connect(buttons, &QDialogButtonBox::accepted, &chooser, &QDialog::accept);
    connect(list, &QListWidget::itemDoubleClicked, &chooser, &QDialog::accept);
    auto* layout = new QVBoxLayout(&chooser);
    layout->addWidget(new QLabel(m_chooserPrompt->text(), &chooser));
    layout->addWidget(list);
    layout->addWidget(buttons);
    // Closing the chooser without accepting leaves the language as it was.
    if (m_runModal(chooser) != QDialog::Accepted || !list->currentItem())
        return false;
    m_options->SwitchLanguage(list->currentItem()->text());
    return true;
}

} // namespace tessel::ui
