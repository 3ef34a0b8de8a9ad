// Analysis while typing: with the check item "Анализ при вводе" on, every
// change of the map starts the analysis in the background with the current
// method and option, so that the result lines and loops always belong to the
// map on screen. A change made while one runs overtakes it; a map with a bad
// cell waits for Go, which alone shows the cell's message. The item is a
// setting, stored at once like the other items of the settings menu.
#pragma once

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace tessel {
class TTesselGrid;
}

namespace tessel::ui {

class AnalysisRunner;
class TOptions;

class LiveAnalysis : public QObject {
    Q_OBJECT
public:
    /// \a applyOptions gives the map the method and exact option of the settings, as Go does before it runs.
    LiveAnalysis(QWidget& window, TTesselGrid& grid, AnalysisRunner& runner, std::function<void()> applyOptions);

    /// "Анализ при вводе", for the settings menu.
    QAction* Action() const { return m_action; }
    bool Enabled() const;
    /// Takes the item's state from the settings and stores it there whenever the user changes it; a change of
    /// the method or the exact option starts an analysis too.
    void Bind(TOptions* options);

public slots:
    /// The map, its names or the settings of the analysis may have changed: when the item is on and the result
    /// lines do not show the analysis of the map as it is now, start it.
    void Refresh();

private:
    TTesselGrid& m_grid;
    AnalysisRunner& m_runner;
    std::function<void()> m_applyOptions;
    QAction* m_action = nullptr;
};

} // namespace tessel::ui
