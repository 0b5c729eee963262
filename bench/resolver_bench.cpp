// The resolver at the size of a real mirror and at four times that, beside
// apt-get.
//
// A generated repository (5,000 and 20,000 packages) in which one request
// pulls in about 300 of them; one of those needs a virtual package whose
// first provider needs a package that conflicts with another package of the
// request, so both resolvers must steer around that provider (ours finds the
// clash in its trial resolutions, and prints how many packages it had to
// black-list in the main one). Our side fills a repository from the package
// records of the repository's Packages index (read by the program's own
// reader) and resolves the request; apt-get -s install of the same request
// runs in a throwaway root with the same index as a file: source, its cache
// built beforehand, so it loads its cache and resolves. Both run in
// alternating pairs. apt-get's start-up and cache loading are in its time:
// its floor is a one-package request (a package without dependencies).
// Memory: the peak growth of a child process that fills and resolves, against
// apt-get's own peak (ru_maxrss) for the same request. The growth of our fill
// from 5,000 to 20,000 packages is printed as an exponent (1 is linear),
// from fills of both sizes run in alternating pairs after the comparisons.
//
// apt-get -s reads only the index, so the index is written directly for
// packages that exist only there: building 20,000 .deb files would take
// minutes and change nothing of what is measured.
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/progress/Lock.h"
#include "common/repository/Repository.h"
#include "common/repository/Source.h"
#include "common/resolver/PkgManager.h"
#include "tests/support/MemoryFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/ChildProcess.h"
#include "tests/support/sandbox/PackageRecords.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

const int kSizes[] = {5000, 20000};
/// Packages 0 .. kPulled-1 form the request's tree: i depends on 2i+1 and
/// 2i+2.
const int kPulled = 300;
const int kRounds = 7;

std::string name(int index) {
    char text[16];
    std::snprintf(text, sizeof text, "bp-%05d", index);
    return text;
}

/// One stanza of the index.
void stanza(std::ostringstream& index, const std::string& package,
            const std::vector<std::string>& depends, const std::string& extra = "") {
    index << "Package: " << package << "\nVersion: 1.0-1\nArchitecture: all\n"
          << "Maintainer: Bench <bench@example.invalid>\nInstalled-Size: 10\n";
    if (!depends.empty()) {
        index << "Depends: ";
        for (std::size_t d = 0; d < depends.size(); ++d) index << (d ? ", " : "") << depends[d];
        index << "\n";
    }
    index << extra << "Filename: pool/" << package << "_1.0-1_all.deb\nSize: 1000\n"
          << "SHA256: " << std::string(64, 'a') << "\nDescription: benchmark package\n\n";
}

/// The Packages index: the request's tree, the virtual package with its two
/// providers (the first needs bp-helper, which conflicts with the tree's last
/// package), and the rest, which depend on each other but not on the tree.
std::string packagesIndex(int packages) {
    std::ostringstream index;
    const int rest = packages - kPulled - 3;
    for (int p = 0; p < packages - 3; ++p) {
        std::vector<std::string> depends;
        if (p < kPulled) {
            for (int child : {2 * p + 1, 2 * p + 2})
                if (child < kPulled) depends.push_back(name(child) + " (>= 1.0)");
            if (p == 1) depends.push_back("bp-virtual");
        } else {
            depends = {name(kPulled + (p * 7 + 1) % rest), name(kPulled + (p * 13 + 5) % rest)};
        }
        stanza(index, name(p), depends);
    }
    stanza(index, "bp-provider-a", {"bp-helper"}, "Provides: bp-virtual\n");
    stanza(index, "bp-helper", {}, "Conflicts: " + name(kPulled - 1) + "\n");
    stanza(index, "bp-provider-b", {}, "Provides: bp-virtual\n");
    return index.str();
}

class OfferedPackages : public Source {
  public:
    OfferedPackages(Repository* repository, const std::string& records)
        : Source(repository), records_(records) {}
    void readSystemPackagesBrief() override {
        MemoryFile file(records_);
        repository().addFromCache(file.get(), Package::UPSTREAM, Repository::DUPS_APPEND, this);
    }
    void readSystemPackagesFull() override {}

  private:
    const std::string& records_;
};

/// One fill and resolution of ours.
struct OurRun {
    double fill = 0;
    double resolve = 0;
    std::size_t blackListed = 0;
    std::vector<std::string> names;  ///< the necessary list, sorted
};

OurRun resolveOurs(const std::string& records) {
    OurRun run;
    const auto start = std::chrono::steady_clock::now();
    Repository repository;
    OfferedPackages offered(&repository, records);
    repository.getBriefPackagesInfo();
    repository.resolveRequires();
    run.fill = bench::secondsSince(start);

    const auto resolving = std::chrono::steady_clock::now();
    cpkgs_t necessary = {repository.findByName(name(0).c_str()).front()};
    PkgManager resolver(repository, &necessary, PkgManager::settings_t());
    resolver.os_arch = "x86_64";
    try {
        const bool predicted = false;  // no trial candidate: the whole request
        resolver.findNecessaryPackages(predicted);
    } catch (const error& e) {
        std::printf("  the resolver failed: %s\n", e.message().c_str());
        necessary.clear();
    }
    run.resolve = bench::secondsSince(resolving);
    run.blackListed = resolver.blackListSize();
    for (const Package* package : necessary) run.names.push_back(package->getName());
    std::sort(run.names.begin(), run.names.end());
    return run;
}

/// apt-get's answer: the names of its "Inst" lines, sorted.
std::vector<std::string> aptNames(const std::string& output) {
    std::vector<std::string> names;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, 5, "Inst ") != 0) continue;
        names.push_back(line.substr(5, line.find(' ', 5) - 5));
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// A throwaway root whose only package source is the index, its apt cache
/// built.
void prepareRoot(sandbox::ThrowawayRoot& root, const std::string& index) {
    root.writeFile("/srv/bench/dists/stable/main/binary-amd64/Packages", index);
    root.runChecked(
        "cd /srv/bench && apt-ftparchive -o APT::FTPArchive::Release::Suite=stable "
        "-o APT::FTPArchive::Release::Codename=stable release dists/stable > /tmp/Release && "
        "mv /tmp/Release dists/stable/Release");
    root.writeFile("/etc/apt/sources.list.d/bench.list",
                   "deb [trusted=yes] file:/srv/bench stable main\n");
    root.runChecked("apt-get update -q");
    root.runChecked("apt-get -s install bp-provider-b");  // the cache is built now
}

/// apt-get's peak resident memory (KiB) for a request, as its parent sees it.
long aptPeakKiB(const sandbox::ThrowawayRoot& root, const std::string& request) {
    const std::string output = root.runChecked(
        "python3 -c 'import resource, subprocess, sys; "
        "subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True); "
        "print(\"peak\", resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' " +
        request);
    const std::size_t at = output.rfind("peak ");
    return at == std::string::npos ? -1 : std::atol(output.c_str() + at + 5);
}

/// Both sides at this size; the records of its index, for the growth.
std::string benchSize(int packages) {
    const std::string index = packagesIndex(packages);
    const std::string records = sandbox::recordsFromPackagesIndex(index);
    sandbox::ThrowawayRoot root;
    prepareRoot(root, index);
    const std::string request = "apt-get -s install " + name(0);

    // Peaks first, while this process is small: a child shares its pages.
    const long idle = bench::peakKiBOf([] {});
    const long ourPeak = bench::peakKiBOf([&records] { resolveOurs(records); });
    const long aptPeak = aptPeakKiB(root, request);

    std::vector<double> fills, resolves;
    OurRun ours;
    std::string output;
    const bench::Paired times = bench::alternate(
        kRounds,
        [&] {
            ours = resolveOurs(records);
            fills.push_back(ours.fill);
            resolves.push_back(ours.resolve);
            return ours.fill + ours.resolve;
        },
        [&] { return bench::timed([&] { output = root.runChecked(request); }); });
    std::vector<double> floor;
    for (int round = 0; round < kRounds; ++round)
        floor.push_back(bench::timed([&] { root.runChecked("apt-get -s install bp-provider-b"); }));
    const std::vector<std::string> theirs = aptNames(output);

    std::printf("resolver: %d packages, a request pulling in %d, one conflict to steer around\n",
                packages, kPulled + 1);
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "resolver_%d", packages);
    bench::printPaired(ratio,
                       "filling a repository from the index's records and resolving the "
                       "request, against apt-get -s install loading its cache and resolving",
                       times);
    bench::printSpread("ours: filling", bench::spreadOf(fills));
    bench::printSpread("ours: resolving", bench::spreadOf(resolves));
    bench::printSpread("apt-get floor (one-package request)", bench::spreadOf(floor));
    std::printf(
        "  answers: ours %zu packages (%zu black-listed), apt-get %zu; they %s; "
        "ours took %s\n",
        ours.names.size(), ours.blackListed, theirs.size(),
        ours.names == theirs ? "agree" : "differ",
        std::binary_search(ours.names.begin(), ours.names.end(), "bp-provider-b")
            ? "bp-provider-b"
            : "not bp-provider-b");
    std::printf("  peak memory: ours grows %.1f MiB, apt-get's peak %.1f MiB, ratio %s %.2f\n",
                double(ourPeak - idle) / 1024, double(aptPeak) / 1024,
                (std::string("resolver_memory_") + std::to_string(packages)).c_str(),
                double(ourPeak - idle) / double(aptPeak));
    return records;
}

/// The growth of our fill from the smaller size to the larger one. The
/// sandbox starts apt-get with fork, which leaves every page of this process
/// shared with the child until it is written again: a fill right after it
/// pays a fault for each page it reuses, a cost of the size of this process,
/// not of the fill. So the fills of both sizes run here in alternating pairs
/// with no child started between them, and the fastest of each are compared
/// (a busy machine disturbs them least).
void printGrowth(const std::string& small, const std::string& large) {
    const bench::Paired fills = bench::alternate(
        kRounds * 2, [&] { return resolveOurs(large).fill; },
        [&] { return resolveOurs(small).fill; });
    const double growth = bench::spreadOf(fills.ours).low / bench::spreadOf(fills.theirs).low;
    std::printf("fill growth: %d packages against %d, back to back\n", kSizes[1], kSizes[0]);
    bench::printSpread("ours: filling the larger", bench::spreadOf(fills.ours));
    bench::printSpread("ours: filling the smaller", bench::spreadOf(fills.theirs));
    std::printf("  ratio resolver_fill_growth %.2f (fastest fills), exponent %.2f (1 is linear)\n",
                growth, std::log(growth) / std::log(double(kSizes[1]) / kSizes[0]));
}

int run() {
    const std::string small = benchSize(kSizes[0]);
    const std::string large = benchSize(kSizes[1]);
    printGrowth(small, large);
    return 0;
}

}  // namespace

int main() {
    if (::unshare(CLONE_NEWIPC) != 0) {
        std::perror("unshare(CLONE_NEWIPC): the benchmark keeps the progress block private");
        return 1;
    }
    TempDir dir("deckwright-resolver-bench");
    Lock::setPathForTests(dir.file("installer.lock"));
    Log::console_level = -1;
    try {
        return run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "resolver_bench: %s\n", e.what());
        return 1;
    }
}
