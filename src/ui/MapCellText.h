// What a screen reader says of a map cell: its set with the value of every
// variable, the value it holds and the result terms that cover it, as in
// "Набор 13: X1=1, X2=1, X3=0, X4=1; значение 1; термы 2 и 4", and where it
// lies on the map. The patterns are texts of the main window, so that a
// language file translates them like any caption.
#pragma once

#include "grid/TesselGrid.h"

#include <QString>

#include <vector>

namespace tessel::ui {

/// The patterns of the spoken texts, built-in Russian until a language file gives others.
struct CellTextPatterns {
    QString set = QStringLiteral("Набор %1: %2"); ///< %1 the set number, %2 the variables with their values
    QString value = QStringLiteral("значение %1");
    QString empty = QStringLiteral("значение не задано");
    QString oneTerm = QStringLiteral("терм %1");
    QString terms = QStringLiteral("термы %1"); ///< %1 the numbers, the last joined by lastOfList
    QString lastOfList = QStringLiteral("%1 и %2");
    QString place = QStringLiteral("строка %1, столбец %2"); ///< %1 and %2 the axis labels

    friend bool operator==(const CellTextPatterns&, const CellTextPatterns&) = default;
};

/// The result terms (from 0) of the last analysis whose cells hold data cell (col, row); none when the
/// analysis ran on another map than the one on screen.
std::vector<int> termsCoveringCell(const TTesselGrid& grid, int col, int row);

/// The name of data cell (col, row): its set, its value and, of \a terms, the result terms (from 0) that cover it.
QString cellName(
    const TTesselGrid& grid, int col, int row, const std::vector<int>& terms, const CellTextPatterns& texts);
/// Where data cell (col, row) lies: its row's and its column's labels.
QString cellPlace(const TTesselGrid& grid, int col, int row, const CellTextPatterns& texts);

} // namespace tessel::ui
