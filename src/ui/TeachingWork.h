// The exact results the teaching tools need, found off the interface thread: the minimum of a map (for the check
// of an answer, the judged loops, the minimum of the other form) and every minimum cover. Each kind of request is
// a channel: a newer request on a channel overtakes the one before, whose search is asked to stop and whose result
// is dropped. A minimum found once for a map is kept, and a request for it again is answered at once.
#pragma once

#include "engine/exact/ExactMinimum.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tessel::ui {

class TeachingWork : public QObject {
    Q_OBJECT
public:
    enum class Channel { Check, DrawnLoops, OtherForm, Covers };

    explicit TeachingWork(QObject* parent = nullptr);
    /// Asks every search to stop and waits for them.
    ~TeachingWork() override;

    /// The exact minimum of \a map for \a channel: \a done gets it on this thread, at once when it is known.
    void Minimum(Channel channel, const GlueInput& map, std::function<void(const ExactResult&)> done);
    /// Every minimum cover of \a map, up to \a limit.
    void Covers(const GlueInput& map, int limit, std::function<void(const AllCovers&)> done);
    /// Drops what \a channel waits for.
    void Cancel(Channel channel);
    /// Whether \a channel still waits for a result.
    bool Busy(Channel channel) const;

private:
    struct Job;
    void start(
        Channel channel, std::function<void(const std::function<bool()>& stop)> work, std::function<void()> deliver);
    void finished(Channel channel, Job* job);

    struct KnownMinimum {
        GlueInput map;
        ExactResult minimum;
    };
    const ExactResult* known(const GlueInput& map) const;

    std::map<Channel, std::unique_ptr<Job>> m_jobs;
    std::vector<std::unique_ptr<Job>> m_dropped; ///< overtaken jobs still running, waited for at the end
    std::vector<KnownMinimum> m_known; ///< the latest first, a few
};

} // namespace tessel::ui
