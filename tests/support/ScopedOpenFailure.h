// Makes every file open of this process fail while it lives, also for root
// (who ignores the permission bits that an unreadable file or a read-only
// folder rely on): the limit of open files drops to the descriptors open now,
// so the next open fails as when the process has run out of them.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tessel::testing {

class ScopedOpenFailure {
public:
    ScopedOpenFailure()
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        // A new descriptor takes the lowest number free: below it every number is taken.
        const int lowestFree = ::fcntl(0, F_DUPFD, 0);
        ::close(lowestFree);
        rlimit limit = m_saved;
        limit.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~ScopedOpenFailure() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }
    ScopedOpenFailure(const ScopedOpenFailure&) = delete;
    ScopedOpenFailure& operator=(const ScopedOpenFailure&) = delete;

private:
    rlimit m_saved {};
};

} // namespace tessel::testing
