// The search for random functions of a chosen kind, off the interface thread: a dialog starts it, shows how far it
// has come, can stop it, and takes its outcome on the interface thread when it has ended.
#pragma once

#include "engine/exercise/RandomFunction.h"
#include "engine/exercise/RandomRequest.h"
#include "map/GlueMethod.h"
#include "map/Result.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

template <typename T> class QFutureWatcher;

namespace tessel::ui {

class RandomSearch : public QObject {
    Q_OBJECT
public:
    using Outcome = Result<std::vector<RandomFunction>>;

    explicit RandomSearch(QObject* parent = nullptr);
    /// Stops a search still running and waits for it.
    ~RandomSearch() override;

    /// Starts the search for \a count functions of \a request, judged with \a method, from \a seed.
    void Start(const RandomRequest& request, TGlueMethod method, int count, std::uint64_t seed);
    /// Asks the search to stop; it then ends with "the search was stopped".
    void Stop();
    bool Running() const;
    /// The functions found and the tries spent on the next one, so far.
    int FoundSoFar() const { return m_state ? m_state->found.load() : 0; }
    int TriesSoFar() const { return m_state ? m_state->tries.load() : 0; }
    /// What the last search came to; none before one has ended.
    const std::optional<Outcome>& LastOutcome() const { return m_outcome; }
    /// Whether the last search ended because it was asked to stop.
    bool Stopped() const { return m_stopped; }

signals:
    void Finished();

private:
    struct State {
        std::atomic<bool> stop { false };
        std::atomic<int> found { 0 };
        std::atomic<int> tries { 0 };
        std::optional<Outcome> outcome;
    };

    QFutureWatcher<void>* m_watcher = nullptr;
    std::shared_ptr<State> m_state;
    std::optional<Outcome> m_outcome;
    bool m_stopped = false;
};

} // namespace tessel::ui
