// The main window's commands about the cover on the map and the map's history:
// undo and redo, Save, copying, pictures, the exact analysis run once, the
// prime implicant chart beside the map, and the quick toggles. They live
// beside Form1.cpp, which only calls them.
#include "ui/Form1.h"

#include "storage/Settings.h"
#include "ui/CoverHints.h"
#include "ui/LanguageMenu.h"
#include "ui/LiveAnalysis.h"
#include "ui/LoopsTab.h"
#include "ui/MapClipboard.h"
#include "ui/MapDocument.h"
#include "ui/MapLook.h"
#include "ui/MapPictures.h"
#include "ui/MenuCommand.h"
#include "ui/NotationMenu.h"
#include "ui/Options.h"
#include "ui/PrimeChartForm.h"
#include "ui/QuickToggles.h"
#include "ui/ResultLines.h"
#include "ui/ShownCover.h"
#include "ui/TeachPanel.h"
#include "ui/TesselGridView.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>

namespace tessel::ui {

void TForm1::createCover()
{
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_list, &QListWidget::currentRowChanged, m_view, &TesselGridView::SetSelectedLoop);
    m_coverHints = new CoverHints(this);
    m_pictures = new MapPictures(this, *m_view, RunModal);
    m_clipboard = new MapClipboard(this, *m_list, m_grid);
    m_toggles = new QuickToggles(this, *m_view);
    m_resultLines = new ResultLines(m_grid, *m_view, *m_list, *this);
    connect(m_resultLines, &ResultLines::NoticeChanged, this, &TForm1::layoutClient);
    connect(m_view, &TesselGridView::CellHovered, this, &TForm1::ShowCellHint);
    // The loops go with the result lines they belong to. Tied to the view, which goes before the list does.
    const auto linesChanged = [this] { m_view->SetResultLinesShown(m_list->count() > 0); };
    connect(m_list->model(), &QAbstractItemModel::rowsInserted, m_view, linesChanged);
    connect(m_list->model(), &QAbstractItemModel::rowsRemoved, m_view, linesChanged);
    connect(m_list->model(), &QAbstractItemModel::modelReset, m_view, linesChanged);
}

void TForm1::ShowCellHint(int col, int row)
{
    // Over a covered cell the hint panel names the terms that cover it; elsewhere it shows the map's hint.
    const QString terms = m_list->count() > 0 ? m_coverHints->CellTerms(m_grid, col, row) : QString();
    ShowHint(terms.isEmpty() ? m_view->statusTip() : terms);
}

void TForm1::SetWindows(const Windows& windows)
{
    m_windows = windows;
    m_toggles->Bind(windows.Options);
    m_live->Bind(windows.Options);
    m_language->Bind(windows.Options);
    m_notation->Bind(windows.Options);
    m_look->Bind(windows.Options);
    // The chart follows the method as the settings choose it, from the menu or from the options dialog.
    if (windows.Options)
        connect(windows.Options->RadioButton2, &QAbstractButton::toggled, this, &TForm1::RefreshPrimeChart);
}

void TForm1::addCoverCommands(QMenu* map)
{
    map->addSeparator();
    addCommand(map, "MenuUndo", QStringLiteral("Отменить"), QStringLiteral("Отменить последнее изменение карты"),
        QKeySequence(Qt::ALT | Qt::Key_Backspace), &TForm1::UndoClick);
    addCommand(map, "MenuRedo", QStringLiteral("Повторить"), QStringLiteral("Повторить отменённое изменение карты"),
        QKeySequence(Qt::CTRL | Qt::Key_Y), &TForm1::RedoClick);
    map->addSeparator();
    connect(addMenuCommand(this, this, map, "MenuCopyLines", QStringLiteral("Копировать строки"),
                QStringLiteral("Копировать выбранные строки результата"), QKeySequence(Qt::CTRL | Qt::Key_C)),
        &QAction::triggered, m_clipboard, &MapClipboard::CopyLines);
    connect(addMenuCommand(this, this, map, "MenuCopyFormula", QStringLiteral("Копировать формулу"),
                QStringLiteral("Копировать всю формулу результата"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
        &QAction::triggered, m_clipboard, &MapClipboard::CopyFormula);
    map->addSeparator();
    addCommand(map, "MenuExactAnalysis", QStringLiteral("Точный анализ"),
        QStringLiteral("Анализ карты с точной минимизацией"), QKeySequence(Qt::SHIFT | Qt::Key_F5),
        &TForm1::ExactAnalysisClick);
    map->addAction(m_toggles->LoopsAction());
    map->addSeparator();
    addCommand(map, "MenuPrimeChart", QStringLiteral("Таблица импликант..."),
        QStringLiteral("Таблица простых импликант карты: существенные, поглощённые, циклическое ядро"), {},
        &TForm1::PrimeChartClick);
}

void TForm1::addCoverPopupCommands()
{
    m_popupMap->addSeparator();
    m_popupMap->addAction(m_toggles->LoopsAction());
    connect(addMenuCommand(this, this, m_popupMap, "MenuCopyPicture", QStringLiteral("Копировать как рисунок"),
                QStringLiteral("Копировать карту с контурами термов как рисунок")),
        &QAction::triggered, m_pictures, &MapPictures::Copy);
    connect(addMenuCommand(this, this, m_popupMap, "MenuCopyText", QStringLiteral("Копировать как текст"),
                QStringLiteral("Копировать карту как таблицу для электронных таблиц")),
        &QAction::triggered, m_clipboard, &MapClipboard::CopyText);
    m_popupList->addSeparator();
    for (const char* name : { "MenuCopyLines", "MenuCopyFormula" })
        m_popupList->addAction(findChild<QAction*>(QString::fromLatin1(name)));
}

void TForm1::SaveClick()
{
    const QString name = m_document->FileName();
    if (name.isEmpty())
        return BitBtn2Click();
    if (!m_document->ConfirmSave(name))
        return;
    m_grid.BitSave = CurrentOptions().bitSave;
    if (m_grid.SaveToFile(name.toStdString()))
        RememberMapFile(name);
}

void TForm1::ExactAnalysisClick()
{
    m_exactOnce = true;
    BitBtn3Click();
    m_exactOnce = false;
}

void TForm1::PrimeChartClick()
{
    if (!m_windows.PrimeChartForm)
        return;
    // The offending cell is in view before its message appears, as for Go.
    if (const auto bad = m_grid.FirstInvalidCell())
        m_view->SetCurrentCell(bad->col, bad->row);
    if (!m_grid.ValidateCard())
        return;
    // The chart of the map as the next analysis would see it: with the method of the settings.
    const TGlueMethod method = CurrentOptions().glueMethod;
    m_windows.PrimeChartForm->ShowChart(m_grid, method, ShownCover(method));
}

void TForm1::RefreshPrimeChart()
{
    TPrimeChartForm* chart = m_windows.PrimeChartForm;
    if (!chart || !chart->isVisible())
        return;
    // Typing goes on in the map: a bad cell is said when the user asks for the chart again, not now.
    if (m_grid.FirstInvalidCell())
        return chart->Clear();
    const TGlueMethod method = CurrentOptions().glueMethod;
    chart->Rebuild(m_grid, method, ShownCover(method));
}

std::vector<Cube> TForm1::ShownCover(TGlueMethod method) const
{
    if (m_list->count() == 0 || !m_teach)
        return {};
    const std::optional<ui::ShownCover> shown = m_teach->CoverOnMap();
    if (!shown || shown->writing.method != method)
        return {};
    return shown->terms;
}

void TForm1::UndoClick()
{
    // While the user draws loops, undo and redo act on the loops alone.
    if (m_view->DrawingLoops()) {
        m_teach->MyLoops().Undo();
        return;
    }
    // An undone change of the variable count puts the spinner back too.
    if (m_grid.Undo())
        SetSpinner(m_grid.VariableCount());
}

void TForm1::RedoClick()
{
    if (m_view->DrawingLoops()) {
        m_teach->MyLoops().Redo();
        return;
    }
    if (m_grid.Redo())
        SetSpinner(m_grid.VariableCount());
}

} // namespace tessel::ui
