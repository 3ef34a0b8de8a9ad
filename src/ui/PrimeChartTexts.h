// The wording of the prime implicant chart window: its title, the legend, the
// count line, the words beside the rows and the tool tips. Each text is the
// caption of a hidden action of the window, so that a language file
// translates it as any other caption ("PrimeChartForm.CoreText.Caption=...").
#pragma once

#include "map/GlueMethod.h"

#include <QObject>
#include <QString>

#include <array>

class QAction;
class QWidget;

namespace tessel::ui {

/// The texts of the chart window. The comments give the place where each one shows.
enum class ChartText {
    Title, ///< the window title
    IntroDnf, ///< the first line of the legend, for a sum of products
    IntroKnf, ///< the same for a product of sums
    LegendCover, ///< after the mark of a covered cell
    LegendEssentialCell, ///< after the mark of a cell that makes its row essential
    LegendEssential, ///< after the word of an essential row
    LegendDominated, ///< after the word of a dominated row
    LegendNothingLeft, ///< after the word of a row whose cells essential rows cover
    LegendColumn, ///< after a struck-out column number
    LegendCore, ///< after the word of a row left in the cyclic core
    LegendChosen, ///< after the mark of a row of the cover shown in the main window
    EssentialWord, ///< beside an essential row
    DominatedWord, ///< beside a dominated row
    NothingLeftWord, ///< beside a row whose cells essential rows cover
    CoreWord, ///< beside a row of the cyclic core
    Core, ///< the count line of a chart with a cyclic core: %1 is "6 rows × 6 cells" in the words below
    ImplicantForms, ///< the word of %1 in Core after a DNF: three forms for 1, 2 and 5
    ImplicateForms, ///< the same after a KNF
    CellForms, ///< the word of %2 in Core
    NoCoreDnf, ///< the count line when the essential rows cover every cell, DNF
    NoCoreKnf, ///< the same, KNF
    NoTargets, ///< the count line of a map without target cells: %1 is the target value
    NotPrime, ///< under the count line: the cover term %1 is no row of the chart
    Stale, ///< instead of the chart once the map has changed beyond charting
    TermHeading, ///< over the row terms
    LiteralsHeading, ///< over the literal counts
    SetHeading, ///< over the row words, beside the set numbers
    WholeMap, ///< the row of the term that covers the whole map
    SetTip, ///< a column's tool tip: %1 the set number, %2 the values of the variables
    RowTip, ///< a row's tool tip: %1 the term, %2 its literals, %3 its sets
    EssentialTip, ///< %1 the round, %2 the sets only this row covers
    DominatedTip, ///< %1 the round, %2 the dominating row
    NothingLeftTip, ///< %1 the round
    CoreTip, ///< a row or column left in the cyclic core
    ChosenTip, ///< a row of the cover shown in the main window
    CoveredTip, ///< a column covered by an essential row: %1 the round, %2 the row
    DominatingTip, ///< a column dominating another: %1 the round, %2 the other set
    MarkTip, ///< a covered cell: %1 the row, %2 the set
    EssentialMarkTip, ///< a cell that makes its row essential: %1 the row, %2 the set
};

class PrimeChartTexts : public QObject {
    Q_OBJECT
public:
    /// Creates the holders as components of \a window.
    explicit PrimeChartTexts(QWidget* window);

    QString Text(ChartText text) const;
    /// The intro line, the words of the count line and the line without a core, for \a method.
    QString Intro(TGlueMethod method) const;
    QString RowForms(TGlueMethod method) const;
    QString NoCore(TGlueMethod method) const;

signals:
    /// A language file has set one of the texts.
    void Changed();

private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(ChartText::EssentialMarkTip) + 1;
    std::array<QAction*, kCount> m_holders {};
};

} // namespace tessel::ui
