// How the prime implicant chart shows what became of its rows and columns:
// the marks, the tints and the colour of what is struck out. The table, its
// headers and the legend that explains them all draw from here.
#pragma once

#include <QColor>
#include <QString>

namespace tessel::ui::chartstyle {

/// A row covers a cell.
inline const QString kCoverMark = QStringLiteral("×");
/// The only row left of a cell covers it: that row is essential.
inline const QString kEssentialMark = QStringLiteral("⊗");
/// Before a row of the cover shown in the main window.
inline const QString kChosenMark = QStringLiteral("▶");

/// Behind the rows, columns and cells of the cyclic core.
inline const QColor kCoreTint { 0xd6, 0xe6, 0xff };
/// Behind the row headers of the cover shown in the main window.
inline const QColor kChosenTint { 0xff, 0xee, 0xb0 };
/// Along the rows of that cover, above and below: a band that leaves the core's tint in view.
inline const QColor kChosenLine { 0xd9, 0x9a, 0x00 };
/// The text of struck-out rows and columns and of their marks.
inline const QColor kRemovedText { 0x9a, 0x9a, 0x9a };
/// The slash behind the number of a struck-out column, lighter than the number so that it stays readable.
inline const QColor kStrikeLine { 0xb8, 0xb8, 0xb8 };

} // namespace tessel::ui::chartstyle
