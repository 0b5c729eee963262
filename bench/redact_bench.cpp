// Cost of masking secrets, which the log does to every line it writes:
// 1 MiB of mixed log lines (command lines, URLs with and without
// credentials, plain text, a few registered secrets) with 100 registered
// secrets, line by line as the log sees them and as one block, beside
// copying the same lines, in alternating samples (redact, copy, block, ...).
// A copy is so quick that its sample runs as many more rounds as it takes to
// last about as long as a redaction's. Prints the median and the spread of
// each in MiB per second, lines per second at the median, the ratio of
// redacting to copying and that of the block to the lines.
// Usage: redact_bench [samples (7)] [rounds a sample (8)]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "common/base/Redact.h"

namespace {

std::vector<std::string> mixedLines(std::size_t bytes) {
    const char* const shapes[] = {
        "Execute command apt-get -y install vexon-base-%d",
        "curl -x http://joe:proxy-password-%d@proxy.example.com:3128 http://mirror/x",
        "Downloading http://mirror.example.com/vexon/%d/products.inf3",
        "Setting admin_password=secret-value-%d-x for the web wizard",
        "Component %d resolved: 12 packages to install, 0 to remove",
        "HTTP_PROXY=joe:plain%d@proxy:3128 apt-get update",
    };
    std::vector<std::string> lines;
    std::size_t total = 0;
    char buffer[256];
    for (int i = 0; total < bytes; ++i) {
        std::snprintf(buffer, sizeof buffer, shapes[i % 6], i % 150);
        lines.emplace_back(buffer);
        total += lines.back().size() + 1;
    }
    return lines;
}

/// MiB per second of `rounds` runs of f over `mib` MiB.
template <class F>
double mibPerSecond(int rounds, double mib, F f) {
    const double seconds = bench::timed([&] {
        for (int r = 0; r < rounds; ++r) f();
    });
    return mib * rounds / seconds;
}

}  // namespace

int main(int argc, char** argv) {
    const int samples = argc > 1 ? std::atoi(argv[1]) : 7;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 8;
    for (int i = 0; i < 100; ++i) register_secret("secret-value-" + std::to_string(i) + "-x");
    const std::vector<std::string> lines = mixedLines(1u << 20);
    std::string block;
    for (const std::string& line : lines) block += line + "\n";
    const double mib = static_cast<double>(block.size()) / (1 << 20);

    std::size_t sink = 0;
    const auto redactLines = [&] {
        for (const std::string& line : lines) sink += redact_secrets(line).size();
    };
    const auto copyLines = [&] {
        for (const std::string& line : lines) sink += std::string(line).size();
    };
    const double copy_speedup = mibPerSecond(4, mib, copyLines) / mibPerSecond(1, mib, redactLines);
    const int copy_rounds = rounds * std::max(1, static_cast<int>(copy_speedup));
    bench::Paired perLine;
    std::vector<double> whole;
    for (int sample = 0; sample < samples; ++sample) {
        perLine.ours.push_back(mibPerSecond(rounds, mib, redactLines));
        perLine.theirs.push_back(mibPerSecond(copy_rounds, mib, copyLines));
        whole.push_back(mibPerSecond(rounds, mib, [&] { sink += redact_secrets(block).size(); }));
    }
    // Rates: the copy over the redaction is the redaction's time over the copy's.
    char what[200];
    std::snprintf(what, sizeof what,
                  "redaction with 100 secrets of %zu log lines (%.2f MiB), line by line, against "
                  "a plain copy of each line; %d rounds a sample, %d of the copy",
                  lines.size(), mib, rounds, copy_rounds);
    std::printf("redact_cost: %s\n", what);
    const bench::Spread redacted = bench::spreadOf(perLine.ours);
    bench::printSpread("redacted line by line", redacted, "MiB/s");
    bench::printSpread("copied line by line", bench::spreadOf(perLine.theirs), "MiB/s");
    const bench::Spread as_block = bench::spreadOf(whole);
    bench::printSpread("redacted as one block", as_block, "MiB/s");
    std::printf("  lines per second redacted at the median: %.0f\n",
                static_cast<double>(lines.size()) * redacted.median / mib);
    std::printf("  ratio %-28s %9.3f (the copy's median rate over the redaction's, %d samples; "
                "the time of redacting a line as a multiple of copying it)\n",
                "redact_cost", 1 / perLine.ratio(), samples);
    std::printf("  ratio %-28s %9.3f (the median rate line by line over the block's; "
                "above 1 the block is slower per byte)\n",
                "redact_block", redacted.median / as_block.median);
    return sink == 0 ? 1 : 0;
}
