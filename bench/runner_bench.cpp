// Costs of the command runner, printed as ratios:
//  - CPU time the pump spends while its child sleeps (it should sleep too);
//  - the time to move 500 MB through the pump against `cat` into a pipe.
// Usage: runner_bench [sleep seconds (20)] [megabytes (500)]

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <streambuf>
#include <string>

#include "common/base/Log.h"
#include "common/system/POpen.h"

namespace {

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

double processCpuSeconds() {
    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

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
    return secondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    const int sleep_seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    const int megabytes = argc > 2 ? std::atoi(argv[2]) : 500;
    Log::console_level = -1;
    Log::file_level = -1;

    long long bytes = 0;
    const double cpu_before = processCpuSeconds();
    const double slept = throughPump("exec sleep " + std::to_string(sleep_seconds), &bytes);
    const double cpu = processCpuSeconds() - cpu_before;
    std::printf("idle child: %.3f s CPU of the runner over %.1f s wall, ratio %.6f\n", cpu, slept,
                cpu / slept);

    const std::string produce = "head -c " + std::to_string(megabytes) + "M /dev/zero";
    const auto start = std::chrono::steady_clock::now();
    if (std::system((produce + " | cat > /dev/null").c_str()) != 0) return 1;
    const double with_cat = secondsSince(start);
    const double with_pump = throughPump(produce, &bytes);
    std::printf("%d MB: runner %.3f s (%lld bytes), cat into a pipe %.3f s, ratio %.2f\n",
                megabytes, with_pump, bytes, with_cat, with_pump / with_cat);
    return bytes == static_cast<long long>(megabytes) << 20 ? 0 : 1;
}
