/*
 * Runs exact searches on worker threads and hands their results back through callbacks on the
 * object's own thread. Minimum and Covers wrap a search and a callback into a job, and start puts
 * it in the channel's slot after moving an earlier job aside. A job ends in finished, which either
 * frees an overtaken one silently or delivers. The worker fills a shared result before the
 * callback reads it, so no lock is needed.
 */
#include "ui/TeachingWork.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>

namespace tessel::ui {

namespace {

/// Minima kept for maps asked for again: the check, the loops and the other form ask for a few maps at most.
constexpr std::size_t kKnownMinima = 6;

bool sameMap(const GlueInput& a, const GlueInput& b)
{
    return a.shape == b.shape && a.method == b.method && a.targets == b.targets && a.dontCares == b.dontCares
        && a.opposites == b.opposites;
}

} // namespace

struct TeachingWork::Job {
    explicit Job(QObject* owner)
        : watcher(new QFutureWatcher<void>(owner))
    {
    }
    ~Job() { watcher->deleteLater(); } // it may be telling of its end right now

    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
    QFutureWatcher<void>* watcher;
    std::function<void()> deliver;
};

TeachingWork::TeachingWork(QObject* parent)
    : QObject(parent)
{
}

// All the flags are set before the first wait, so the searches wind down side by side and not one
// after another.
TeachingWork::~TeachingWork()
{
    for (auto& [channel, job] : m_jobs)
        job->stop->store(true);
    for (auto& job : m_dropped)
        job->stop->store(true);
    for (auto& [channel, job] : m_jobs)
        job->watcher->waitForFinished();
    for (auto& job : m_dropped)
        job->watcher->waitForFinished();
}

const ExactResult* TeachingWork::known(const GlueInput& map) const
{
    const auto found
        = std::find_if(m_known.begin(), m_known.end(), [&](const KnownMinimum& k) { return sameMap(k.map, map); });
    return found == m_known.end() ? nullptr : &found->minimum;
}

void TeachingWork::Minimum(Channel channel, const GlueInput& map, std::function<void(const ExactResult&)> done)
{
    // The earlier search is cancelled even though the answer is known, or its late result would
    // replace this newer one. Here the callback runs before Minimum returns.
    if (const ExactResult* minimum = known(map)) {
        Cancel(channel);
        done(*minimum);
        return;
    }
    auto result = std::make_shared<ExactResult>();
    start(
        channel,
        [map, result](const std::function<bool()>& stop) {
            ExactOptions options;
            options.shouldStop = stop;
            *result = exactMinimum(map, options);
        },
        [this, map, result, done = std::move(done)] {
            // An unproven result is still delivered but not kept, so a later request searches
            // again.
            if (result->proven) {
                m_known.insert(m_known.begin(), { map, *result });
                if (m_known.size() > kKnownMinima)
                    m_known.pop_back();
            }
            done(*result);
        });
}

void TeachingWork::Covers(const GlueInput& map, int limit, std::function<void(const AllCovers&)> done)
{
    auto result = std::make_shared<AllCovers>();
    start(
        Channel::Covers,
        [map, limit, result](const std::function<bool()>& stop) {
            ExactOptions options;
            options.shouldStop = stop;
            *result = allMinimumCovers(map, limit, options);
        },
        [result, done = std::move(done)] { done(*result); });
}

// The job is set aside, not destroyed: its search may run on after the flag is set, and the
// destructor has to be able to wait for it.
void TeachingWork::Cancel(Channel channel)
{
    const auto it = m_jobs.find(channel);
    if (it == m_jobs.end())
        return;
    it->second->stop->store(true);
    m_dropped.push_back(std::move(it->second));
    m_jobs.erase(it);
}

bool TeachingWork::Busy(Channel channel) const
{
    return m_jobs.count(channel) != 0;
}

void TeachingWork::start(
    Channel channel, std::function<void(const std::function<bool()>& stop)> work, std::function<void()> deliver)
{
    Cancel(channel);
    auto job = std::make_unique<Job>(this);
    job->deliver = std::move(deliver);
    Job* running = job.get();
    // Connected before the future is set, so that even a search that ends at once is noticed.
    connect(running->watcher, &QFutureWatcherBase::finished, this,
        [this, channel, running] { finished(channel, running); });
    running->watcher->setFuture(QtConcurrent::run([work = std::move(work), stop = running->stop] {
        work([stop] { return stop->load(std::memory_order_relaxed); });
    }));
    m_jobs[channel] = std::move(job);
}

void TeachingWork::finished(Channel channel, Job* job)
{
    const auto dropped = std::find_if(
        m_dropped.begin(), m_dropped.end(), [job](const std::unique_ptr<Job>& d) { return d.get() == job; });
    if (dropped != m_dropped.end()) {
        m_dropped.erase(dropped);
        return;
    }
    const auto it = m_jobs.find(channel);
    if (it == m_jobs.end() || it->second.get() != job)
        return;
    // Taken out of the map first, so the callback can start a new job in this slot while the local
    // pointer keeps the running callback alive.
    const std::unique_ptr<Job> done = std::move(it->second);
    m_jobs.erase(it);
    done->deliver(); // it may ask this channel again
}

} // namespace tessel::ui
