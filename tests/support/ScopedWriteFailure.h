// Makes every file write of this process fail while it lives, also for root
// (who ignores the permission bits that a read-only folder relies on): the
// file size limit drops to zero, so a write fails as on a full disk.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace tessel::testing {

class ScopedWriteFailure {
public:
    ScopedWriteFailure()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedWriteFailure()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    ScopedWriteFailure(const ScopedWriteFailure&) = delete;
    ScopedWriteFailure& operator=(const ScopedWriteFailure&) = delete;

private:
    rlimit m_saved {};
    void (*m_savedHandler)(int) = nullptr;
};

} // namespace tessel::testing
