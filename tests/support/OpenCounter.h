// Counts how often a file is opened while it is watched, through inotify: a
// reader that parses a file once per value it looks up shows as many opens.
#pragma once

#include <cerrno>
#include <climits>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace tessel::testing {

class OpenCounter {
public:
    explicit OpenCounter(const std::string& path)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            // Closes are watched too: the kernel folds an event into an equal one just before it, and an open
            // then a close then an open again are never equal neighbours.
            m_watch = ::inotify_add_watch(m_fd, path.c_str(), IN_OPEN | IN_CLOSE);
    }
    ~OpenCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    bool watching() const { return m_watch >= 0; }

    /// The opens since the last call (or since the watch began).
    int opens()
    {
        int count = 0;
        alignas(inotify_event) char buffer[sizeof(inotify_event) + NAME_MAX + 1];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return count;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_OPEN)
                    ++count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd;
    int m_watch = -1;
};

} // namespace tessel::testing
