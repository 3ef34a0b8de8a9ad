// Runs work as an ordinary user: tests run as root on CI, and root may write
// any file whatever its permission bits say. A child process drops to the
// user "nobody" (65534) when it starts as root; otherwise it stays the user
// it is, who is ordinary already.
#pragma once

#include <functional>
#include <grp.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessel::testing {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

inline bool runsAsRoot()
{
    return ::geteuid() == 0;
}

/// What \a work returns, run in a child process as an ordinary user; "(could not run as an ordinary user)" when
/// the child could not drop root's rights.
inline std::string unprivileged(const std::function<std::string()>& work)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "(no pipe)";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const bool dropped
            = !runsAsRoot() || (::setgroups(0, nullptr) == 0 && ::setgid(kNoGroup) == 0 && ::setuid(kNobody) == 0);
        const std::string result = dropped ? work() : "(could not run as an ordinary user)";
        for (std::size_t at = 0; at < result.size();) {
            const ssize_t n = ::write(pipe[1], result.data() + at, result.size() - at);
            if (n <= 0)
                break;
            at += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

} // namespace tessel::testing
