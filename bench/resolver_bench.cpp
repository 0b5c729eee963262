// The resolver at the size of a real mirror, beside apt-get.
//
// A generated repository of 5,000 packages in which one request pulls in
// about 300 of them; one of those needs a virtual package whose first
// provider needs a package that conflicts with another package of the
// request, so both resolvers must steer around that provider (ours finds the
// clash in its trial resolutions, and prints how many packages it had to
// black-list in the main one). Our resolver works on the package
// records of the repository's Packages index (read by the program's own
// reader); apt-get -s install of the same request runs in a throwaway root
// with the same index as a file: source. Prints the times, their ratio, the
// sizes of both answers and peak memory (ru_maxrss of this process and of
// its children, which include apt-get).
//
// apt-get -s reads only the index, so the index is written directly for
// packages that exist only there: building 5,000 .deb files would take
// minutes and change nothing of what is measured.
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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

const int kPackages = 5000;
/// Packages 0 .. kPulled-1 form the request's tree: i depends on 2i+1 and
/// 2i+2.
const int kPulled = 300;
const int kRounds = 5;

std::string name(int index) {
    char text[16];
    std::snprintf(text, sizeof text, "bp-%04d", index);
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
/// package), and the rest of the 5,000, which depend on each other but not
/// on the tree.
std::string packagesIndex() {
    std::ostringstream index;
    for (int p = 0; p < kPackages - 3; ++p) {
        std::vector<std::string> depends;
        if (p < kPulled) {
            for (int child : {2 * p + 1, 2 * p + 2})
                if (child < kPulled) depends.push_back(name(child) + " (>= 1.0)");
            if (p == 1) depends.push_back("bp-virtual");
        } else {
            depends = {name(kPulled + (p * 7 + 1) % (kPackages - kPulled - 3)),
                       name(kPulled + (p * 13 + 5) % (kPackages - kPulled - 3))};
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

/// Our answer: the names in the necessary list, sorted.
std::vector<std::string> resolveOurs(const std::string& records, double* fill, double* resolve,
                                     std::size_t* blackListed) {
    const auto start = std::chrono::steady_clock::now();
    Repository repository;
    OfferedPackages offered(&repository, records);
    repository.getBriefPackagesInfo();
    repository.resolveRequires();
    *fill = bench::secondsSince(start);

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
    *resolve = bench::secondsSince(resolving);
    *blackListed = resolver.blackListSize();
    std::vector<std::string> names;
    for (const Package* package : necessary) names.push_back(package->getName());
    std::sort(names.begin(), names.end());
    return names;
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

int run() {
    const std::string index = packagesIndex();
    const std::string records = sandbox::recordsFromPackagesIndex(index);

    sandbox::ThrowawayRoot root;
    root.writeFile("/srv/bench/dists/stable/main/binary-amd64/Packages", index);
    root.runChecked(
        "cd /srv/bench && apt-ftparchive -o APT::FTPArchive::Release::Suite=stable "
        "-o APT::FTPArchive::Release::Codename=stable release dists/stable > /tmp/Release && "
        "mv /tmp/Release dists/stable/Release");
    root.writeFile("/etc/apt/sources.list.d/bench.list",
                   "deb [trusted=yes] file:/srv/bench stable main\n");
    root.runChecked("apt-get update -q");
    const std::string request = "apt-get -s install " + name(0);
    root.runChecked(request);  // apt's cache is built now, not in the rounds

    std::vector<std::string> ours;
    double fill = 0, resolve = 0;
    const long selfBefore = bench::peakKiB(RUSAGE_SELF);
    double bestFill = 1e9, bestResolve = 1e9;
    std::size_t blackListed = 0;
    for (int round = 0; round < kRounds; ++round) {
        ours = resolveOurs(records, &fill, &resolve, &blackListed);
        bestFill = std::min(bestFill, fill);
        bestResolve = std::min(bestResolve, resolve);
    }
    const long selfPeak = bench::peakKiB(RUSAGE_SELF);

    std::string output;
    const double apt = bench::fastest(kRounds, [&] { output = root.runChecked(request); });
    const std::vector<std::string> theirs = aptNames(output);

    std::printf("resolver: %d packages, a request pulling in %d, one conflict to steer around\n",
                kPackages, kPulled + 1);
    std::printf("  filling the repository:    %.3f s\n", bestFill);
    std::printf("  resolving:                 %.3f s (%zu packages, %zu black-listed)\n",
                bestResolve, ours.size(), blackListed);
    std::printf("  apt-get -s install:        %.3f s (%zu packages)\n", apt, theirs.size());
    const bool providerB = std::binary_search(ours.begin(), ours.end(), "bp-provider-b");
    std::printf("  answers %s; the resolver took %s\n", ours == theirs ? "agree" : "differ",
                providerB ? "bp-provider-b" : "not bp-provider-b");
    std::printf("  ratio resolving / apt-get: %.2f\n", bestResolve / apt);
    std::printf("  ratio fill+resolve / apt-get: %.2f\n", (bestFill + bestResolve) / apt);
    std::printf(
        "  peak memory: this process %.1f MiB (%.1f MiB before the resolver), "
        "children (apt-get) %.1f MiB\n",
        double(selfPeak) / 1024, double(selfBefore) / 1024,
        double(bench::peakKiB(RUSAGE_CHILDREN)) / 1024);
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
