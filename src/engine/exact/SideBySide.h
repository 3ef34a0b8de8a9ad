// Work that runs at once on several threads, for the searches that split their work between the cores.
#pragma once

#include <exception>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

namespace tessel {

/// Runs \a task(0) to \a task(count - 1) at once, the first on the calling thread and each other on a thread of its
/// own, and returns once all have ended. A task that fails calls \a onFailure on its thread, to end the others
/// early, and the failure of the first in their order is passed on once all have ended. When no thread is to be
/// had, the tasks without one run on the calling thread after the first.
template <typename Task> void runSideBySide(int count, const Task& task, const std::function<void()>& onFailure = {})
{
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(count));
    const auto guarded = [&](int i) {
        try {
            task(i);
        } catch (...) {
            failures[static_cast<std::size_t>(i)] = std::current_exception();
            if (onFailure)
                onFailure();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(count));
    int started = 1;
    for (; started < count; ++started) {
        try {
            threads.emplace_back(guarded, started);
        } catch (const std::system_error&) {
            break;
        }
    }
    guarded(0);
    for (int i = started; i < count; ++i)
        guarded(i);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace tessel
