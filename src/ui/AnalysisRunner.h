// AnalysisRunner: the main window's analysis off the interface thread. The cell
// check runs here (a bad cell is selected before its message); the analysis
// runs in a worker on a snapshot of the map and reports its progress through
// atomic values that a timer shows; the map object takes the result in and
// reports it on this thread again. While a search started by Go runs, a "Стоп"
// button takes the place of Go, Esc stops it, and the window takes no other
// input. An analysis in the background (while the user types) holds nothing
// back and says nothing; a newer one overtakes it.
#pragma once

#include "engine/AnalysisRun.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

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
    AnalysisRunner(TTesselGrid& grid, TesselGridView& view, QToolButton& go, ProgressIndicator& shown, QWidget& window);
    /// An analysis still running is stopped and waited for; its result is dropped.
    ~AnalysisRunner() override;

    bool Running() const { return m_running; }
    /// An analysis started by StartInBackground is running.
    bool RunningInBackground() const { return m_running && m_background; }
    /// The run that finished last ran in the background (analysis while typing), not for Go.
    bool LastRunInBackground() const { return m_lastBackground; }
    /// Checks the cells, then starts the analysis with the map's GlueMethod and ExactMinimum. False, and
    /// nothing starts, when a check failed or an analysis started by Go runs already. An analysis running in
    /// the background is stopped and its result dropped first.
    bool Start();
    /// Starts the analysis of the map as it is now while the user goes on: no message, no stop button, no
    /// busy cursor, and input is not held back. Its result lines replace the list's when it ends, without
    /// "Analyze Complete.". A background analysis still running is overtaken: asked to stop, its result
    /// dropped, and this one started when it has ended. False, and nothing starts, when a cell is bad or an
    /// analysis started by Go runs.
    bool StartInBackground();
    /// True when the analysis running in the background, or else the one taken in last, is of \a map with
    /// \a method and \a exact (or exact where the map rule is asked for): another one would find nothing new.
    bool Covers(const MapSnapshot& map, TGlueMethod method, bool exact) const;
    /// Asks a running exact search to end with the best cover it has, not proven minimum; the box at its
    /// end then says that it was stopped.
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
    /// "Анализ остановлен: ...": said instead of "Analyze Complete." when Stop cut the analysis short. A
    /// component of the window, so that a language file translates it.
    QString StoppedText() const;

signals:
    /// The map object has taken the analysis in and reported it; \a reported is ReportAnalysis's answer.
    void Finished(bool reported);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class SharedProgress;

    /// What one run analyses: the map, and the method and exact choice it was started with.
    struct Job {
        MapSnapshot map;
        TGlueMethod method = gmDNF;
        bool exact = false;
    };

    void launch(bool background);
    /// Asks the worker to end at once and waits for it; its result is dropped.
    void dropRunning();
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
    QAction* m_stoppedText = nullptr;
    Job m_job; ///< the run going on, or the one that ended last
    std::optional<Job> m_taken; ///< what the analysis taken in last was of
    bool m_running = false;
    bool m_background = false;
    bool m_lastBackground = false;
    bool m_overtaken = false; ///< a newer background analysis waits for this one to end
    bool m_stopAsked = false; ///< the user stopped this run
    bool m_revealed = false;
};

} // namespace tessel::ui
