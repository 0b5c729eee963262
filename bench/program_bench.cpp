// The program beside the package manager alone, on the signed sample mirror
// served on 127.0.0.1, each side in a fresh throwaway root:
// - "deckwright install vexon --preset recommended" beside "apt-get update &&
//   apt-get install" of the same four packages from the same mirror (the
//   product's sources configured by hand for apt). The program also reads the
//   catalogue and the build files, imports the keys, examines the system,
//   asks apt-get for a simulation and installs the bootstrapper before the
//   rest; aim: at most 1.05 plus the catalogue read.
// - "deckwright list vexon 18.0.1 --components" beside "apt-cache policy" of
//   the same packages (with apt's index made beforehand, not timed). Both
//   times hold a process start: each round also times each side's floor,
//   the least work it does ("deckwright version", "apt-cache policy" of one
//   package), and the ratio of what each side spends beyond its floor is
//   printed beside the whole one.
// Alternating pairs; the ratio is ours / theirs.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/BenchTiming.h"
#include "tests/support/sandbox/SampleMirrorSite.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

const int kPairs = 5;
const std::string kPackages = "vx-bootstrap vx-base vx-web-apache vx-mail-postfix";

double timed(const sandbox::ThrowawayRoot& root, const std::string& command) {
    const auto start = std::chrono::steady_clock::now();
    const sandbox::CommandResult result = root.run(command);
    const double seconds = bench::secondsSince(start);
    if (!result.succeeded())
        std::fprintf(stderr, "failed: %s\n%s\n", command.c_str(), result.output.c_str());
    return seconds;
}

/// A root whose apt sees the operating system's repository and, for the
/// bare side, the product's, trusted through the site's key.
std::unique_ptr<sandbox::ThrowawayRoot> freshRoot(const sandbox::SampleMirrorSite& site,
                                                  bool product_sources) {
    std::unique_ptr<sandbox::ThrowawayRoot> root(new sandbox::ThrowawayRoot());
    site.prepareDebianRoot(*root);
    if (product_sources) {
        root->writeFile("/etc/apt/sources.list.d/vexon.list",
                        "deb [trusted=yes] " +
                            site.catalogueUrl().substr(0, site.catalogueUrl().rfind('/')) +
                            "/vexon/18.0/debian-12 ./\n");
    }
    return root;
}

}  // namespace

int main() {
    sandbox::SampleMirrorSite site(SAMPLE_MIRROR_DIR);
    const std::string program = DECKWRIGHT_PROGRAM;
    const std::string source = " --source " + site.catalogueUrl() + " >/dev/null 2>&1";
    const bench::Paired install = bench::alternate(
        kPairs,
        [&] {
            return timed(*freshRoot(site, false),
                         program + " install vexon --preset recommended" + source);
        },
        [&] {
            return timed(
                *freshRoot(site, true),
                "apt-get update >/dev/null && apt-get install -y " + kPackages + " >/dev/null");
        });
    bench::printPaired("install_ratio",
                       "deckwright install of the sample product / apt-get update && install",
                       install);

    // Each side in a root of its own: the program configures the product's
    // sources itself (and takes them back after a listing), apt gets them by
    // hand with its index made beforehand.
    const std::unique_ptr<sandbox::ThrowawayRoot> ours = freshRoot(site, false);
    const std::unique_ptr<sandbox::ThrowawayRoot> theirs = freshRoot(site, true);
    theirs->runChecked("apt-get update");
    bench::Paired floors, beyond;
    const bench::Paired list = bench::alternate(
        kPairs,
        [&] {
            const double whole =
                timed(*ours, program + " list vexon 18.0.1 --components" + source);
            floors.ours.push_back(timed(*ours, program + " version >/dev/null 2>&1"));
            beyond.ours.push_back(whole - floors.ours.back());
            return whole;
        },
        [&] {
            const double whole = timed(*theirs, "apt-cache policy " + kPackages + " >/dev/null");
            floors.theirs.push_back(timed(*theirs, "apt-cache policy vx-bootstrap >/dev/null"));
            beyond.theirs.push_back(whole - floors.theirs.back());
            return whole;
        });
    bench::printPaired("list_ratio", "deckwright list of the components / apt-cache policy", list);
    bench::printPaired("list_floor_ratio",
                       "deckwright version / apt-cache policy of one package (the floors)",
                       floors);
    bench::printPaired("list_beyond_floor_ratio",
                       "each side's list less its floor, within each round", beyond);
    return 0;
}
