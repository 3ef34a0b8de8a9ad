// The main window's teaching tools: the study panel beside the map, the check of an answer, the user's own loops,
// and what they follow: the result line selected, the cell under the mouse, the map's changes and analyses.
#include "ui/Form1.h"

#include "storage/Settings.h"
#include "ui/AnalysisRunner.h"
#include "ui/CheckAnswerForm.h"
#include "ui/CheckTab.h"
#include "ui/InputFormula.h"
#include "ui/LoopsTab.h"
#include "ui/MenuCommand.h"
#include "ui/TeachPanel.h"
#include "ui/TesselGridView.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>

namespace tessel::ui {

void TForm1::createTeaching()
{
    m_teach = new TeachPanel(
        m_grid, *m_view, [this] { return CurrentOptions().glueMethod; }, [this] { return m_list->count() > 0; }, this);
    // The panel follows the result list as it gains or loses its lines.
    const auto linesChanged = [this] { m_teach->ResultLinesChanged(); };
    connect(m_list->model(), &QAbstractItemModel::rowsInserted, m_teach, linesChanged);
    connect(m_list->model(), &QAbstractItemModel::rowsRemoved, m_teach, linesChanged);
    connect(m_list->model(), &QAbstractItemModel::modelReset, m_teach, linesChanged);
    addDockWidget(Qt::RightDockWidgetArea, m_teach);
    m_teach->hide();
    connect(m_teach, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        m_teachAction->setChecked(visible);
        makeRoomForPanel(visible);
        if (!visible && m_drawLoopsAction->isChecked()) {
            m_drawLoopsAction->setChecked(false);
            m_view->SetDrawingLoops(false);
        }
    });
    connect(m_view, &TesselGridView::LoopBlockDrawn, this, [this](const QRect& block, bool adding, bool dragged) {
        m_teach->MyLoops().BlockDrawn(block, adding, dragged);
    });
    connect(m_list, &QListWidget::currentRowChanged, m_teach, &TeachPanel::ResultLineSelected);
    // The chart marks the cover on the map, whichever the browser shows.
    connect(m_teach, &TeachPanel::CoverOnMapChanged, this, &TForm1::RefreshPrimeChart);
    connect(m_view, &TesselGridView::CellHovered, m_teach, &TeachPanel::CellHovered);
    connect(&m_teach->MyLoops(), &LoopsTab::CheckAsAnswer, this, [this](const QString& formula, TGlueMethod method) {
        m_teach->Check().Check(formula, method);
        m_teach->Open(TeachPanel::Tab::Check);
    });
    connect(&m_teach->MyLoops(), &LoopsTab::ToFormulaDialog, this,
        [this](const QString& formula, TGlueMethod method) { OpenFormulaDialog(formula, method); });
}

void TForm1::addTeachingCommands(QMenu* map)
{
    map->addSeparator();
    addCommand(map, "MenuCheckAnswer", QStringLiteral("Проверить ответ..."),
        QStringLiteral("Проверить свой ответ: равносилен ли он карте, какие термы лишние или не простые, минимален ли "
                       "он"),
        {}, &TForm1::CheckAnswerClick);
    m_drawLoopsAction = addCommand(map, "MenuDrawLoops", QStringLiteral("Мои контуры"),
        QStringLiteral("Обводить группы клеток своими контурами и узнавать, верны ли они"), {},
        &TForm1::DrawLoopsClick);
    m_drawLoopsAction->setCheckable(true);
    m_teachAction = addCommand(map, "MenuTeachPanel", QStringLiteral("Панель разбора"),
        QStringLiteral("Объяснение термов, все минимальные решения, проверка ответа и ваши контуры"), {},
        &TForm1::TeachPanelClick);
    m_teachAction->setCheckable(true);
}

void TForm1::CheckAnswerClick()
{
    TCheckAnswerForm* dialog = m_windows.CheckAnswerForm;
    if (!dialog || !m_grid.ValidateCard())
        return;
    dialog->SetVariables(m_grid.VarNames(), m_grid.VariableCount());
    if (RunModal(*dialog) != QDialog::Accepted)
        return;
    m_teach->Check().Check(dialog->AnswerText(), dialog->Method());
    m_teach->Open(TeachPanel::Tab::Check);
}

void TForm1::DrawLoopsClick()
{
    const bool on = m_drawLoopsAction->isChecked();
    m_view->SetDrawingLoops(on);
    if (on)
        m_teach->Open(TeachPanel::Tab::Loops);
}

void TForm1::TeachPanelClick()
{
    if (m_teachAction->isChecked())
        m_teach->Open(m_teach->Current());
    else
        m_teach->hide();
}

void TForm1::OpenFormulaDialog(const QString& formula, TGlueMethod method)
{
    TInputFormula* dialog = m_windows.InputFormula;
    if (!dialog)
        return;
    dialog->SetFormulaText(formula);
    (method == gmKNF ? dialog->RadioButton2 : dialog->RadioButton1)->setChecked(true);
    if (RunFormulaDialog(*dialog))
        m_grid.AnalyzeFormulaString(dialog->FormulaText().toStdString());
}

bool TForm1::LoopsKey(QKeyEvent* event)
{
    if (!m_view->DrawingLoops() || event->key() != Qt::Key_Delete)
        return false;
    m_teach->MyLoops().DeleteSelected();
    return true;
}

void TForm1::makeRoomForPanel(bool shown)
{
    // The panel takes its room beside the map, not from it: the window grows by its width while the screen allows,
    // and gives that back when the panel goes.
    if (isMaximized() || isFullScreen()) {
        m_grownForPanel = 0;
        return;
    }
    if (!shown) {
        if (m_grownForPanel > 0)
            resize(std::max(minimumWidth(), width() - m_grownForPanel), height());
        m_grownForPanel = 0;
        return;
    }
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen || m_grownForPanel > 0)
        return;
    const QRect available = screen->availableGeometry();
    const int room = available.width() - frameGeometry().width();
    m_grownForPanel = std::max(0, std::min(room, m_teach->sizeHint().width()));
    resize(width() + m_grownForPanel, height());
    // A window pushed past the screen's right edge moves back onto it.
    const int overhang = frameGeometry().right() - available.right();
    if (overhang > 0)
        move(std::max(available.left(), x() - overhang), y());
}

} // namespace tessel::ui
