#pragma once

// Timing and memory helpers the benchmarks share.
//
// The machine is shared: a comparison with a peer runs both sides in
// alternating pairs (ours, theirs, theirs, ours ...), so that a load that
// comes and goes falls on both, and prints the median and the spread of each
// side and the ratio of the medians.

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

/// Peak resident memory in KiB (ru_maxrss) of this process (RUSAGE_SELF) or
/// of its largest waited-for child (RUSAGE_CHILDREN).
inline long peakKiB(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

/// Minor page faults of this process so far.
inline long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// User and system CPU seconds of this process (RUSAGE_SELF) or of its
/// waited-for children (RUSAGE_CHILDREN).
inline double cpuSeconds(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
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

/// The peak resident memory (KiB) of a child process that runs action, or
/// -1 when it failed. The child starts with the pages of this process:
/// subtract the peak of an idle child (peakKiBOf([] {})) for the growth.
template <class Action>
long peakKiBOf(Action action) {
    const pid_t child = ::fork();
    if (child == 0) {
        int status = 0;
        try {
            action();
        } catch (...) {
            status = 1;
        }
        ::_exit(status);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
}

/// The path of this benchmark's own program, for the runs that start it
/// again in a fresh process.
inline std::string ownProgram() {
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) throw std::runtime_error("cannot find the benchmark's own program");
    return std::string(path, std::size_t(length));
}

/// CPU seconds this thread has run: unlike wall time, it leaves out the
/// time the thread waited for a core on a busy machine.
inline double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

/// CPU seconds of this thread for one run of work (for work that runs in
/// this thread only, without waiting).
template <class Work>
double timedCpu(Work work) {
    const double start = threadCpuSeconds();
    work();
    return threadCpuSeconds() - start;
}

/// Wall seconds of one run of work.
template <class Work>
double timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return secondsSince(start);
}

/// Samples of one side: their median and their extremes.
struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
};

inline Spread spreadOf(std::vector<double> samples) {
    Spread spread;
    if (samples.empty()) return spread;
    std::sort(samples.begin(), samples.end());
    const std::size_t middle = samples.size() / 2;
    spread.median =
        samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
    spread.low = samples.front();
    spread.high = samples.back();
    return spread;
}

/// The samples of both sides of a comparison.
struct Paired {
    std::vector<double> ours;
    std::vector<double> theirs;

    double ratio() const { return spreadOf(ours).median / spreadOf(theirs).median; }
    /// The ratio of the fastest runs, which a load that comes and goes
    /// disturbs least.
    double fastestRatio() const { return spreadOf(ours).low / spreadOf(theirs).low; }
};

/// Runs `ours` and `theirs` in `pairs` pairs in ABBA order (ours first in
/// even pairs, theirs first in odd ones), so that neither side always runs
/// on the caches, the page cache or the frequency the other left behind;
/// each returns the figure it measured (seconds, CPU seconds, bytes ...).
template <class Ours, class Theirs>
Paired alternate(int pairs, Ours ours, Theirs theirs) {
    Paired paired;
    for (int pair = 0; pair < pairs; ++pair) {
        if (pair % 2 == 0) {
            paired.ours.push_back(ours());
            paired.theirs.push_back(theirs());
        } else {
            paired.theirs.push_back(theirs());
            paired.ours.push_back(ours());
        }
    }
    return paired;
}

/// Runs each of `sides` once a round for `rounds` rounds, in the order given
/// in even rounds and in the reverse order in odd ones (ABC CBA ...), so
/// that any two sides alternate as alternate() runs them; returns each
/// side's figures, in the order of `sides`.
inline std::vector<std::vector<double>> alternateAll(
    int rounds, const std::vector<std::function<double()>>& sides) {
    std::vector<std::vector<double>> figures(sides.size());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t turn = 0; turn < sides.size(); ++turn) {
            const std::size_t side = round % 2 == 0 ? turn : sides.size() - 1 - turn;
            figures[side].push_back(sides[side]());
        }
    return figures;
}

/// Prints "<what>: <median> <unit> (<low> .. <high>)".
inline void printSpread(const char* what, const Spread& spread, const char* unit = "s") {
    std::printf("  %-34s %9.4f %s (%.4f .. %.4f)\n", what, spread.median, unit, spread.low,
                spread.high);
}

/// Prints one comparison: a line saying what both sides do, each side's
/// median and spread, and the ratio of the medians (ours / theirs) under the
/// name `ratio`, so that `make bench | grep ratio` lists every ratio.
inline void printPaired(const char* ratio, const char* sides, const Paired& paired,
                        const char* unit = "s") {
    std::printf("%s: %s\n", ratio, sides);
    printSpread("ours", spreadOf(paired.ours), unit);
    printSpread("theirs", spreadOf(paired.theirs), unit);
    std::printf(
        "  ratio %-28s %9.3f (medians, %zu alternating pairs; fastest against fastest "
        "%.3f)\n",
        ratio, paired.ratio(), paired.ours.size(), paired.fastestRatio());
}

/// Prints what ours spends beyond theirs for the same work: the median of
/// the differences within each pair, in milliseconds, under the name `cost`
/// (`make bench | grep cost` lists them).
inline void printOwnCost(const char* cost, const char* what, const Paired& paired) {
    std::vector<double> differences;
    for (std::size_t pair = 0; pair < paired.ours.size() && pair < paired.theirs.size(); ++pair)
        differences.push_back((paired.ours[pair] - paired.theirs[pair]) * 1000);
    const Spread spread = spreadOf(differences);
    std::printf("%s: %s\n  cost %-29s %9.1f ms (%.1f .. %.1f, within each of %zu pairs)\n", cost,
                what, cost, spread.median, spread.low, spread.high, differences.size());
}

/// Prints a growth measured in alternating runs of a larger and a smaller
/// case (the larger as `ours`, the smaller as `theirs`): a line saying what
/// both do, each case's median and spread under its own label, and the
/// ratio of the medians (larger / smaller) under the name `ratio`, with what
/// that ratio would be for linear and for quadratic growth (`scale`).
inline void printGrowth(const char* ratio, const char* what, const char* larger,
                        const char* smaller, const Paired& paired, const char* scale,
                        const char* unit = "s") {
    std::printf("%s: %s\n", ratio, what);
    printSpread(larger, spreadOf(paired.ours), unit);
    printSpread(smaller, spreadOf(paired.theirs), unit);
    std::printf(
        "  ratio %-28s %9.3f (medians, %zu alternating pairs; fastest against fastest "
        "%.3f; %s)\n",
        ratio, paired.ratio(), paired.ours.size(), paired.fastestRatio(), scale);
}

}  // namespace bench
