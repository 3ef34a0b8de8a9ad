// Tasks run at once on several threads: every task runs once, on threads of their own, and a failure ends up with
// the caller once all have ended instead of ending the program.
#include "engine/exact/SideBySide.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tessel::testing {
namespace {

TEST(SideBySide, EveryTaskRunsOnceTheFirstOnTheCallingThread)
{
    for (int count : { 1, 2, 5 }) {
        // Each task writes only to the slot of its own index, so the plain vector of thread ids
        // needs no lock. The counters are atomic so that a task run twice at the same time would
        // still be counted twice.
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
        std::vector<std::thread::id> where(static_cast<std::size_t>(count));
        runSideBySide(count, [&](int i) {
            ++runs[static_cast<std::size_t>(i)];
            where[static_cast<std::size_t>(i)] = std::this_thread::get_id();
        });
        for (const auto& n : runs)
            EXPECT_EQ(n, 1) << count;
        EXPECT_EQ(where[0], std::this_thread::get_id()) << count;
        const std::set<std::thread::id> threads(where.begin(), where.end());
        // As many different ids as tasks means that no two tasks shared a thread.
        EXPECT_EQ(threads.size(), static_cast<std::size_t>(count)) << count;
    }
}

TEST(SideBySide, TheFirstFailurePassesOnOnceEveryTaskHasEnded)
{
    struct Case {
        int count;
        std::vector<int> failing;
        std::string passedOn;
    };
    // The last case lists task 3 before task 1 and still expects "task 1": the failure passed on
    // is that of the lowest index, whatever the order in the list.
    const Case cases[] = {
        { 3, { 0 }, "task 0" },
        { 3, { 2 }, "task 2" },
        { 4, { 3, 1 }, "task 1" },
    };
    for (const Case& c : cases) {
        std::atomic<int> ended { 0 };
        std::atomic<int> told { 0 };
        try {
            runSideBySide(
                c.count,
                [&](int i) {
                    for (int f : c.failing)
                        if (f == i)
                            throw std::runtime_error("task " + std::to_string(i));
                    // The pause lets the failing tasks throw while the others are still running. A
                    // call that returned without waiting for them would leave the count of ended
                    // tasks short: with 4 tasks and 2 failing it has to be 2.
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    ++ended;
                },
                [&] { ++told; });
            ADD_FAILURE() << "no failure passed on";
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(failure.what(), c.passedOn);
        }
        EXPECT_EQ(ended, c.count - static_cast<int>(c.failing.size())) << c.passedOn;
        // The last callback is expected once for each failing task, not just for the one whose
        // failure is passed on.
        EXPECT_EQ(told, static_cast<int>(c.failing.size())) << c.passedOn;
    }
}

} // namespace
} // namespace tessel::testing
