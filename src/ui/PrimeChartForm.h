// TPrimeChartForm: the prime implicant chart of the map, a window the user
// keeps open beside it. A legend says what each mark means, a count line
// gives the size of the cyclic core, and the table shows every prime of the
// map's target cells against the cells, with what the reduction by essential
// primes and dominance made of each row and column.
#pragma once

#include "map/Cube.h"
#include "map/GlueMethod.h"
#include "ui/AppContext.h"
#include "ui/VoxLanguage.h"

#include <QDialog>

#include <vector>

class QLabel;
class QTableView;

namespace tessel {
class TTesselGrid;
}

namespace tessel::ui {

class PrimeChartHeader;
class PrimeChartModel;
class PrimeChartTexts;

class TPrimeChartForm : public QDialog {
    Q_OBJECT
public:
    explicit TPrimeChartForm(AppContext& context, QWidget* parent = nullptr);

    /// Builds the chart of \a grid's map with its current method and names, the primes of \a chosen (the cover
    /// the main window shows) marked, and shows and raises the window.
    void ShowChart(const TTesselGrid& grid, TGlueMethod method, const std::vector<Cube>& chosen);
    /// Builds the chart again as ShowChart does, leaving the window where it is: the map has changed.
    void Rebuild(const TTesselGrid& grid, TGlueMethod method, const std::vector<Cube>& chosen);
    /// Empties the chart and says that it belonged to an earlier map, for a map that cannot be charted.
    void Clear();
    /// A chart is shown: one was built and not cleared since.
    bool HasChart() const { return m_hasChart; }
    const PrimeChartModel& Model() const { return *m_model; }

    QLabel* ChartLegend = nullptr;
    QLabel* ChartCount = nullptr;
    QLabel* ChartStale = nullptr;
    QTableView* ChartTable = nullptr;
    TvoxLanguage voxLanguage1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createLabels();
    void createTable();
    void FormCreate();
    /// The title, the legend, the count line and the headings in the current language.
    void showTexts();
    QString legendHtml() const;
    QString countText() const;

    PrimeChartTexts* m_texts = nullptr;
    PrimeChartModel* m_model = nullptr;
    PrimeChartHeader* m_rowHeader = nullptr;
    PrimeChartHeader* m_columnHeader = nullptr;
    QWidget* m_corner = nullptr; ///< the table's corner button, painted with the headings of the row parts
    bool m_hasChart = false;
};

} // namespace tessel::ui
