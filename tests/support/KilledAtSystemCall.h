// Runs work in a child process that is traced and killed the moment it
// enters one of the given system calls: what a save leaves behind when the
// power goes or the program is killed at exactly that point. Linux on x86-64
// only (the system call number is read from the registers).
#pragma once

#include <csignal>
#include <functional>
#include <initializer_list>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessel::testing {

/// Whether this platform can stop a child at a system call.
constexpr bool kCanKillAtSystemCall =
#if defined(__linux__) && defined(__x86_64__)
    true;
#else
    false;
#endif

/// Runs \a work in a child and kills it on entering any of \a calls (numbers as in <sys/syscall.h>). True when
/// it was killed there; false when the child could not be traced or ended without making any of the calls.
inline bool killedAtSystemCall(const std::function<void()>& work, std::initializer_list<long> calls)
{
#if defined(__linux__) && defined(__x86_64__)
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(2);
        ::raise(SIGSTOP);
        work();
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        ::waitpid(child, &status, 0);
        return false;
    }
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    bool entering = true;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0 || ::waitpid(child, &status, 0) != child)
            break;
        if (WIFEXITED(status) || WIFSIGNALED(status))
            return false;
        if (!WIFSTOPPED(status) || WSTOPSIG(status) != (SIGTRAP | 0x80))
            continue;
        if (entering) {
            user_regs_struct registers {};
            ::ptrace(PTRACE_GETREGS, child, nullptr, &registers);
            for (const long call : calls) {
                if (static_cast<long>(registers.orig_rax) == call) {
                    ::kill(child, SIGKILL);
                    ::waitpid(child, &status, 0);
                    return true;
                }
            }
        }
        entering = !entering;
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return false;
#else
    (void)work;
    (void)calls;
    return false;
#endif
}

} // namespace tessel::testing
