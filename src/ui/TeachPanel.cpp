/*
 * Joins four study tabs in a dock and decides which loops the map view marks. Map changes,
 * analyses, selected lines and the cell under the mouse come in through its methods and go on to
 * the tabs; signals of the tabs lead back to coverChanged() or refreshMarks(). coverChanged()
 * hands the explanation the cover on the map and the selected term, then has the marks chosen
 * anew. refreshMarks() picks them by visibility and current tab, and also tells two tabs whether
 * they are in view.
 */
#include "ui/TeachPanel.h"

#include "grid/TesselGrid.h"
#include "ui/CheckTab.h"
#include "ui/ExplanationTab.h"
#include "ui/LoopsTab.h"
#include "ui/SolutionsTab.h"
#include "ui/TeachTexts.h"
#include "ui/TeachingWork.h"
#include "ui/TesselGridView.h"

#include <QTabWidget>

namespace tessel::ui {

namespace {

/// Wide enough for the four tabs and a line of findings.
constexpr int kMinimumWidth = 330;

} // namespace

TeachPanel::TeachPanel(TTesselGrid& grid, TesselGridView& view, std::function<TGlueMethod()> method,
    std::function<bool()> linesShown, QWidget* window)
    : QDockWidget(window)
    , m_grid(grid)
    , m_view(view)
    , m_linesShown(std::move(linesShown))
{
    setObjectName(QStringLiteral("TeachPanel"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    m_texts = new TeachTexts(this);
    setWindowTitle(m_texts->Text("TeachPanelTitle"));
    m_work = new TeachingWork(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TeachTabs"));
    m_explanation = new ExplanationTab(grid, *m_texts, *m_work, m_tabs);
    m_explanation->setObjectName(QStringLiteral("TeachExplanationTab"));
    m_solutions = new SolutionsTab(grid, *m_texts, *m_work, m_tabs);
    m_solutions->setObjectName(QStringLiteral("TeachSolutionsTab"));
    m_check = new CheckTab(grid, *m_texts, *m_work, m_tabs);
    m_check->setObjectName(QStringLiteral("TeachCheckTab"));
    m_loops = new LoopsTab(grid, *m_texts, *m_work, std::move(method), m_tabs);
    m_loops->setObjectName(QStringLiteral("TeachLoopsTab"));
    // Open() and Current() cast between Tab and the tab index, so the order of these calls must
    // match the order of Tab.
    m_tabs->addTab(m_explanation, QStringLiteral("Объяснение"));
    m_tabs->addTab(m_solutions, QStringLiteral("Решения"));
    m_tabs->addTab(m_check, QStringLiteral("Проверка"));
    m_tabs->addTab(m_loops, QStringLiteral("Контуры"));
    m_tabs->setMinimumWidth(kMinimumWidth);
    setWidget(m_tabs);

    // Connected after the tabs are in, as the first tab added becomes current and would already
    // call refreshMarks().
    connect(m_tabs, &QTabWidget::currentChanged, this, &TeachPanel::refreshMarks);
    connect(this, &QDockWidget::visibilityChanged, this, &TeachPanel::refreshMarks);
    connect(m_explanation, &ExplanationTab::MarksChanged, this, &TeachPanel::refreshMarks);
    connect(m_check, &CheckTab::MarksChanged, this, &TeachPanel::refreshMarks);
    connect(m_loops, &LoopsTab::MarksChanged, this, &TeachPanel::refreshMarks);
    connect(m_texts, &TeachTexts::Changed, this, [this] {
        setWindowTitle(m_texts->Text("TeachPanelTitle"));
        m_explanation->Retranslate();
        m_solutions->Retranslate();
        m_check->Retranslate();
        m_loops->Retranslate();
    });
    connect(m_solutions, &SolutionsTab::CoverChanged, this, &TeachPanel::coverChanged);
    connect(m_solutions, &SolutionsTab::TermSelected, this, [this](int term) {
        m_selectedLine = term;
        m_explanation->ShowTerm(term);
    });
    connect(m_solutions, &SolutionsTab::Found, this, [this](int count) {
        // The flag is set for an analysis that was asked for while the panel was hidden. One cover
        // leaves the panel closed, two or more open it; the flag goes either way, so a later
        // search does not open it.
        if (m_openSolutions && count > 1)
            Open(Tab::Solutions);
        m_openSolutions = false;
    });
}

TeachPanel::~TeachPanel() = default;

void TeachPanel::Open(Tab tab)
{
    m_tabs->setCurrentIndex(static_cast<int>(tab));
    show();
    raise();
    // Setting the tab that is already current emits no signal, so the marks are brought up to date
    // here.
    refreshMarks();
}

TeachPanel::Tab TeachPanel::Current() const
{
    return static_cast<Tab>(m_tabs->currentIndex());
}

void TeachPanel::MapChanged()
{
    m_explanation->MapChanged();
    m_solutions->MapChanged();
    m_check->MapChanged();
    m_loops->MapChanged();
    coverChanged();
}

void TeachPanel::AnalysisTaken(bool asked)
{
    // Noted before the search starts, since the handler of Found reads it.
    m_openSolutions = asked && isHidden();
    // Analysis while typing looks for every cover only while the browser is in view.
    m_solutions->AnalysisTaken(asked);
    coverChanged();
}

void TeachPanel::ResultLineSelected(int row)
{
    // A line of the result list is a term of its own cover: the map shows that cover again.
    if (row >= 0)
        m_solutions->First();
    // First() may emit CoverChanged, which shows the term of the old selection, so the new row is
    // stored and shown after it.
    m_selectedLine = row;
    m_explanation->ShowTerm(row);
}

void TeachPanel::CellHovered(int col, int row)
{
    // Over a cell the explanation follows the first term of the cover shown that holds it; off the cells, the
    // selected line's term again.
    int term = m_selectedLine;
    const std::optional<ShownCover> cover = m_solutions->Cover() ? m_solutions->Cover() : resultCover(m_grid);
    // Cells are numbered by the shape, so terms are tested only while the grid has the cover's own
    // shape; a column or row of 0 or less counts as off the cells.
    if (cover && col > 0 && row > 0 && m_grid.Shape() == cover->writing.map.shape) {
        const int m = m_grid.Shape().setNumber(col, row);
        for (std::size_t k = 0; k < cover->terms.size(); ++k) {
            if (cover->terms[k].contains(m)) {
                term = static_cast<int>(k);
                break;
            }
        }
    }
    m_explanation->ShowTerm(term);
}

void TeachPanel::ResultLinesChanged()
{
    // Only a list that empties or fills changes what the panel shows: a line more is one of the same analysis.
    const bool shown = m_linesShown();
    if (shown == m_hadLines)
        return;
    m_hadLines = shown;
    if (!shown)
        m_solutions->Forget();
    // Forget() emits nothing when no covers were held, so the change is passed on here in any
    // case.
    coverChanged();
}

std::optional<ShownCover> TeachPanel::CoverOnMap() const
{
    if (!m_linesShown())
        return std::nullopt;
    // Index 0 is the result list's own cover, which resultCover() can give even after an inexact
    // analysis, when the browser holds none.
    if (m_solutions->Index() > 0) {
        if (std::optional<ShownCover> shown = m_solutions->Cover())
            return shown;
    }
    return resultCover(m_grid);
}

void TeachPanel::coverChanged()
{
    m_explanation->SetCover(CoverOnMap(), m_linesShown());
    // The term's number counts within the cover, so the cover is set first.
    m_explanation->ShowTerm(m_selectedLine);
    refreshMarks();
    emit CoverOnMapChanged();
}

void TeachPanel::changeEvent(QEvent* event)
{
    QDockWidget::changeEvent(event);
    // Marks hold the colours they were made with, so a new palette has them made again.
    if (event->type() == QEvent::PaletteChange)
        refreshMarks();
}

void TeachPanel::refreshMarks()
{
    m_explanation->SetInView(isVisible() && Current() == Tab::Explanation);
    m_solutions->SetInView(isVisible() && Current() == Tab::Solutions);
    std::optional<MapMarks> marks;
    if (isVisible()) {
        switch (Current()) {
        case Tab::Explanation:
            // The other form's loops while asked for; else the cover explained, as the browser shows it.
            marks = m_explanation->Marks();
            if (!marks)
                marks = m_solutions->Marks();
            break;
        case Tab::Solutions:
            marks = m_solutions->Marks();
            break;
        case Tab::Check:
            marks = m_check->Marks();
            break;
        case Tab::Loops:
            marks = m_loops->Marks();
            break;
        }
    }
    if (marks)
        m_view.SetMarks(std::move(*marks));
    else
        m_view.ClearMarks();
}

} // namespace tessel::ui
