#pragma once

// Timing helpers of the benchmarks that time whole operations.

#include <algorithm>
#include <chrono>

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The best of three timings of action, in seconds.
template <class Action>
double bestOf3(Action action) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        action();
        best = std::min(best, secondsSince(start));
    }
    return best;
}
