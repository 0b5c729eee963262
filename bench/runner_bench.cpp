// Costs of the command runner, printed as ratios:
//  - CPU time the pump spends while its child sleeps (it should sleep too);
//  - the time to move 500 MB through the pump against `cat` into a pipe,
//    in alternating pairs (both read the output of the same `head` command
//    run through /bin/sh -c). Process start-up is in both times: the floor
//    of each side, the same with no output, is printed beside them.
// Usage: runner_bench [sleep seconds (10)] [megabytes (500)]

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <streambuf>
#include <string>

#include "bench/BenchTiming.h"
#include "common/base/Log.h"
#include "common/system/POpen.h"

namespace {

const int kAlternatingPairs = 5;

/// A sink that only counts what it is given.
class CountingBuffer : public std::streambuf {
  public:
    long long count = 0;

  protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        count += n;
        return n;
    }
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) ++count;
        return c;
    }
};

/// Wall time of one command through the pump; `bytes` gets what it delivered.
double throughPump(const std::string& command, long long* bytes) {
    std::istringstream nothing;
    CountingBuffer counted;
    std::ostream out(&counted);
    std::ostream err(nullptr);
    const auto start = std::chrono::steady_clock::now();
    POpen child(command, nothing, out, err);
    child.setCancellable();
    child.wait(false);
    *bytes = counted.count;
    return bench::secondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    const int sleep_seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int megabytes = argc > 2 ? std::atoi(argv[2]) : 500;
    Log::console_level = -1;
    Log::file_level = -1;

    long long bytes = 0;
    const double cpu_before = bench::cpuSeconds();
    const double slept = throughPump("exec sleep " + std::to_string(sleep_seconds), &bytes);
    const double cpu = bench::cpuSeconds() - cpu_before;
    std::printf("idle child: %.3f s CPU of the runner over %.1f s wall, ratio %.6f\n", cpu, slept,
                cpu / slept);

    bool complete = true;
    const auto pump = [&](int size) {
        const double seconds =
            throughPump("head -c " + std::to_string(size) + "M /dev/zero", &bytes);
        complete = complete && bytes == static_cast<long long>(size) << 20;
        return seconds;
    };
    const auto cat = [&](int size) {
        const std::string command =
            "head -c " + std::to_string(size) + "M /dev/zero | cat > /dev/null";
        return bench::timed([&] {
            if (std::system(command.c_str()) != 0) complete = false;
        });
    };
    const bench::Paired moved =
        bench::alternate(kAlternatingPairs, [&] { return pump(megabytes); },
                         [&] { return cat(megabytes); });
    const bench::Paired floors = bench::alternate(kAlternatingPairs, [&] { return pump(0); },
                                                  [&] { return cat(0); });
    std::printf("%d MB of output\n", megabytes);
    bench::printPaired("runner_pipe",
                       "the output read through the runner's pump, against cat reading it "
                       "from a pipe",
                       moved);
    bench::printSpread("ours: floor (no output)", bench::spreadOf(floors.ours));
    bench::printSpread("theirs: floor (no output)", bench::spreadOf(floors.theirs));
    return complete ? 0 : 1;
}
