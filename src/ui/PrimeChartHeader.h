// The headers of the prime implicant chart, painted from the chart model's
// header data: the set number over each column, and beside each row the mark
// of the cover shown, the term, its literal count and the word for what became
// of it, each part in a column of its own width. Tints, bold and strike-through
// come from the model (a struck-out column's number is crossed by a slash);
// the corner above the rows names the parts.
#pragma once

#include <QHeaderView>

#include <optional>

namespace tessel::ui {

class PrimeChartHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit PrimeChartHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

    /// The names of the parts of a row header, shown in the corner: over the terms, over the literal counts,
    /// and over the words, where the set numbers begin.
    void SetHeadings(const QString& term, const QString& literals, const QString& sets);
    /// Paints the corner above the row headers into \a rect.
    void PaintCorner(QPainter& painter, const QRect& rect) const;
    /// The number of a struck-out column as this header paints it, for the legend.
    QPixmap StruckOutSample(const QString& number) const;

    void setModel(QAbstractItemModel* model) override;
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    /// Where the parts of a row header begin, and where the header ends.
    struct RowParts {
        int term = 0;
        int literals = 0;
        int word = 0;
        int end = 0;
    };

    const RowParts& parts() const;
    void forgetParts();
    int sectionHeight() const;
    void paintColumn(QPainter& painter, const QRect& rect, int column) const;
    void paintNumber(QPainter& painter, const QRect& rect, const QString& number, QFont numberFont) const;
    void paintRow(QPainter& painter, const QRect& rect, int row) const;
    void paintBackground(QPainter& painter, const QRect& rect, const QVariant& brush) const;

    QString m_termHeading;
    QString m_literalsHeading;
    QString m_setsHeading;
    mutable std::optional<RowParts> m_parts; ///< measured on demand, forgotten when the rows change
};

} // namespace tessel::ui
