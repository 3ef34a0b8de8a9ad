// How a cell of the prime implicant chart is drawn: as any table cell, from
// the model's mark, colours and tint, without the focus frame of the current
// cell (the chart has no current cell to speak of), and with the band of the
// cover shown in the main window along its row.
#pragma once

#include <QStyledItemDelegate>

namespace tessel::ui {

class PrimeChartCells : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace tessel::ui
