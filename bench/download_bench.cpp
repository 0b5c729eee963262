// Costs of the downloads, printed as ratios against the standard tools:
//  - one file over loopback through the downloader against `curl -o` of the
//    same URL (both from the test mirror on 127.0.0.1);
//  - the digest check of the same file (md5_file) against `md5sum`.
// The file (1 GiB by default) is made in a temporary folder and removed.
// Usage: download_bench [megabytes (1024)]

#include <boost/filesystem.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "common/base/Log.h"
#include "common/text/Md5.h"
#include "installer/sources/Downloader.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/ChildProcess.h"
#include "tests/support/sandbox/MirrorServer.h"

namespace {

/// Writes a file of that many mebibytes of varied bytes.
void makeFile(const std::string& path, int megabytes) {
    std::vector<char> block(1 << 20);
    unsigned state = 12345;
    std::ofstream out(path, std::ios::binary);
    for (int m = 0; m < megabytes; ++m) {
        for (char& c : block) {
            state = state * 1103515245u + 12345u;
            c = static_cast<char>(state >> 24);
        }
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 1024;
    Log::console_level = -1;
    Log::file_level = -1;

    TempDir dir("deckwright-download-bench");
    const std::string file = dir.file("mirror/big.bin");
    boost::filesystem::create_directories(dir.file("mirror"));
    makeFile(file, megabytes);
    sandbox::MirrorServer mirror(dir.file("mirror"));
    const std::string url = mirror.httpUrl("/big.bin");
    const std::string out = dir.file("out.bin");

    const double ours = bench::fastest(3, [&] {
        std::unique_ptr<Downloader> downloader = Downloader::create("big.bin");
        downloader->addSource(mirror.httpUrl("/"));
        downloader->downloadToFile(out);
    });
    const std::string ours_md5 = get_file_md5(out);
    const double theirs = bench::fastest(3, [&] {
        sandbox::runChecked({"curl", "-s", "--noproxy", "*", "-o", out, url});
    });
    std::printf("download of %d MiB: downloader %.3f s, curl -o %.3f s, ratio %.3f\n", megabytes,
                ours, theirs, ours / theirs);

    std::string digest;
    const double md5_ours = bench::fastest(3, [&] { digest = get_file_md5(file); });
    const double md5_theirs = bench::fastest(3, [&] { sandbox::runChecked({"md5sum", file}); });
    std::printf("digest of %d MiB: md5_file %.3f s, md5sum %.3f s, ratio %.3f\n", megabytes,
                md5_ours, md5_theirs, md5_ours / md5_theirs);
    if (digest != ours_md5 || digest != get_file_md5(out)) {
        std::printf("the downloaded copies differ from the file\n");
        return 1;
    }
    return 0;
}
