// Reading package description records: 5,000 packages with 300,000 file
// provides, as the installed-package readers and the mirror produce them,
// read in a fresh child process each round (so each round interns its texts
// anew, as a run of the program does). Prints the median and the spread of
// the time over the rounds, the rate and the growth of the peak resident
// memory. Usage: package_records_bench [rounds (7)]
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <random>
#include <stdexcept>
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

/// What one round measured in its child.
struct Round {
    double seconds = 0;
    long peakGrowthKiB = 0;
    std::size_t provides = 0;
    int lines = 0;
    std::size_t texts = 0;
    std::size_t blocks = 0;
};

/// Reads every record of file once, in this process.
Round readRecords(std::FILE* file) {
    Round round;
    std::rewind(file);
    const long peakBefore = bench::peakKiB();
    std::vector<std::unique_ptr<Package>> packages;
    round.seconds = bench::timed([&] {
        for (int i = 0; i < kPackages; ++i) {
            packages.push_back(Package::createFromCache(file, &round.lines));
            round.provides += packages.back()->getProvides().size();
        }
    });
    round.peakGrowthKiB = bench::peakKiB() - peakBefore;
    round.texts = stringPoolStats().texts;
    round.blocks = stringPoolStats().blocks;
    return round;
}

/// One round in a forked child, which hands its figures back through a pipe.
Round roundInChild(std::FILE* file) {
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        Round round;
        try {
            round = readRecords(file);
        } catch (...) {
            ::_exit(1);
        }
        const bool sent = ::write(channel[1], &round, sizeof round) == ssize_t(sizeof round);
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    Round round;
    const bool received = child > 0 && ::read(channel[0], &round, sizeof round) == ssize_t(sizeof round);
    ::close(channel[0]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("a round of reading the records failed");
    return round;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 7;
    char path[] = "/tmp/deckwright-records-bench-XXXXXX";
    const int fd = mkostemp(path, O_CLOEXEC);
    if (fd < 0) {
        std::perror("mkostemp");
        return 1;
    }
    std::FILE* file = fdopen(fd, "w+");
    writeRecords(file);
    const long fileSize = std::ftell(file);
    std::fflush(file);
    unlink(path);

    // Warm up the one-time set-ups (librpm configuration, pools).
    (void)Package::create("warm", "1", "warm.rpm");
    std::vector<double> seconds;
    std::vector<double> growth;
    Round last;
    for (int round = 0; round < rounds; ++round) {
        last = roundInChild(file);
        seconds.push_back(last.seconds);
        growth.push_back(double(last.peakGrowthKiB) / 1024);
    }
    std::fclose(file);

    const std::size_t fileProvides = std::size_t(kPackages) * kFilesPerPackage;
    const bench::Spread time = bench::spreadOf(seconds);
    const double peakGrowth = bench::spreadOf(growth).median;
    std::printf(
        "package records: %d packages, %zu provides (%zu file provides), %d lines, %.1f MiB of "
        "text, read in a fresh child process each of %d rounds\n",
        kPackages, last.provides, fileProvides, last.lines, double(fileSize) / 1048576, rounds);
    bench::printSpread("reading the records", time);
    std::printf("  rate at the median: %.0f packages/s, %.0f file provides/s\n",
                kPackages / time.median, double(fileProvides) / time.median);
    std::printf(
        "  peak memory growth: %.1f MiB (median), %.0f bytes per file provide (text read: %.0f "
        "bytes per line)\n",
        peakGrowth, peakGrowth * 1048576 / double(fileProvides), double(fileSize) / last.lines);
    std::printf("  interned texts: %zu in %zu blocks\n", last.texts, last.blocks);
    return 0;
}
