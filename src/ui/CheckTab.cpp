/*
 * Judges an answer in two stages and shows the outcome as a list and as marks for the map. Check
 * reads the formula at once, then asks m_work for the minimum, and the callback stores the
 * judgement in m_check. The pair m_answer and m_check gives the state: no answer, waiting, or
 * judged. show() rebuilds the list from that state with m_pointers in step, and Marks() turns the
 * same state and the selected row into loops and crosses.
 */
#include "ui/CheckTab.h"

#include "grid/TesselGrid.h"
#include "ui/LoopOverlay.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessel::ui {

CheckTab::CheckTab(TTesselGrid& grid, const TeachTexts& texts, TeachingWork& work, QWidget* parent)
    : QWidget(parent)
    , m_grid(grid)
    , m_texts(texts)
    , m_work(work)
{
    m_verdict = new QLabel(this);
    m_verdict->setWordWrap(true);
    m_verdict->setTextFormat(Qt::PlainText);
    m_findings = new QListWidget(this);
    m_findings->setObjectName(QStringLiteral("TeachFindings"));
    m_findings->setIconSize(QSize(10, 10)); // the swatches of the loops, as in the result list
    m_findings->setWordWrap(true);
    connect(m_findings, &QListWidget::currentRowChanged, this, &CheckTab::SelectFinding);
    m_again = new QPushButton(QStringLiteral("Проверить снова"), this);
    m_again->setObjectName(QStringLiteral("TeachCheckAgain"));
    m_again->setStatusTip(QStringLiteral("Проверить тот же ответ для карты, какая она сейчас"));
    m_again->setToolTip(m_again->statusTip());
    connect(m_again, &QPushButton::clicked, this, [this] { Check(m_formula, m_method); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_verdict);
    layout->addWidget(m_findings, 1);
    layout->addWidget(m_again, 0, Qt::AlignLeft);
    // This is the tab's own show(), which fills in the texts; it hides QWidget::show().
    show();
}

void CheckTab::Check(const QString& formula, TGlueMethod method)
{
    m_formula = formula;
    m_method = method;
    // The snapshot is kept so that show() can later tell whether the map still is the one judged.
    m_writing = { m_grid.Snapshot(), method };
    // The old judgement goes before the answer is replaced, because show() and Marks() index the
    // terms of both with one counter.
    m_check.reset();
    m_selected = -1;
    const tessel::Result<Answer> answer = m_grid.ReadAnswer(formula.toStdString(), method);
    m_answer = answer ? std::optional<Answer>(*answer) : std::nullopt;
    if (!m_answer) {
        // An earlier request may still be pending, and its callback reads m_answer, which is empty
        // here.
        m_work.Cancel(TeachingWork::Channel::Check);
        show();
        return;
    }
    const GlueInput map = m_grid.AnalysisInput(method);
    // Called before the request so that the waiting text appears first and the callback's show()
    // has the last word.
    show();
    // The map is captured by value: the judgement must use the same input as the minimum, even if
    // the grid changes meanwhile.
    m_work.Minimum(TeachingWork::Channel::Check, map, [this, map](const ExactResult& minimum) {
        m_check = checkAnswer(map, m_answer->terms, minimum);
        show();
    });
}

bool CheckTab::Checking() const
{
    return m_work.Busy(TeachingWork::Channel::Check);
}

void CheckTab::MapChanged()
{
    show();
    emit MarksChanged();
}

void CheckTab::show()
{
    // Clearing and refilling move the current row. Unblocked, that would call SelectFinding and
    // overwrite m_selected, which is needed below to restore the selection.
    m_findings->blockSignals(true);
    m_findings->clear();
    m_pointers.clear();
    // The formula is null until a check has been asked for; an empty but non-null one still shows
    // the button.
    m_again->setVisible(!m_formula.isNull());
    if (!m_answer) {
        m_verdict->setText(m_texts.Text("TeachCheckHowTo"));
    } else if (!m_check) {
        m_verdict->setText(m_texts.Text("TeachChecking"));
    } else {
        const bool current = m_writing.map.sameMapAs(m_grid.Snapshot());
        m_verdict->setText(current ? m_texts.Verdict(*m_check) : m_texts.Text("TeachCheckOld"));
        for (const CellDifference& d : m_check->differences) {
            m_findings->addItem(m_texts.Difference(d));
            m_pointers.push_back({ -1, d.setNumber });
        }
        for (std::size_t t = 0; t < m_check->terms.size(); ++t) {
            const AnswerJudgement& judged = m_check->terms[t];
            auto* item
                = new QListWidgetItem(m_texts.TermFindings(m_writing, QString::fromStdString(m_answer->written[t].text),
                                          judged, m_answer->terms[t].region),
                    m_findings);
            // The swatch of the term's dashed loop; a term that holds no cell has none.
            if (m_answer->terms[t].region)
                item->setData(Qt::DecorationRole, loopColourOf(static_cast<int>(t)));
            // A cell is pointed at just for a term that holds cells but is no implicant; otherwise
            // -1 means none.
            const int off = !judged.empty && !judged.judged.implicant ? judged.judged.offCell : -1;
            m_pointers.push_back({ static_cast<int>(t), off });
        }
        m_findings->addItem(m_texts.CostLine(*m_check));
        // The cost line points at nothing but needs its entry to keep rows and pointers aligned.
        // With 2 differences and 3 terms, rows 0-1 are cells, 2-4 terms and 5 the cost, so row 3
        // points at term 1.
        m_pointers.push_back({});
        m_findings->setEnabled(current);
        if (m_selected >= 0 && m_selected < m_findings->count())
            m_findings->setCurrentRow(m_selected);
    }
    m_findings->blockSignals(false);
    emit MarksChanged();
}

void CheckTab::SelectFinding(int row)
{
    m_selected = row;
    // A click has already moved the row; a call from code has not, and the blocked signal keeps
    // this method from calling itself.
    if (m_findings->currentRow() != row) {
        m_findings->blockSignals(true);
        m_findings->setCurrentRow(row);
        m_findings->blockSignals(false);
    }
    emit MarksChanged();
}

std::optional<MapMarks> CheckTab::Marks() const
{
    if (!m_answer || !m_check)
        return std::nullopt;
    // The result loops give way: the answer is judged on its own, without the program's loops beside it.
    MapMarks marks { m_writing.map, {}, {}, -1, true };
    // The range test covers both -1 and a row beyond the list, giving a finding that selects no
    // loop or cell.
    const Finding pointed
        = m_selected >= 0 && m_selected < static_cast<int>(m_pointers.size()) ? m_pointers[m_selected] : Finding {};
    for (std::size_t t = 0; t < m_answer->terms.size(); ++t) {
        // A skipped term still uses up its number: if term 1 has no region, the loops take colours
        // 0 and 2, matching the swatches in the list.
        if (!m_answer->terms[t].region)
            continue;
        MarkedLoop loop
            = cubeLoop(marks.map.shape, *m_answer->terms[t].region, loopColourOf(static_cast<int>(t)), true);
        loop.selected = pointed.term == static_cast<int>(t);
        marks.loops.push_back(std::move(loop));
    }
    for (const CellDifference& d : m_check->differences)
        marks.crossed.set(d.setNumber);
    marks.pointedCell = pointed.cell;
    return marks;
}

QString CheckTab::VerdictText() const
{
    return m_verdict->text();
}

QStringList CheckTab::Findings() const
{
    QStringList lines;
    for (int i = 0; i < m_findings->count(); ++i)
        lines << m_findings->item(i)->text();
    return lines;
}

} // namespace tessel::ui
