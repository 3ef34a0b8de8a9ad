// A FIFO for tests of readers that must not wait on one. A reader that opens it
// for reading would block until a writer comes; the watchdog plays that writer
// after a grace period, as often as a reader waits, so that such a reader
// returns (and the test fails on fired()) instead of hanging the test run.
#pragma once

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tessel::testing {

class FifoWatchdog {
public:
    /// Creates the FIFO \a path and starts watching.
    explicit FifoWatchdog(std::string path, std::chrono::seconds grace = std::chrono::seconds(10))
        : m_path(std::move(path))
    {
        m_created = ::mkfifo(m_path.c_str(), 0600) == 0;
        m_thread = std::thread([this, grace] { watch(grace); });
    }
    ~FifoWatchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    bool created() const { return m_created; }
    /// True when a reader was still waiting at the end of the grace period.
    bool fired()
    {
        const std::lock_guard lock(m_mutex);
        return m_fired;
    }

private:
    void watch(std::chrono::seconds grace)
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, grace, [this] { return m_done; }))
            return;
        m_fired = true;
        // A reader that opens the FIFO again and again is let go each time, until the test ends.
        do {
            // Only succeeds while a reader is opening the FIFO; that reader then sees its end.
            const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        } while (!m_wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_done; }));
    }

    std::string m_path;
    bool m_created = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_fired = false;
    std::thread m_thread;
};

} // namespace tessel::testing
