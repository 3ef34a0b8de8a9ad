/*
 * Explains the selected term of a cover as rich text and, below it, shows the minimum of the map's
 * other form, which TeachingWork looks for. SetCover and ShowTerm feed the explanation; MapChanged
 * starts a search whose callback stores the result and calls showOtherForm. The found minimum is
 * kept together with the map it was found for, so later calls can tell whether it still fits the
 * map on screen. MarksChanged tells listeners to ask Marks again.
 */
#include "ui/ExplanationTab.h"

#include "engine/teach/TermExplanation.h"
#include "grid/TesselGrid.h"
#include "ui/LoopOverlay.h"
#include "ui/TeachTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tessel::ui {

ExplanationTab::ExplanationTab(TTesselGrid& grid, const TeachTexts& texts, TeachingWork& work, QWidget* parent)
    : QWidget(parent)
    , m_grid(grid)
    , m_texts(texts)
    , m_work(work)
{
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("TeachExplanation"));
    m_otherForm = new QLabel(this);
    m_otherForm->setWordWrap(true);
    m_otherForm->setTextFormat(Qt::PlainText);
    m_otherLoops = new QPushButton(m_texts.Text("TeachShowOtherLoops"), this);
    m_otherLoops->setCheckable(true);
    m_otherLoops->setEnabled(false);
    // The caption names what the next press does, and Marks may answer differently from now on.
    connect(m_otherLoops, &QPushButton::toggled, this, [this](bool on) {
        m_otherLoops->setText(m_texts.Text(on ? "TeachHideOtherLoops" : "TeachShowOtherLoops"));
        emit MarksChanged();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_otherForm);
    layout->addWidget(m_otherLoops, 0, Qt::AlignLeft);
    showExplanation();
}

// Defaulted here, where TermExplanation is a complete type: the header only declares it, and
// destroying the vector needs its definition.
ExplanationTab::~ExplanationTab() = default;

void ExplanationTab::Retranslate()
{
    m_otherLoops->setText(m_texts.Text(m_otherLoops->isChecked() ? "TeachHideOtherLoops" : "TeachShowOtherLoops"));
    showExplanation();
    // Three cases: a found minimum is written anew; a filled label without one means a search is
    // under way; an empty label, left by an invalid cell or before a first search, stays empty.
    if (m_other)
        showOtherForm();
    else if (!m_otherForm->text().isEmpty())
        m_otherForm->setText(m_texts.Text("TeachOtherSearching"));
}

void ExplanationTab::SetCover(const std::optional<ShownCover>& cover, bool linesShown)
{
    m_linesShown = linesShown;
    // The other form's minimum belongs to the map on screen, or is looked for again.
    if (m_inView && !m_work.Busy(TeachingWork::Channel::OtherForm)
        && !(m_other && m_otherWriting.map.sameMapAs(m_grid.Snapshot())))
        MapChanged();
    m_cover = linesShown ? cover : std::nullopt;
    m_explained = m_cover ? explainCover(m_cover->input, m_cover->terms) : std::vector<TermExplanation> {};
    // A new cover may have fewer terms: with index 4 shown and 3 terms now, the selection is
    // dropped, not moved to another term.
    if (m_term >= static_cast<int>(m_explained.size()))
        m_term = -1;
    showExplanation();
}

void ExplanationTab::ShowTerm(int term)
{
    if (term == m_term)
        return;
    m_term = term;
    showExplanation();
}

void ExplanationTab::showExplanation()
{
    if (!m_cover) {
        m_text->setPlainText(m_linesShown ? m_texts.Text("TeachResultsOld") : m_texts.Text("TeachSelectTerm"));
        return;
    }
    if (m_term < 0 || m_term >= static_cast<int>(m_explained.size())) {
        m_text->setPlainText(m_texts.Text("TeachSelectTerm"));
        return;
    }
    const auto term = static_cast<std::size_t>(m_term);
    QStringList lines;
    // Escaped line by line before joining: a less-than sign in a line must show as text, while the
    // line breaks joined in afterwards must stay markup.
    for (const QString& line : m_texts.Explanation(m_cover->writing, m_explained[term]))
        lines << line.toHtmlEscaped();
    m_text->setHtml(QStringLiteral("<p><b>%1</b></p><p>%2</p>")
                        .arg(m_cover->lines[term].toHtmlEscaped(), lines.join(QStringLiteral("<br>"))));
}

void ExplanationTab::SetInView(bool inView)
{
    if (inView == m_inView)
        return;
    m_inView = inView;
    // Coming back into view searches again only when the stored minimum is missing or belongs to
    // another map.
    if (!inView)
        m_work.Cancel(TeachingWork::Channel::OtherForm);
    else if (!(m_other && m_otherWriting.map.sameMapAs(m_grid.Snapshot())))
        MapChanged();
}

void ExplanationTab::MapChanged()
{
    if (!m_inView) {
        m_work.Cancel(TeachingWork::Channel::OtherForm);
        return;
    }
    const TGlueMethod other = m_grid.GlueMethod == gmKNF ? gmDNF : gmKNF;
    const bool hadOther = m_other.has_value();
    // Dropped before the search starts, so Marks offers no loops of the earlier map meanwhile.
    m_other.reset();
    if (m_grid.FirstInvalidCell()) {
        m_work.Cancel(TeachingWork::Channel::OtherForm);
        m_otherForm->clear();
    } else {
        m_otherForm->setText(m_texts.Text("TeachOtherSearching"));
        // Captured by value: the callback runs with the map and form the search was started for,
        // even if the grid has changed since.
        const TermWriting writing { m_grid.Snapshot(), other };
        m_work.Minimum(
            TeachingWork::Channel::OtherForm, m_grid.AnalysisInput(other), [this, writing](const ExactResult& minimum) {
                m_other = minimum;
                m_otherWriting = writing;
                showOtherForm();
            });
    }
    // If the callback has already run, showOtherForm has set the button's state, which must stand.
    if (!m_other)
        m_otherLoops->setEnabled(false);
    if (hadOther)
        emit MarksChanged();
}

void ExplanationTab::showOtherForm()
{
    QStringList terms;
    int literals = 0;
    for (const Cube& term : m_other->terms) {
        terms << QString::fromStdString(m_otherWriting.text(term));
        literals += literalCount(term, m_otherWriting.variableCount());
    }
    const bool sum = m_otherWriting.method == gmDNF;
    // No terms at all: the empty sum is the constant 0, the empty product the constant 1.
    const QString formula = terms.isEmpty() ? QString(sum ? QStringLiteral("0") : QStringLiteral("1"))
                                            : terms.join(sum ? QStringLiteral("+") : QStringLiteral("*"));
    QString text
        = m_texts.Text(sum ? "TeachOtherDnf" : "TeachOtherKnf").arg(formula).arg(m_other->terms.size()).arg(literals);
    if (!m_other->proven)
        text += QLatin1Char(' ') + m_texts.Text("TeachOtherNotProven");
    m_otherForm->setText(text);
    m_otherLoops->setEnabled(!m_other->terms.empty());
    emit MarksChanged();
}

std::optional<MapMarks> ExplanationTab::Marks() const
{
    if (!m_other || !m_otherLoops->isChecked())
        return std::nullopt;
    // The marks carry the map the minimum was found for, not the grid's present one, so a receiver
    // can compare the two.
    MapMarks marks { m_otherWriting.map, {}, {}, -1, true };
    for (std::size_t k = 0; k < m_other->terms.size(); ++k)
        marks.loops.push_back(cubeLoop(marks.map.shape, m_other->terms[k], loopColourOf(static_cast<int>(k)), false));
    return marks;
}

QString ExplanationTab::ExplanationText() const
{
    return m_text->toPlainText();
}

QString ExplanationTab::OtherFormText() const
{
    return m_otherForm->text();
}

} // namespace tessel::ui
