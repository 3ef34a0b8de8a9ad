/*
 * Builds the hint texts from grid and analysis data by filling patterns held in four text
 * components, which the constructor creates on the window. The patterns are read when a text is
 * built, so a changed wording shows in the next hint without rebuilding this object. Both methods
 * answer an empty string when there is nothing to say.
 */
#include "ui/CoverHints.h"

#include "ui/MapCellText.h"
#include "ui/TextHolder.h"

#include <QAction>
#include <QStringList>
#include <QWidget>

namespace tessel::ui {

QString countedWord(int count, const QString& forms)
{
    // Splitting an empty text still gives one empty word, so words.last() below has an element to
    // read. With three forms, 111 has last 1 but lastTwo 11 and takes the third form; 22 has last
    // 2 and lastTwo 22 and takes the second.
    const QStringList words = forms.split(QLatin1Char('|'));
    int form = 0;
    if (words.size() >= 3) {
        const int last = count % 10;
        const int lastTwo = count % 100;
        if (last == 1 && lastTwo != 11)
            form = 0;
        else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
            form = 1;
        else
            form = 2;
    } else {
        form = count == 1 ? 0 : 1;
    }
    return QString::number(count) + QLatin1Char(' ') + words.value(form, words.last());
}

CoverHints::CoverHints(QWidget* window)
    : QObject(window)
    , m_cellTerms(textHolder(this, "CellTermsText", QStringLiteral("Термы клетки: %1")))
    , m_notMinimal(
          textHolder(this, "NotMinimalText", QStringLiteral("Не минимально: минимум %1, %2 (по карте %3 и %4)")))
    , m_termWord(textHolder(this, "TermWordText", QStringLiteral("терм|терма|термов")))
    , m_literalWord(textHolder(this, "LiteralWordText", QStringLiteral("литерал|литерала|литералов")))
{
}

QString CoverHints::CellTerms(const TTesselGrid& grid, int col, int row) const
{
    QStringList terms;
    for (const int k : termsCoveringCell(grid, col, row)) {
        const auto index = static_cast<std::size_t>(k);
        // An index past the texts still lists its number, with an empty text after it; the
        // reference keeps the conditional's temporary string alive.
        const std::string& text = index < grid.ResultTexts().size() ? grid.ResultTexts()[index] : std::string();
        terms << QStringLiteral("(%1) %2").arg(k + 1).arg(QString::fromStdString(text));
    }
    return terms.isEmpty() ? QString() : m_cellTerms->text().arg(terms.join(QStringLiteral("; ")));
}

QString CoverHints::NotMinimalNotice(const AnalysisSummary& summary) const
{
    if (summary.exact || !summary.missedMinimum())
        return {};
    return m_notMinimal->text().arg(countedWord(summary.minimumTerms, m_termWord->text()),
        countedWord(summary.minimumLiterals, m_literalWord->text()), QString::number(summary.terms),
        QString::number(summary.literals));
}

} // namespace tessel::ui
