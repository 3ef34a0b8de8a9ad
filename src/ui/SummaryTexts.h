// The texts that the main window makes from the counts of an exact analysis.
// Hidden actions of the window hold their patterns as captions, so that a
// language file translates them as any other caption
// (Form1.SummaryMinimum.Caption=Minimum: %1 terms, ...).
#pragma once

#include "map/TermLists.h"

#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace tessel::ui {

class SummaryTexts {
public:
    /// Creates the holders as components of \a window; \a patternsChanged runs whenever a language
    /// switch sets a pattern, so that a text made before the switch can be made again.
    SummaryTexts(QWidget& window, std::function<void()> patternsChanged);

    /// "Минимум: термов 3, литералов 7; по карте 4 и 9", or "Не доказано: ..." when the search stopped first.
    QString Text(const AnalysisSummary& summary) const;

private:
    QAction* m_minimum = nullptr;
    QAction* m_notProven = nullptr;
};

} // namespace tessel::ui
