// The main window's look: the theme, the pictures' colours, the loop styles and
// large text in the settings menu (MapLook), the result list and the study
// panel following them, and the texts that screen readers say of a map cell.
#include "ui/Form1.h"

#include "ui/LanguageMenu.h"
#include "ui/MapLook.h"
#include "ui/ResultLines.h"
#include "ui/TesselGridView.h"
#include "ui/TextHolder.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

namespace tessel::ui {

void TForm1::createLook()
{
    m_look = new MapLook(*this, *m_view, m_grid);
    QMenu* settings = menuBar()->findChild<QMenu*>(QStringLiteral("SettingsMenu"));
    m_look->AddItems(settings, m_language->Menu()->menuAction());
    connect(m_look, &MapLook::Changed, this, [this] {
        m_resultLines->Refresh(); // the swatches in the colours and styles of the loops
        m_list->doItemsLayout(); // lines as high as their font with large text
        paintToolFaces();
    });
    createCellTexts();
}

void TForm1::createCellTexts()
{
    const CellTextPatterns built;
    const std::pair<const char*, QString CellTextPatterns::*> patterns[] = {
        { "SpokenSetText", &CellTextPatterns::set },
        { "SpokenValueText", &CellTextPatterns::value },
        { "SpokenEmptyText", &CellTextPatterns::empty },
        { "SpokenTermText", &CellTextPatterns::oneTerm },
        { "SpokenTermsText", &CellTextPatterns::terms },
        { "SpokenAndText", &CellTextPatterns::lastOfList },
        { "SpokenPlaceText", &CellTextPatterns::place },
    };
    std::vector<std::pair<QAction*, QString CellTextPatterns::*>> holders;
    for (const auto& [name, pattern] : patterns)
        holders.emplace_back(textHolder(this, name, built.*pattern), pattern);
    // A language switch sets the holders' texts one by one: the view takes each as it comes.
    const auto follow = [this, holders] {
        CellTextPatterns texts;
        for (const auto& [holder, pattern] : holders)
            texts.*pattern = holder->text();
        m_view->SetCellTexts(texts);
    };
    for (const auto& holder : holders)
        connect(holder.first, &QAction::changed, this, follow);
}

} // namespace tessel::ui
