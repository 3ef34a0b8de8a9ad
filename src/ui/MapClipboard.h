// Copying from the main window as text: the selected result lines, the whole
// result formula, and the map as tab-separated rows that a spreadsheet reads.
#pragma once

#include <QObject>

class QListWidget;

namespace tessel {
class TTesselGrid;
}

namespace tessel::ui {

class MapClipboard : public QObject {
    Q_OBJECT
public:
    MapClipboard(QObject* parent, QListWidget& resultList, const TTesselGrid& grid);

public slots:
    /// The selected result lines as the list shows them, one per line; nothing when none is selected.
    void CopyLines();
    /// The whole result formula in the notation the settings choose, while the result lines are shown.
    void CopyFormula();
    /// The map as tab-separated rows: the variable names and column labels, then each row's label and values.
    void CopyText();

private:
    QListWidget& m_list;
    const TTesselGrid& m_grid;
};

} // namespace tessel::ui
