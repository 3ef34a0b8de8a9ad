// AnalysisRunner: the main window's analysis off the interface thread. The cell
// check runs here (a bad cell is selected before its message); the analysis
// runs in a worker on a snapshot of the map and reports its progress through
// atomic values that a timer shows; the map object takes the result in and
// reports it on this thread again. While a search runs, a "Стоп" button takes
// the place of Go, Esc stops it, and the window takes no other input.
#pragma once

#include "engine/AnalysisRun.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

class QAction;
class QToolButton;

namespace tessel {
class TTesselGrid;
}

namespace tessel::ui {

class TesselGridView;

class AnalysisRunner : public QObject {
    Q_OBJECT
public:
    /// \a window is the main window, \a go its Go button; \a shown is the progress bar the worker's progress
    /// goes to. The stop button and the stop action become components of \a window.
    AnalysisRunner(TTesselGrid& grid, TesselGridView& view, QToolButton& go, ProgressIndicator& shown,
        QWidget& window);
    /// An analysis still running is stopped and waited for; its result is dropped.
    ~AnalysisRunner() override;

    bool Running() const { return m_running; }
    /// Checks the cells, then starts the analysis with the map's GlueMethod and ExactMinimum. False, and
    /// nothing starts, when a check failed or an analysis runs already.
    bool Start();
    /// Asks a running exact search to end with the best cover it has, not proven minimum.
    void Stop();
    /// Stops, waits for the worker and drops its result (the window is closing).
    void Abandon();

    QToolButton* StopButton() const { return m_stopButton; }
    /// "Остановить анализ", Esc: for a menu; enabled only while an analysis runs.
    QAction* StopAction() const { return m_stopAction; }
    /// How long an analysis runs before the stop button shows and the cursor turns busy, in milliseconds;
    /// most analyses end sooner, and Go does not blink.
    int RevealDelay = 150;
    /// The analysis that the worker runs; tests put a slower one of their own here.
    std::function<AnalysisRun(const MapSnapshot&, const AnalysisRequest&)> Analyse = runAnalysis;

signals:
    /// The map object has taken the analysis in and reported it; \a reported is ReportAnalysis's answer.
    void Finished(bool reported);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class SharedProgress;

    void finish();
    void reveal();
    void showProgress();
    void endRun();

    TTesselGrid& m_grid;
    TesselGridView& m_view;
    QToolButton& m_go;
    ProgressIndicator& m_shown;
    QWidget& m_window;
    QToolButton* m_stopButton = nullptr;
    QAction* m_stopAction = nullptr;
    QFutureWatcher<AnalysisRun> m_watcher;
    std::shared_ptr<std::atomic<bool>> m_stop;
    std::shared_ptr<SharedProgress> m_progress;
    QTimer m_progressTimer;
    QTimer m_revealTimer;
    bool m_running = false;
    bool m_revealed = false;
};

} // namespace tessel::ui
