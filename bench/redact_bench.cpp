// Cost of masking secrets, which the log does to every line it writes:
// 1 MiB of mixed log lines (command lines, URLs with and without
// credentials, plain text, a few registered secrets) with 100 registered
// secrets, line by line as the log sees them and as one block. Prints lines
// per second, MiB per second, and the ratio to copying the same lines.
// Usage: redact_bench [rounds (20)]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

template <class F>
double secondsFor(int rounds, F f) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
    for (int i = 0; i < 100; ++i) register_secret("secret-value-" + std::to_string(i) + "-x");
    const std::vector<std::string> lines = mixedLines(1u << 20);
    std::string block;
    for (const std::string& line : lines) block += line + "\n";

    std::size_t sink = 0;
    const double per_line = secondsFor(rounds, [&] {
        for (const std::string& line : lines) sink += redact_secrets(line).size();
    });
    const double copied = secondsFor(rounds, [&] {
        for (const std::string& line : lines) sink += std::string(line).size();
    });
    const double whole = secondsFor(rounds, [&] { sink += redact_secrets(block).size(); });

    const double mib = static_cast<double>(block.size()) / (1 << 20) * rounds;
    std::printf("redaction, 100 secrets, %zu lines (%.2f MiB) x %d rounds\n", lines.size(),
                static_cast<double>(block.size()) / (1 << 20), rounds);
    std::printf("  line by line: %.0f lines/s, %.1f MiB/s (%.1f x a plain copy)\n",
                static_cast<double>(lines.size()) * rounds / per_line, mib / per_line,
                per_line / copied);
    std::printf("  one block:    %.1f MiB/s\n", mib / whole);
    return sink == 0 ? 1 : 0;
}
