/*
 * Keeps a label in step with the grid's result formula. SetNotation and outside triggers both go
 * through Refresh, which changes the label's text, tool tip and visibility together and emits
 * Changed only when the text or the visibility differs.
 */
#include "ui/FormulaLine.h"

#include "grid/TesselGrid.h"

#include <QLabel>
#include <QListWidget>

namespace tessel::ui {

FormulaLine::FormulaLine(const TTesselGrid& grid, QListWidget& list)
    : QObject(&list)
    , m_grid(grid)
    , m_list(list)
{
    m_label = new QLabel(list.parentWidget());
    m_label->setTextFormat(Qt::RichText);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_label->hide();
}

void FormulaLine::SetNotation(FormulaNotation notation)
{
    m_notation = notation;
    Refresh();
}

QString FormulaLine::Text() const
{
    return m_label->isHidden() ? QString() : QString::fromStdString(m_grid.ResultFormulaText(m_notation));
}

QString FormulaLine::html() const
{
    // The overbar notation draws its bars; every other notation is its text.
    QString formula;
    for (const FormulaPiece& piece : m_grid.ResultFormulaPieces(m_notation)) {
        const bool barred
            = m_notation == FormulaNotation::Overbar && piece.kind == FormulaPiece::Kind::Literal && piece.negated;
        // The label reads rich text, so characters such as < must be escaped. A barred literal
        // uses its bare name, because the line drawn over it already shows the negation.
        const QString text = QString::fromStdString(barred ? piece.name : piece.text).toHtmlEscaped();
        formula += barred ? QStringLiteral("<span style=\"text-decoration: overline\">%1</span>").arg(text) : text;
    }
    return QStringLiteral("F = ") + formula;
}

void FormulaLine::Refresh()
{
    // A formula of an earlier map would pass for the map's own.
    const bool shown = m_list.count() > 0 && !m_grid.ResultsOutOfDate();
    const QString text = shown ? html() : QString();
    // isHidden() gives the label's own state; isVisible() would also be false while the window
    // itself is not shown.
    if (text == m_label->text() && m_label->isHidden() == !shown)
        return;
    m_label->setText(text);
    m_label->setToolTip(shown ? QString::fromStdString(m_grid.ResultFormulaText(m_notation)) : QString());
    m_label->setVisible(shown);
    emit Changed();
}

} // namespace tessel::ui
