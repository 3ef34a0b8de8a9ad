/*
 * Lets the stock delegate paint the cell, then rules a line along the top and bottom edge where
 * the model answers true for ChosenRole.
 */
#include "ui/PrimeChartCells.h"

#include "ui/PrimeChartModel.h"
#include "ui/PrimeChartStyle.h"

#include <QPainter>

namespace tessel::ui {

void PrimeChartCells::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem plain = option;
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    if (!index.data(PrimeChartModel::ChosenRole).toBool())
        return;
    painter->save();
    painter->setPen(QPen(chartstyle::kChosenLine, 2));
    // One pixel inward, so both two-pixel lines stay inside the cell.
    const QRect band = option.rect.adjusted(0, 1, 0, -1);
    painter->drawLine(band.topLeft(), band.topRight());
    painter->drawLine(band.bottomLeft(), band.bottomRight());
    painter->restore();
}

} // namespace tessel::ui
