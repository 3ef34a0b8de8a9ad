/*
 * Fills a pattern for a proven or an unproven result with four counts; the pattern is read anew at
 * each call, so it comes in the current language.
 */
#include "ui/SummaryTexts.h"

#include "ui/TextHolder.h"

#include <QAction>
#include <QWidget>

namespace tessel::ui {

SummaryTexts::SummaryTexts(QWidget& window, std::function<void()> patternsChanged)
    : m_minimum(
        textHolder(&window, "SummaryMinimum", QStringLiteral("Минимум: термов %1, литералов %2; по карте %3 и %4")))
    , m_notProven(textHolder(
          &window, "SummaryNotProven", QStringLiteral("Не доказано: термов %1, литералов %2; по карте %3 и %4")))
{
    for (QAction* pattern : { m_minimum, m_notProven })
        QObject::connect(pattern, &QAction::changed, &window, patternsChanged);
}

QString SummaryTexts::Text(const AnalysisSummary& summary) const
{
    const QString pattern = (summary.proven ? m_minimum : m_notProven)->text();
    // Each arg() fills the lowest-numbered place left, so the counts must stay in this order.
    return pattern.arg(summary.terms).arg(summary.literals).arg(summary.mapRuleTerms).arg(summary.mapRuleLiterals);
}

} // namespace tessel::ui
