#pragma once

// Timing and memory helpers the benchmarks share.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

namespace bench {

/// Peak resident memory in KiB (ru_maxrss) of this process (RUSAGE_SELF) or
/// of its largest waited-for child (RUSAGE_CHILDREN).
inline long peakKiB(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The fastest of `rounds` runs of work, in seconds.
template <class Work>
double fastest(int rounds, Work work) {
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, secondsSince(start));
    }
    return best;
}

}  // namespace bench
