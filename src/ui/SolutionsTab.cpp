/*
 * Holds the covers found for one analysed map and shows one of them as a label and a list of
 * lines. AnalysisTaken starts afresh with the result list's cover; search() hands the work over,
 * and take() adds the other covers when the answer comes. Previous, Next and First move the index,
 * rebuild the view and emit CoverChanged. Entry 0 of m_covers is the reference for the rest:
 * search() reads its input, take() compares with it and Cover() checks its map against the grid.
 */
#include "ui/SolutionsTab.h"

#include "grid/TesselGrid.h"
#include "ui/LoopOverlay.h"
#include "ui/TeachTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tessel::ui {

namespace {

QToolButton* arrowButton(QWidget* parent, const char* name, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    return button;
}

// Takes a copy, so the caller's terms keep their order while two covers that list the same cubes
// differently compare equal.
std::vector<Cube> sorted(std::vector<Cube> cubes)
{
    std::sort(cubes.begin(), cubes.end());
    return cubes;
}

} // namespace

SolutionsTab::SolutionsTab(TTesselGrid& grid, const TeachTexts& texts, TeachingWork& work, QWidget* parent)
    : QWidget(parent)
    , m_grid(grid)
    , m_texts(texts)
    , m_work(work)
{
    m_label = new QLabel(this);
    m_label->setWordWrap(true);
    m_previous = arrowButton(this, "TeachPreviousSolution", Qt::LeftArrow);
    m_previous->setToolTip(QStringLiteral("Предыдущее решение"));
    m_previous->setStatusTip(m_previous->toolTip());
    m_next = arrowButton(this, "TeachNextSolution", Qt::RightArrow);
    m_next->setToolTip(QStringLiteral("Следующее решение"));
    m_next->setStatusTip(m_next->toolTip());
    connect(m_previous, &QToolButton::clicked, this, &SolutionsTab::Previous);
    connect(m_next, &QToolButton::clicked, this, &SolutionsTab::Next);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("TeachSolutionList"));
    connect(m_list, &QListWidget::currentRowChanged, this, &SolutionsTab::TermSelected);
    m_list->setIconSize(QSize(10, 10)); // the swatches of the loops, as in the result list
    auto* row = new QHBoxLayout;
    row->addWidget(m_previous);
    row->addWidget(m_label, 1);
    row->addWidget(m_next);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_list, 1);
    show();
}

void SolutionsTab::AnalysisTaken(bool now)
{
    m_covers.clear();
    m_index = 0;
    m_atLeast = false;
    m_searching = false;
    m_searchDue = false;
    // take() appends to whatever covers are held, so the earlier search is cancelled before the
    // new first cover goes in.
    m_work.Cancel(TeachingWork::Channel::Covers);
    const std::optional<ShownCover> result = resultCover(m_grid);
    if (result && m_grid.Summary().exact) {
        m_covers.push_back(*result);
        m_searchDue = m_grid.Summary().proven;
        if (now || m_inView)
            search();
    }
    show();
    emit CoverChanged();
}

void SolutionsTab::Forget()
{
    if (m_covers.empty())
        return;
    m_covers.clear();
    m_index = 0;
    m_searching = false;
    // With no covers left a due search must not start, since search() reads the first one.
    m_searchDue = false;
    m_work.Cancel(TeachingWork::Channel::Covers);
    show();
    emit CoverChanged();
}

void SolutionsTab::SetInView(bool inView)
{
    m_inView = inView;
    // search() clears m_searchDue, so being told again that the tab is in view starts no second
    // search.
    if (inView && m_searchDue) {
        search();
        show();
    }
}

void SolutionsTab::search()
{
    m_searchDue = false;
    m_searching = true;
    m_work.Covers(m_covers.front().input, kCoverLimit, [this](const AllCovers& all) { take(all); });
}

void SolutionsTab::take(const AllCovers& all)
{
    m_searching = false;
    if (m_covers.empty())
        return;
    const std::vector<Cube> first = sorted(m_covers.front().terms);
    for (const std::vector<Cube>& cover : all.covers) {
        // The first cover is already held: if the search returns three covers and one has the same
        // cubes, two are added and Count() is 3.
        if (sorted(cover) != first)
            m_covers.push_back(coverOf(m_grid, cover));
    }
    m_atLeast = all.more || !all.complete;
    show();
    emit Found(Count());
}

void SolutionsTab::MapChanged()
{
    show();
    emit CoverChanged();
}

std::optional<ShownCover> SolutionsTab::Cover() const
{
    // The covers stay held when the map changes, so they show again once the map is the same as
    // before. The first one's map speaks for the rest, as they come from one analysis.
    if (m_covers.empty() || !m_covers.front().writing.map.sameMapAs(m_grid.Snapshot()))
        return std::nullopt;
    return m_covers[static_cast<std::size_t>(m_index)];
}

std::optional<MapMarks> SolutionsTab::Marks() const
{
    const std::optional<ShownCover> cover = Cover();
    if (!cover || m_index == 0)
        return std::nullopt;
    MapMarks marks { cover->writing.map, {}, {}, -1, true };
    // Colours go by position in the cover, as the list's swatches in show() do, so a line and its
    // loop match.
    for (std::size_t k = 0; k < cover->terms.size(); ++k)
        marks.loops.push_back(cubeLoop(marks.map.shape, cover->terms[k], loopColourOf(static_cast<int>(k)), false));
    return marks;
}

void SolutionsTab::Previous()
{
    if (m_index == 0)
        return;
    --m_index;
    show();
    emit CoverChanged();
}

void SolutionsTab::First()
{
    if (m_index == 0)
        return;
    m_index = 0;
    show();
    emit CoverChanged();
}

void SolutionsTab::Next()
{
    // With three covers the last index is 2, and 2 + 1 >= 3 stops there; with none, 0 + 1 >= 0
    // stops too.
    if (m_index + 1 >= Count())
        return;
    ++m_index;
    show();
    emit CoverChanged();
}

// Rebuilds the label, list and arrows from the current state; within this class the name hides
// QWidget::show().
void SolutionsTab::show()
{
    // Clearing and filling the list can change its current row, which would otherwise go out as
    // TermSelected.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    const std::optional<ShownCover> cover = Cover();
    if (!cover) {
        m_label->setText(m_covers.empty() ? m_texts.Text("TeachSolutionsAfterExact") : m_texts.Text("TeachResultsOld"));
    } else if (!m_grid.Summary().proven) {
        m_label->setText(m_texts.Text("TeachSolutionsNotProven"));
    } else if (m_searching) {
        m_label->setText(m_texts.Text("TeachSolutionsSearching"));
    } else {
        m_label->setText(
            m_texts.Text(m_atLeast ? "TeachSolutionAtLeast" : "TeachSolution").arg(m_index + 1).arg(Count()));
    }
    if (cover) {
        for (std::size_t k = 0; k < cover->lines.size(); ++k) {
            auto* item = new QListWidgetItem(cover->lines[k], m_list);
            item->setData(Qt::DecorationRole, loopColourOf(static_cast<int>(k)));
        }
    }
    m_previous->setEnabled(cover && m_index > 0);
    m_next->setEnabled(cover && m_index + 1 < Count());
}

QString SolutionsTab::LabelText() const
{
    return m_label->text();
}

QStringList SolutionsTab::Lines() const
{
    QStringList lines;
    for (int i = 0; i < m_list->count(); ++i)
        lines << m_list->item(i)->text();
    return lines;
}

} // namespace tessel::ui
