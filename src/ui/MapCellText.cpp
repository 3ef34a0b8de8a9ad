/*
 * Builds the spoken name and place of a cell from translatable patterns. The caller finds the
 * covering terms with termsCoveringCell and passes them to cellName, or passes an empty list to
 * leave them unsaid. Terms count from 0 in the code and from 1 in the text.
 */
#include "ui/MapCellText.h"

#include <QStringList>

namespace tessel::ui {

namespace {

/// "2", "2 и 4", "1, 2 и 4": the numbers of the terms, from 1.
QString termNumbers(const std::vector<int>& terms, const CellTextPatterns& texts)
{
    QStringList numbers;
    for (const int term : terms)
        numbers << QString::number(term + 1);
    // Terms {0, 1, 3} become "1", "2", "4": the last is taken off, the rest are joined to "1, 2",
    // and lastOfList joins both parts. An empty list gives an empty string.
    if (numbers.size() < 2)
        return numbers.join(QString());
    const QString last = numbers.takeLast();
    return texts.lastOfList.arg(numbers.join(QStringLiteral(", ")), last);
}

} // namespace

std::vector<int> termsCoveringCell(const TTesselGrid& grid, int col, int row)
{
    std::vector<int> terms;
    // Terms of an earlier map would name cells for what they held then.
    if (grid.Analysis().shape != grid.Shape() || grid.ResultsOutOfDate())
        return terms;
    const std::vector<TTerm>& results = grid.Results();
    for (std::size_t k = 0; k < results.size(); ++k) {
        for (const TTermCell& cell : results[k].Cells) {
            if (cell.Col == col && cell.Row == row) {
                terms.push_back(static_cast<int>(k));
                // One matching cell is enough, so each term is listed once and in the order of the
                // results.
                break;
            }
        }
    }
    return terms;
}

QString cellName(
    const TTesselGrid& grid, int col, int row, const std::vector<int>& terms, const CellTextPatterns& texts)
{
    const MapShape& shape = grid.Shape();
    const int set = shape.setNumber(col, row);
    QStringList variables;
    for (int i = 1; i <= shape.variableCount; ++i) {
        // The set number holds one bit for each variable; variableBit(i) picks that of variable i,
        // counted from 1 like the names.
        const bool one = (static_cast<unsigned>(set) & shape.variableBit(i)) != 0;
        variables << QString::fromStdString(grid.VarNames()[static_cast<std::size_t>(i)]) + QLatin1Char('=')
                + QLatin1Char(one ? '1' : '0');
    }
    QStringList parts { texts.set.arg(set).arg(variables.join(QStringLiteral(", "))) };
    const QString value = QString::fromStdString(grid.Cells(col, row));
    parts << (value.isEmpty() ? texts.empty : texts.value.arg(value));
    if (!terms.empty())
        parts << (terms.size() == 1 ? texts.oneTerm : texts.terms).arg(termNumbers(terms, texts));
    return parts.join(QStringLiteral("; "));
}

QString cellPlace(const TTesselGrid& grid, int col, int row, const CellTextPatterns& texts)
{
    // Both labels go in with one arg() call, so a percent sign with a digit in the first is not
    // taken for a place marker.
    return texts.place.arg(QString::fromStdString(grid.RowLabel(row)), QString::fromStdString(grid.ColumnLabel(col)));
}

} // namespace tessel::ui
