#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace pomari {

/// Runs `work(index)` for each index below `count` on the calling thread and up to `threads - 1` threads besides, each
/// taking the next index that nobody has taken, and returns when all are done. The work catches what it throws.
template <class Work>
void SideBySide(size_t count, size_t threads, const Work& work) {
    std::atomic<size_t> next = 0;
    const auto take = [&] {
        for (size_t index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::jthread> helpers;
    for (size_t helper = 1; helper < std::min(count, threads); ++helper) helpers.emplace_back(take);
    take();
}

}  // namespace pomari
