// What the status bar's hint panel says about the cover on the map: the terms
// that cover the cell under the mouse, the counts of an exact analysis, and,
// after a map-rule analysis that missed the minimum, the minimum that the
// exact analysis finds. The wording comes from components of the main window
// that nothing shows, so that a language file translates it like any caption.
#pragma once

#include "grid/TesselGrid.h"

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace tessel::ui {

class CoverHints : public QObject {
    Q_OBJECT
public:
    /// Creates the text components as components of \a window.
    explicit CoverHints(QWidget* window);

    /// "Термы клетки: (1) X2*X4; (3) |X1*X4": the result terms of the last analysis that cover data cell
    /// (col, row); empty when none does or the analysis ran on another map.
    QString CellTerms(const TTesselGrid& grid, int col, int row) const;
    /// "Не минимально: минимум 5 термов, 19 литералов (по карте 9 и 41)" after a map-rule analysis that
    /// missed the minimum; empty otherwise.
    QString NotMinimalNotice(const AnalysisSummary& summary) const;

private:
    QAction* m_cellTerms;
    QAction* m_notMinimal;
    QAction* m_termWord;
    QAction* m_literalWord;
};

/// \a count and the word of \a forms that goes with it: forms "терм|терма|термов" follow the Russian rule
/// (1 терм, 2 терма, 5 термов, 21 терм), forms "term|terms" the English one (1 term, 2 terms).
QString countedWord(int count, const QString& forms);

} // namespace tessel::ui
