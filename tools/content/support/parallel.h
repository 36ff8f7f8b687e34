#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

inline size_t CoreCount() {
    return std::max(1U, std::thread::hardware_concurrency());
}

/// Calls `work(index)` for every index below `count`, on all cores. A failure is passed on once all have stopped.
template <typename Work>
void ForEachInParallel(size_t count, Work work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min(count, CoreCount())) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++) {
                work(index);
            }
        }));
    }
    for (std::future<void>& worker : workers) {
        worker.get();
    }
}
