/*
 * Runs one search at a time on a pool thread and signals its end through a future watcher. Start
 * makes a new State shared with the worker: atomics carry the progress out and the stop flag in,
 * and the outcome is taken once the worker has finished.
 */
#include "ui/RandomSearch.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace tessel::ui {

RandomSearch::RandomSearch(QObject* parent)
    : QObject(parent)
    , m_watcher(new QFutureWatcher<void>(this))
{
    connect(m_watcher, &QFutureWatcher<void>::finished, this, [this] {
        // Needs no lock: the worker writes the outcome before its future finishes.
        m_outcome = std::move(m_state->outcome);
        m_stopped = m_state->stop.load();
        emit Finished();
    });
}

RandomSearch::~RandomSearch()
{
    if (m_state)
        m_state->stop.store(true);
    m_watcher->waitForFinished();
}

void RandomSearch::Start(const RandomRequest& request, TGlueMethod method, int count, std::uint64_t seed)
{
    Stop();
    // Blocks the caller until the previous worker has ended, so two searches never overlap.
    m_watcher->waitForFinished();
    m_outcome.reset();
    m_stopped = false;
    auto state = std::make_shared<State>();
    m_state = state;
    m_watcher->setFuture(QtConcurrent::run([state, request, method, count, seed] {
        RandomSearchOptions options;
        options.shouldStop = [state] { return state->stop.load(); };
        options.onProgress = [state](int found, int tries) {
            state->found.store(found);
            state->tries.store(tries);
        };
        state->outcome = randomFunctions(request, method, count, seed, options);
    }));
}

void RandomSearch::Stop()
{
    if (m_state)
        m_state->stop.store(true);
}

bool RandomSearch::Running() const
{
    return m_watcher->isRunning();
}

} // namespace tessel::ui
