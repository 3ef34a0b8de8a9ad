#include "ui/AnalysisRunner.h"

#include "grid/TesselGrid.h"
#include "ui/TesselGridView.h"
#include "ui/TextHolder.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <QtConcurrent/QtConcurrentRun>

namespace tessel::ui {

namespace {

constexpr int kProgressInterval = 50; // ms between two looks at the worker's progress

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

/// The search ended before it could say that its cover is the smallest: an exact search without its proof,
/// or the map rule's cover before the look for the minimum was done.
bool cutShort(const AnalysisSummary& summary)
{
    return summary.exact ? !summary.proven : !summary.minimumKnown;
}

} // namespace

/// The worker's progress port: it writes, the interface thread reads; one writer, so plain atomics do.
class AnalysisRunner::SharedProgress : public ProgressIndicator {
public:
    int maximum() const override { return m_maximum.load(std::memory_order_relaxed); }
    int position() const override { return m_position.load(std::memory_order_relaxed); }
    void setMaximum(int maximum) override { m_maximum.store(maximum, std::memory_order_relaxed); }
    void setPosition(int position) override { m_position.store(position, std::memory_order_relaxed); }

private:
    std::atomic<int> m_maximum { 100 };
    std::atomic<int> m_position { 0 };
};

AnalysisRunner::AnalysisRunner(
    TTesselGrid& grid, TesselGridView& view, QToolButton& go, ProgressIndicator& shown, QWidget& window)
    : QObject(&window)
    , m_grid(grid)
    , m_view(view)
    , m_go(go)
    , m_shown(shown)
    , m_window(window)
{
    m_stopButton = new QToolButton(go.parentWidget());
    m_stopButton->setObjectName(QStringLiteral("StopButton"));
    m_stopButton->setGeometry(go.geometry());
    m_stopButton->setAutoRaise(true);
    m_stopButton->setText(QStringLiteral("Стоп"));
    m_stopButton->setToolTip(QStringLiteral("Остановить анализ"));
    m_stopButton->setStatusTip(m_stopButton->toolTip());
    QFont font = go.font();
    font.setPixelSize(12);
    m_stopButton->setFont(font);
    m_stopButton->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; color: rgb(176, 0, 0); }"));
    m_stopButton->hide();
    connect(m_stopButton, &QToolButton::clicked, this, &AnalysisRunner::Stop);

    m_stopAction = new QAction(QStringLiteral("Остановить анализ"), &window);
    m_stopAction->setObjectName(QStringLiteral("StopAnalysis"));
    m_stopAction->setStatusTip(QStringLiteral("Остановить поиск минимума"));
    m_stopAction->setShortcut(Qt::Key_Escape);
    m_stopAction->setEnabled(false);
    window.addAction(m_stopAction);
    connect(m_stopAction, &QAction::triggered, this, &AnalysisRunner::Stop);

    m_stoppedText = textHolder(&window, "AnalysisStoppedText",
        QStringLiteral("Анализ остановлен: показанный результат верен, но его минимальность не доказана."));

    m_progressTimer.setInterval(kProgressInterval);
    connect(&m_progressTimer, &QTimer::timeout, this, &AnalysisRunner::showProgress);
    m_revealTimer.setSingleShot(true);
    connect(&m_revealTimer, &QTimer::timeout, this, &AnalysisRunner::reveal);
    connect(&m_watcher, &QFutureWatcher<AnalysisRun>::finished, this, &AnalysisRunner::finish);
}

AnalysisRunner::~AnalysisRunner()
{
    // The window's widgets may be gone already: only the worker and what is global are cleaned up.
    Stop();
    m_watcher.waitForFinished();
    qApp->removeEventFilter(this);
    if (m_revealed)
        QApplication::restoreOverrideCursor();
}

QString AnalysisRunner::StoppedText() const
{
    return m_stoppedText->text();
}

bool AnalysisRunner::Start()
{
    if (Running() && !m_background)
        return false;
    // The offending cell is in view before its message appears.
    if (const auto bad = m_grid.FirstInvalidCell())
        m_view.SetCurrentCell(bad->col, bad->row);
    if (!m_grid.ValidateCard())
        return false;
    // Go wants the map as it is now: an analysis in the background is of an earlier one, or ends soon anyway.
    dropRunning();
    launch(false);
    m_stopAction->setEnabled(true);
    qApp->installEventFilter(this);
    m_revealTimer.start(RevealDelay);
    return true;
}

bool AnalysisRunner::StartInBackground()
{
    if ((Running() && !m_background) || m_grid.FirstInvalidCell())
        return false;
    if (Running()) {
        // Overtaken: the worker is asked to end, and finish() starts this one with the map as it is then.
        m_overtaken = true;
        m_stop->store(true, std::memory_order_relaxed);
        return true;
    }
    launch(true);
    return true;
}

bool AnalysisRunner::Covers(const MapSnapshot& map, TGlueMethod method, bool exact) const
{
    // An exact analysis answers a request for the map rule's too: its cover is as small or smaller.
    const auto same
        = [&](const Job& job) { return job.method == method && (job.exact || !exact) && job.map.sameMapAs(map); };
    if (RunningInBackground())
        return !m_overtaken && same(m_job);
    return m_taken && same(*m_taken);
}

void AnalysisRunner::launch(bool background)
{
    m_stop = std::make_shared<std::atomic<bool>>(false);
    m_progress = std::make_shared<SharedProgress>();
    // The map's own request (method, exact option, minimality check) with the worker's progress and stop.
    AnalysisRequest request = m_grid.Request();
    request.progress = m_progress.get();
    request.shouldStop = [stop = m_stop] { return stop->load(std::memory_order_relaxed); };
    m_job = { m_grid.Snapshot(), request.method, request.exact };
    // The worker owns its snapshot and shares only the progress and the stop flag.
    m_watcher.setFuture(QtConcurrent::run(
        [analyse = Analyse, map = m_job.map, request, progress = m_progress] { return analyse(map, request); }));
    m_running = true;
    m_background = background;
    m_overtaken = false;
    m_stopAsked = false;
    m_progressTimer.start();
}

void AnalysisRunner::Stop()
{
    if (!m_stop)
        return;
    m_stopAsked = true;
    m_stop->store(true, std::memory_order_relaxed);
}

void AnalysisRunner::dropRunning()
{
    if (!Running())
        return;
    m_stop->store(true, std::memory_order_relaxed);
    m_watcher.waitForFinished();
    endRun(); // its finished signal, still to come, finds nothing running
}

void AnalysisRunner::Abandon()
{
    dropRunning();
}

void AnalysisRunner::reveal()
{
    if (!Running() || m_revealed)
        return;
    m_revealed = true;
    m_go.hide();
    m_stopButton->show();
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

void AnalysisRunner::showProgress()
{
    if (!m_progress)
        return;
    m_shown.setMaximum(m_progress->maximum());
    m_shown.setPosition(m_progress->position());
}

void AnalysisRunner::endRun()
{
    m_running = false;
    m_overtaken = false;
    m_progressTimer.stop();
    m_revealTimer.stop();
    qApp->removeEventFilter(this);
    m_stopAction->setEnabled(false);
    if (m_revealed) {
        m_revealed = false;
        m_stopButton->hide();
        m_go.show();
        QApplication::restoreOverrideCursor();
    }
}

void AnalysisRunner::finish()
{
    // A signal of a run dropped before it came finds nothing running, or the next run still at work.
    if (!m_running || !m_watcher.isFinished())
        return;
    showProgress();
    const bool background = m_background;
    const bool overtaken = m_overtaken;
    const bool stopAsked = m_stopAsked;
    endRun();
    m_progress.reset();
    m_stop.reset();
    if (overtaken) {
        if (!StartInBackground())
            m_shown.setPosition(0);
        return;
    }
    AnalysisRun run = m_watcher.result();
    const bool stopped = stopAsked && cutShort(run.summary);
    m_taken = m_job;
    m_lastBackground = background;
    if (background && m_grid.ListBox)
        m_grid.ListBox->clear(); // the lines of the earlier map stay until these replace them
    m_grid.TakeAnalysis(std::move(run));
    const bool reported = m_grid.ReportAnalysis(!background && !stopped).has_value();
    if (reported && stopped && !background)
        m_grid.ShowMessage(MessageKind::Information, m_stoppedText->text().toStdString());
    emit Finished(reported);
}

bool AnalysisRunner::eventFilter(QObject* watched, QEvent* event)
{
    if (!isUserInput(event->type()) || watched == m_stopButton || watched == m_stopAction)
        return false;
    if (event->type() == QEvent::Shortcut)
        return true; // no other command while the analysis runs
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &m_window)
        return false;
    // A cell editor may keep Esc from becoming a shortcut; it stops the analysis all the same.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        Stop();
    return true;
}

} // namespace tessel::ui
