#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace pomari::test {

/// Runs `attempt(thread)` `times` times on each of `threads` threads at once, and counts the attempts that threw.
inline int FailuresOnThreads(int threads, int times, const std::function<void(int thread)>& attempt) {
    std::atomic<int> failures = 0;
    {
        std::vector<std::jthread> running;
        for (int thread = 0; thread < threads; ++thread) {
            running.emplace_back([&, thread] {
                for (int time = 0; time < times; ++time) {
                    try {
                        attempt(thread);
                    } catch (const std::exception&) {
                        ++failures;
                    }
                }
            });
        }
    }
    return failures;
}

}  // namespace pomari::test
