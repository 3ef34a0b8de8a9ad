#include "ui/AnalysisRunner.h"

#include "grid/TesselGrid.h"
#include "ui/TesselGridView.h"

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

bool AnalysisRunner::Start()
{
    if (Running())
        return false;
    // The offending cell is in view before its message appears.
    if (const auto bad = m_grid.FirstInvalidCell())
        m_view.SetCurrentCell(bad->col, bad->row);
    if (!m_grid.ValidateCard())
        return false;

    m_stop = std::make_shared<std::atomic<bool>>(false);
    m_progress = std::make_shared<SharedProgress>();
    // The map's own request (method, exact option, minimality check) with the worker's progress and stop.
    AnalysisRequest request = m_grid.Request();
    request.progress = m_progress.get();
    request.shouldStop = [stop = m_stop] { return stop->load(std::memory_order_relaxed); };
    // The worker owns its snapshot and shares only the progress and the stop flag.
    m_watcher.setFuture(QtConcurrent::run([analyse = Analyse, map = m_grid.Snapshot(), request,
                                              progress = m_progress] { return analyse(map, request); }));

    m_running = true;
    m_stopAction->setEnabled(true);
    qApp->installEventFilter(this);
    m_progressTimer.start();
    m_revealTimer.start(RevealDelay);
    return true;
}

void AnalysisRunner::Stop()
{
    if (m_stop)
        m_stop->store(true, std::memory_order_relaxed);
}

void AnalysisRunner::Abandon()
{
    if (!Running())
        return;
    Stop();
    m_watcher.waitForFinished();
    endRun(); // its finished signal, still to come, finds nothing running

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
    if (!m_running)
        return;
    showProgress();
    endRun();
    m_grid.TakeAnalysis(m_watcher.result());
    m_progress.reset();
    m_stop.reset();
    emit Finished(m_grid.ReportAnalysis());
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
