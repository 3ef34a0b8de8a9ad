// The prime implicant chart of a map as a table model: a row per prime, a
// column per target cell, a mark where the prime covers the cell, and in the
// headers, tints, fonts and tool tips what the reduction made of each row and
// column. The chart itself comes from the core; the model only shows it.
#pragma once

#include "engine/teach/PrimeChart.h"
#include "map/GlueMethod.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace tessel {
class TTesselGrid;
}

namespace tessel::ui {

class PrimeChartTexts;

/// What the chart window shows of one map: the reduced chart and the labels of its rows and columns.
struct ChartContent {
    PrimeChart chart;
    TGlueMethod method = gmDNF;
    QStringList terms; ///< by row: the term in the system's notation; empty for the term of the whole map
    std::vector<int> literals; ///< by row
    QStringList cellValues; ///< by column: the values of the variables in the cell, "X1=0, X2=1, ..."
    QStringList notPrime; ///< the terms of the cover shown that are no prime, so no row of the chart
};

/// The chart of \a grid's map with its current method and names, the primes of \a chosen marked.
ChartContent chartContent(const TTesselGrid& grid, TGlueMethod method, const std::vector<Cube>& chosen);

class PrimeChartModel : public QAbstractTableModel {
    Q_OBJECT
public:
    /// What a row header shows besides its term (Qt::DisplayRole).
    enum Role {
        LiteralsRole = Qt::UserRole + 1, ///< the literal count, as text
        FateWordRole, ///< the word for what became of the row
        ChosenRole, ///< true for a row of the cover shown in the main window, and for its cells
    };

    PrimeChartModel(const PrimeChartTexts& texts, QObject* parent = nullptr);

    void SetContent(ChartContent content);
    const ChartContent& Content() const { return m_content; }
    /// The texts changed language: every header, mark and tool tip is asked for again.
    void TextsChanged();
    /// The term of row \a row as its header shows it.
    QString RowName(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const ChartPrime& prime(int row) const { return m_content.chart.primes[static_cast<std::size_t>(row)]; }
    const ChartCell& cell(int column) const { return m_content.chart.cells[static_cast<std::size_t>(column)]; }
    bool rowRemoved(int row) const;
    bool isEssentialMark(int row, int column) const;
    QVariant rowHeaderData(int row, int role) const;
    QVariant columnHeaderData(int column, int role) const;
    QVariant markData(int row, int column, int role) const;
    QString rowTip(int row) const;
    QString columnTip(int column) const;
    QString fateWord(int row) const;

    const PrimeChartTexts& m_texts;
    ChartContent m_content;
};

} // namespace tessel::ui
