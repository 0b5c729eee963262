// Costs of the downloads, against the standard tools, in alternating pairs:
//  - one file over loopback through the downloader against `curl -o` of the
//    same URL into the same place, wall time and the CPU time of the client
//    (the server is a sendfile child that costs next to nothing and is not
//    counted on either side); curl's floor is its time for an empty file;
//  - the digest check of the same file (md5_file) against `md5sum`, whose
//    floor is its time for an empty file.
// The file (1 GiB by default) is made in a temporary folder and removed.
// Usage: download_bench [megabytes (1024)]

#include <boost/filesystem.hpp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "bench/LoopbackFileServer.h"
#include "common/base/Log.h"
#include "common/text/Md5.h"
#include "installer/downloads/Downloader.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/ChildProcess.h"

namespace {

const int kAlternatingPairs = 5;

/// Writes a file of that many mebibytes of varied bytes: one block of
/// pseudo-random bytes, each copy marked with its number.
void makeFile(const std::string& path, int megabytes) {
    std::vector<char> block(1 << 20);
    unsigned state = 12345;
    for (char& c : block) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    std::ofstream out(path, std::ios::binary);
    for (int m = 0; m < megabytes; ++m) {
        std::memcpy(block.data(), &m, sizeof m);
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
}

/// Wall seconds of work; the CPU seconds it cost (of this process, or of
/// the children it waited for) are appended to cpu.
template <class Work>
double timedWithCpu(int who, std::vector<double>* cpu, Work work) {
    const double before = bench::cpuSeconds(who);
    const double wall = bench::timed(work);
    cpu->push_back(bench::cpuSeconds(who) - before);
    return wall;
}

void curlTo(const std::string& url, const std::string& out) {
    sandbox::runChecked({"curl", "-s", "-f", "--noproxy", "*", "-o", out, url});
}

}  // namespace

int main(int argc, char** argv) {
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 1024;
    Log::console_level = -1;
    Log::file_level = -1;

    TempDir dir("deckwright-download-bench");
    const std::string file = dir.file("big.bin");
    const std::string empty = dir.file("empty.bin");
    makeFile(file, megabytes);
    std::ofstream(empty).close();
    bench::LoopbackFileServer server(file);
    bench::LoopbackFileServer emptyServer(empty);
    const std::string ours = dir.file("ours.bin");
    const std::string theirs = dir.file("theirs.bin");

    bench::Paired cpu;
    const bench::Paired wall = bench::alternate(
        kAlternatingPairs,
        [&] {
            return timedWithCpu(RUSAGE_SELF, &cpu.ours, [&] {
                std::unique_ptr<Downloader> downloader =
                    Downloader::create("big.bin", DownloadSettings());
                Downloader::Limits limits;  // a package may be this large
                limits.max_bytes = (std::uint64_t(megabytes) + 1) << 20;
                downloader->setLimits(limits);
                downloader->addSource(server.url());
                downloader->downloadToFile(ours);
            });
        },
        [&] {
            return timedWithCpu(RUSAGE_CHILDREN, &cpu.theirs,
                                [&] { curlTo(server.url() + "big.bin", theirs); });
        });
    std::vector<double> curlFloor;
    for (int i = 0; i < kAlternatingPairs; ++i)
        curlFloor.push_back(bench::timed([&] { curlTo(emptyServer.url() + "empty.bin", theirs); }));
    std::printf("%d MiB from a sendfile server on 127.0.0.1\n", megabytes);
    bench::printPaired("download_wall",
                       "the downloader into a file against curl -o of the same URL, wall time",
                       wall);
    bench::printSpread("curl -o floor (an empty file)", bench::spreadOf(curlFloor));
    bench::printPaired("download_cpu", "the same transfers, user and system CPU time of the client",
                       cpu, "s CPU");

    std::string digest;
    const bench::Paired md5 = bench::alternate(
        kAlternatingPairs, [&] { return bench::timed([&] { digest = get_file_md5(file); }); },
        [&] { return bench::timed([&] {
                  sandbox::runChecked({"md5sum", file});
              }); });
    std::vector<double> md5Floor;
    for (int i = 0; i < kAlternatingPairs; ++i)
        md5Floor.push_back(bench::timed([&] { sandbox::runChecked({"md5sum", empty}); }));
    bench::printPaired("digest", "md5_file of the file against md5sum of it", md5);
    bench::printSpread("md5sum floor (an empty file)", bench::spreadOf(md5Floor));
    if (digest != get_file_md5(ours)) {
        std::printf("the downloaded copies differ from the file\n");
        return 1;
    }
    return 0;
}
