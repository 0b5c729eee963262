// Reading package description records: 5,000 packages with 300,000 file
// provides, as the installed-package readers and the mirror produce them.
// Prints the time, the rate and the growth of the peak resident memory.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "common/base/StringPool.h"
#include "common/packages/Package.h"

namespace {

const int kPackages = 5000;
const int kFilesPerPackage = 60;

std::string hexDigits(std::mt19937& random, int count) {
    static const char digits[] = "0123456789abcdef";
    std::string text(std::size_t(count), '0');
    for (char& c : text) c = digits[random() % 16];
    return text;
}

/// Writes the records to file, one package at a time.
void writeRecords(std::FILE* file) {
    std::mt19937 random(5000);
    for (int p = 0; p < kPackages; ++p) {
        const std::string name = "pkg" + std::to_string(p);
        std::fprintf(file,
                     "F:%s-1.%d-%d.el9.x86_64.rpm\nN:%s\nE:(none)\nV:1.%d\nL:%d.el9\nA:x86_64\n"
                     "f:1700000000\nB:1690000000\n",
                     name.c_str(), p % 50, p % 7, name.c_str(), p % 50, p % 7);
        std::fprintf(file, "R:/bin/sh\nR:libc.so.6()(64bit)\nR:pkg%d >= 1.0\n",
                     (p + 1) % kPackages);
        std::fprintf(file, "P:%s = 1.%d-%d.el9\nP:%s(x86-64) = 1.%d-%d.el9\n", name.c_str(), p % 50,
                     p % 7, name.c_str(), p % 50, p % 7);
        for (int f = 0; f < kFilesPerPackage; ++f) {
            if (f == 0) {
                std::fprintf(file, "P:/usr/share/%s\nm:16877\n5:\n", name.c_str());
            } else if (f % 10 == 0) {
                std::fprintf(file, "P:/usr/lib64/%s/lib%d.so\nm:41471\n5:lib%d.so.1\n",
                             name.c_str(), f, f);
            } else {
                // Half the digests MD5, half SHA-256, as older and newer rpm give them.
                std::fprintf(file, "P:/usr/share/%s/file%d.txt\nm:33188\n5:%s\n", name.c_str(), f,
                             hexDigits(random, f % 2 ? 32 : 64).c_str());
            }
        }
        std::fputs("X:\n", file);
    }
}

}  // namespace

int main() {
    char path[] = "/tmp/deckwright-records-bench-XXXXXX";
    const int fd = mkostemp(path, O_CLOEXEC);
    if (fd < 0) {
        std::perror("mkostemp");
        return 1;
    }
    std::FILE* file = fdopen(fd, "w+");
    writeRecords(file);
    const long fileSize = std::ftell(file);
    std::rewind(file);
    unlink(path);

    // Warm up the one-time set-ups (librpm configuration, pools).
    (void)Package::create("warm", "1", "warm.rpm");
    const long peakBefore = bench::peakKiB();
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<Package>> packages;
    std::size_t provides = 0;
    int lines = 0;
    for (int i = 0; i < kPackages; ++i) {
        packages.push_back(Package::createFromCache(file, &lines));
        provides += packages.back()->getProvides().size();
    }
    const double seconds = bench::secondsSince(start);
    const long peakAfter = bench::peakKiB();
    std::fclose(file);

    const std::size_t fileProvides = std::size_t(kPackages) * kFilesPerPackage;
    std::printf(
        "records: %d packages, %zu provides (%zu file provides), %d lines, %.1f MiB of text\n",
        kPackages, provides, fileProvides, lines, double(fileSize) / 1048576);
    std::printf("time: %.3f s, %.0f packages/s, %.0f file provides/s\n", seconds,
                kPackages / seconds, double(fileProvides) / seconds);
    std::printf(
        "peak memory growth: %.1f MiB, %.0f bytes per file provide (text read: %.0f bytes per "
        "line)\n",
        double(peakAfter - peakBefore) / 1024,
        double(peakAfter - peakBefore) * 1024 / double(fileProvides), double(fileSize) / lines);
    std::printf("interned texts: %zu in %zu blocks\n", stringPoolStats().texts,
                stringPoolStats().blocks);
    return 0;
}
