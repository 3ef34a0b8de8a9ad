/*
 * Keeps the loops the user draws on the map, judges them as a cover and lists the judgement. Edits
 * go to m_loops and then through judge(), which checks the loops at once, requests the minimum
 * from TeachingWork, refreshes the list and emits MarksChanged; when the minimum arrives, its
 * callback judges again and refreshes only the list. m_writing and m_judged are set together
 * there, and show() and Formula() read them, so a change to m_loops must be followed by judge().
 */
#include "ui/LoopsTab.h"

#include "grid/TesselGrid.h"
#include "ui/LoopOverlay.h"

#include <QGridLayout>

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tessel::ui {

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setStatusTip(hint);
    b->setToolTip(hint);
    return b;
}

} // namespace

LoopsTab::LoopsTab(TTesselGrid& grid, const TeachTexts& texts, TeachingWork& work, std::function<TGlueMethod()> method,
    QWidget* parent)
    : QWidget(parent)
    , m_grid(grid)
    , m_texts(texts)
    , m_work(work)
    , m_method(std::move(method))
    , m_shape(grid.Shape())
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("TeachLoopList"));
    m_list->setWordWrap(true);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Lines after the loops, such as the verdict, are not loops: with 3 loops, rows 0 to 2
        // select and row 3 is ignored. A selection leaves the cells of the loops alone, so nothing
        // is judged again.
        if (row >= 0 && row < static_cast<int>(m_loops.Loops().size()) && row != m_loops.Selected()) {
            m_loops.Select(row);
            emit MarksChanged();
        }
    });
    m_check = button(this, "TeachLoopsCheck", QStringLiteral("Проверить как ответ"),
        QStringLiteral("Проверить группы контуров как ответ: равносильны ли они карте и минимальны ли"));
    m_formula = button(this, "TeachLoopsFormula", QStringLiteral("В диалог формулы"),
        QStringLiteral("Открыть диалог формулы с формулой групп контуров"));
    m_delete = button(
        this, "TeachLoopDelete", QStringLiteral("Удалить контур"), QStringLiteral("Удалить выбранный контур (Delete)"));
    m_clear = button(this, "TeachLoopsClear", QStringLiteral("Очистить"), QStringLiteral("Удалить все контуры"));
    connect(m_check, &QPushButton::clicked, this, [this] { emit CheckAsAnswer(Formula(), m_method()); });
    connect(m_formula, &QPushButton::clicked, this, [this] { emit ToFormulaDialog(Formula(), m_method()); });
    connect(m_delete, &QPushButton::clicked, this, &LoopsTab::DeleteSelected);
    connect(m_clear, &QPushButton::clicked, this, &LoopsTab::Clear);
    auto* buttons = new QGridLayout;
    buttons->addWidget(m_check, 0, 0);
    buttons->addWidget(m_formula, 0, 1);
    buttons->addWidget(m_delete, 1, 0);
    buttons->addWidget(m_clear, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    // Comes last, because it fills the list and sets the state of all four buttons, which must
    // exist by then.
    judge();
}

// With adding set, the block goes to AddBlock. Otherwise a plain click on a loop selects it, and a
// drag, or a click where no loop lies, makes a new loop, so a drag that starts inside a loop can
// still draw another one.
void LoopsTab::BlockDrawn(const QRect& block, bool adding, bool dragged)
{
    if (adding) {
        m_loops.AddBlock(block);
    } else if (!dragged && m_loops.LoopAt(block.left(), block.top()) >= 0) {
        m_loops.Select(m_loops.LoopAt(block.left(), block.top()));
    } else {
        m_loops.AddLoop(block);
    }
    judge();
}

bool LoopsTab::DeleteSelected()
{
    // With nothing removed the judgement still holds, so it is not repeated; the result tells the
    // caller whether anything happened. Undo and Redo work the same way.
    if (!m_loops.RemoveSelected())
        return false;
    judge();
    return true;
}

bool LoopsTab::Undo()
{
    if (!m_loops.Undo())
        return false;
    judge();
    return true;
}

bool LoopsTab::Redo()
{
    if (!m_loops.Redo())
        return false;
    judge();
    return true;
}

void LoopsTab::Clear()
{
    m_loops.Clear();
    judge();
}

void LoopsTab::MapChanged()
{
    if (m_grid.Shape() != m_shape) {
        // Loops of another shape would lie on other cells: they go, as one step that undo takes back.
        m_shape = m_grid.Shape();
        m_loops.Clear();
    }
    // Needed for an unchanged shape too, since the cell values the loops are judged against may
    // differ.
    judge();
}

void LoopsTab::judge()
{
    const TGlueMethod method = m_method();
    const GlueInput map = m_grid.AnalysisInput(method);
    // One entry per loop in the same order, so that the judgement at index i belongs to loop i.
    std::vector<CellSet> cells;
    for (int i = 0; i < static_cast<int>(m_loops.Loops().size()); ++i)
        cells.push_back(m_loops.CellsOf(i, m_grid.Shape()));
    m_writing = { m_grid.Snapshot(), method };
    // The loops' shapes and judgements need no minimum: they are shown at once, the cover's cost when it is found.
    m_judged = checkLoops(map, cells, {});
    // Cleared before the request, so that the callback alone can set it.
    m_minimumKnown = false;
    if (!m_loops.Empty() && !m_grid.FirstInvalidCell()) {
        // The callback holds copies of the map and the cells, so the minimum is compared with the
        // very input it was requested for, even if the user has drawn on since.
        m_work.Minimum(TeachingWork::Channel::DrawnLoops, map, [this, map, cells](const ExactResult& minimum) {
            m_judged = checkLoops(map, cells, minimum);
            m_minimumKnown = true;
            show();
        });
    } else {
        // Without loops, or with an invalid cell, no minimum is wanted, so a search begun for
        // earlier loops is dropped.
        m_work.Cancel(TeachingWork::Channel::DrawnLoops);
    }
    show();
    emit MarksChanged();
}

void LoopsTab::show()
{
    // Signals are blocked so that refilling the list is not taken for the user picking a row.
    // m_judged must be set before this runs, which judge() sees to.
    m_list->blockSignals(true);
    m_list->clear();
    if (m_loops.Empty()) {
        m_list->addItem(m_texts.Text("TeachLoopsHowTo"));
    } else {
        for (std::size_t i = 0; i < m_judged->loops.size(); ++i)
            m_list->addItem(m_texts.LoopLine(m_writing, static_cast<int>(i), m_judged->loops[i], *m_judged));
        if (!m_judged->groups.empty()) {
            const QString verdict = m_minimumKnown && !m_grid.FirstInvalidCell()
                ? m_texts.Verdict(m_judged->cover) + QLatin1Char(' ') + m_texts.CostLine(m_judged->cover)
                : m_texts.Text("TeachMinimumSearching");
            m_list->addItem(m_texts.Text("TeachLoopsTogether").arg(verdict));
        }
        // Fewer groups than loops means that some loop added none: 3 loops with 2 groups get this
        // line.
        if (m_judged->groups.size() < m_judged->loops.size())
            m_list->addItem(m_texts.Text("TeachLoopsLeftOut"));
        // The loops' lines come first in the list, so a loop's index is also its row.
        if (m_loops.Selected() >= 0)
            m_list->setCurrentRow(m_loops.Selected());
    }
    m_list->blockSignals(false);
    // The whole map as one group has no literal, and no formula can name it.
    const bool groups = m_judged && !m_judged->groups.empty()
        && std::none_of(m_judged->groups.begin(), m_judged->groups.end(),
            [this](const Cube& g) { return m_writing.text(g).empty(); });
    // Both buttons hand over Formula(), where a group without text would leave a dangling
    // operator: A and an empty group would join to "A+".
    m_check->setEnabled(groups);
    m_formula->setEnabled(groups);
    m_delete->setEnabled(m_loops.Selected() >= 0);
    m_clear->setEnabled(!m_loops.Empty());
}

std::optional<MapMarks> LoopsTab::Marks() const
{
    // m_shape is the shape at the last MapChanged; until that runs for a new shape, the loops
    // would be placed on the wrong cells, so there are no marks.
    if (m_loops.Empty() || m_grid.Shape() != m_shape)
        return std::nullopt;
    // The user's loops are their own: they stay over the map as it changes, and are judged again each time.
    MapMarks marks { m_grid.Snapshot(), {}, {}, -1, true };
    for (std::size_t i = 0; i < m_loops.Loops().size(); ++i) {
        MarkedLoop loop { {}, loopColourOf(static_cast<int>(i)), false, static_cast<int>(i) == m_loops.Selected() };
        // Blocks are measured in cells, and QRect's right() and bottom() are inclusive: a block at
        // column 2 with width 2 gives columns 2 to 3, as a piece expects.
        for (const QRect& block : m_loops.Loops()[i].blocks)
            loop.pieces.push_back({ block.left(), block.right(), block.top(), block.bottom() });
        marks.loops.push_back(std::move(loop));
    }
    return marks;
}

QStringList LoopsTab::Lines() const
{
    QStringList lines;
    for (int i = 0; i < m_list->count(); ++i)
        lines << m_list->item(i)->text();
    return lines;
}

// Written with the names and method of the last judgement, not read afresh from the map. Groups
// written A and B give "A+B", or "A*B" under gmKNF; without groups the result is empty.
QString LoopsTab::Formula() const
{
    QStringList terms;
    if (m_judged) {
        for (const Cube& group : m_judged->groups)
            terms << QString::fromStdString(m_writing.text(group));
    }
    return terms.join(m_writing.method == gmKNF ? QStringLiteral("*") : QStringLiteral("+"));
}

} // namespace tessel::ui
