// The resolver at the size of a real mirror and at four times that, beside
// apt-get.
//
// A generated repository (5,000 and 20,000 packages) in which one request
// pulls in about 300 of them; one of those needs a virtual package whose
// first provider needs a package that conflicts with another package of the
// request, so both resolvers must steer around that provider (ours finds the
// clash in its trial resolutions, and prints how many packages it had to
// black-list in the main one). apt-get -s install of the same request runs in
// a throwaway root with the same index as a file: source, its cache built
// beforehand, so it loads its cache and resolves.
//
// Each side runs in a fresh process of its own, in alternating pairs, as an
// operator runs either program: ours is this benchmark started again with
// --fill, which reads the index's package records from a file, fills a
// repository from them and resolves the request; apt-get -s install loads its
// cache and resolves. Both are started the same way, by one small parent
// (the same few lines of Python, kTimedProcess), which times each around its
// whole process, start-up included, and reads its whole peak resident memory
// (ru_maxrss of the waited-for child). The parent is small on purpose: Linux
// keeps the high-water mark of the image a child was forked from across its
// exec, so a child of this benchmark (which holds the generated index) would
// start with the benchmark's peak. apt-get's floor (a one-package request)
// is printed beside it.
// What each side's whole peak adds per package from 5,000 to 20,000 packages
// is printed after both sizes.
// The growth of our fill from 5,000 over 10,000 to 20,000 packages, in fresh
// processes of each size run in turn, is printed per package and as an
// exponent (1 is linear). --growth runs only that part, without apt-get;
// --records <packages> <file> writes the records of one size, for a look at
// one fill under a profiler (--fill reads them).
//
// Then a case of another shape (fixtures/resolver_large): 20,000 generated
// names in 25,926 stanzas, 9,811 of them installed, a request of five names
// whose resolution runs over a thousand trials; ours with removals allowed
// beside apt-get -s install with the same dpkg status.
//
// apt-get -s reads only the index, so the index is written directly for
// packages that exist only there: building 20,000 .deb files would take
// minutes and change nothing of what is measured.
#include <sched.h>
#include <unistd.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/progress/Lock.h"
#include "common/repository/RemoverMatch.h"
#include "common/repository/Repository.h"
#include "common/repository/Source.h"
#include "common/resolver/PkgManager.h"
#include "common/text/TextEscape.h"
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

/// The package records of a file, read as the product sources read theirs.
class OfferedPackages : public Source {
  public:
    OfferedPackages(Repository* repository, const std::string& path,
                    Package::type_t type = Package::UPSTREAM)
        : Source(repository), path_(path), type_(type) {}
    void readSystemPackagesBrief() override {
        std::FILE* file = std::fopen(path_.c_str(), "re");
        if (!file) throw std::runtime_error("cannot read " + path_);
        try {
            repository().addFromCache(file, type_, Repository::DUPS_APPEND, this);
        } catch (...) {
            std::fclose(file);
            throw;
        }
        std::fclose(file);
    }
    void readSystemPackagesFull() override {}

  private:
    const std::string path_;
    const Package::type_t type_;
};

/// A repository filled from the records in a file, its requires resolved,
/// and the time that took (the repository's construction included).
struct FilledRepository {
    explicit FilledRepository(const std::string& path)
        : start(std::chrono::steady_clock::now()), offered(&repository, path) {
        repository.getBriefPackagesInfo();
        repository.resolveRequires();
        seconds = bench::secondsSince(start);
    }

    std::chrono::steady_clock::time_point start;
    Repository repository;
    OfferedPackages offered;  ///< destroyed before the repository, as sources must be
    double seconds = 0;
};

/// One fill and resolution of ours, in a process of its own.
struct OurRun {
    double fill = 0;
    double resolve = 0;
    double process = 0;  ///< the whole process, start-up included
    long peakKiB = 0;    ///< the whole process's peak resident memory
    long faults = 0;     ///< page faults of the fill and the resolution
    std::size_t blackListed = 0;
    std::vector<std::string> names;  ///< the necessary list, sorted
};

/// Resolves the request (the necessary list's start) and prints what
/// OurRun holds, one "key value" per line: the fill's and the resolution's
/// seconds, the page faults since faultsBefore, the black list's size, and a
/// "pkg <name>" line per change of the answer ("pkg -<name>" for a removal).
int resolveAndReport(Repository& repository, cpkgs_t necessary, PkgManager::settings_t settings,
                     double fill, long faultsBefore) {
    const auto resolving = std::chrono::steady_clock::now();
    PkgManager resolver(repository, &necessary, settings);
    resolver.os_arch = "x86_64";
    try {
        const bool predicted = false;  // no trial candidate: the whole request
        resolver.findNecessaryPackages(predicted);
    } catch (const error& e) {
        std::fprintf(stderr, "the resolver failed: %s\n", e.message().c_str());
        necessary.clear();
    }
    const double resolve = bench::secondsSince(resolving);
    std::printf("fill %.6f\nresolve %.6f\nfaults %ld\nblack %zu\n", fill, resolve,
                bench::minorFaults() - faultsBefore, resolver.blackListSize());
    for (const Package* package : necessary) {
        if (package->getType() == Package::SYSTEM) continue;
        const bool removal = isRemoverPackage(*package);
        std::printf(
            "pkg %s%s\n", removal ? "-" : "",
            removal ? package->getObsoletes().front()->getName().c_str() : package->getName());
    }
    return 0;
}

/// The child's side: fills a repository from the records in path and
/// resolves the request (resolveAndReport).
int fillAndResolve(const std::string& path) {
    const long faultsBefore = bench::minorFaults();
    FilledRepository filled(path);
    Repository& repository = filled.repository;
    return resolveAndReport(repository, {repository.findByName(name(0).c_str()).front()},
                            PkgManager::settings_t(), filled.seconds, faultsBefore);
}

/// The child's side of a case with installed packages: the offered records
/// and the installed ones (dpkg's status as records) fill a repository, and
/// the request (names, each at its newest version) is resolved with
/// removals allowed (resolveAndReport).
int fillAndResolveCase(const std::string& offered, const std::string& installed,
                       const std::vector<std::string>& request) {
    const long faultsBefore = bench::minorFaults();
    const auto start = std::chrono::steady_clock::now();
    Repository repository;
    OfferedPackages offeredSource(&repository, offered);
    OfferedPackages installedSource(&repository, installed, Package::SYSTEM);
    repository.getBriefPackagesInfo();
    repository.resolveRequires();
    const double fill = bench::secondsSince(start);
    cpkgs_t necessary;
    for (const std::string& wanted : request) {
        Package* newest = repository.findLatest(wanted);
        if (newest == nullptr) throw std::runtime_error("no package " + wanted);
        necessary.push_back(newest);
    }
    PkgManager::settings_t settings;
    settings.forceRemoveTree = true;
    return resolveAndReport(repository, necessary, settings, fill, faultsBefore);
}

/// The small parent that starts either side: it runs its arguments as a
/// child, passes the child's output on and adds "seconds <wall seconds of the
/// child's whole process>" and "peak <the child's ru_maxrss in KiB>".
const char kTimedProcess[] =
    "import resource, subprocess, sys, time\n"
    "start = time.monotonic()\n"
    "done = subprocess.run(sys.argv[1:], stdout=subprocess.PIPE, check=True)\n"
    "seconds = time.monotonic() - start\n"
    "sys.stdout.write(done.stdout.decode())\n"
    "print('seconds', seconds)\n"
    "print('peak', resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)\n";

/// The command line of the small parent around a command.
std::vector<std::string> timedProcess(const std::vector<std::string>& command) {
    std::vector<std::string> argv = {"python3", "-c", kTimedProcess};
    argv.insert(argv.end(), command.begin(), command.end());
    return argv;
}

/// Our side in a fresh process, timed and measured by the small parent.
OurRun runOurs(const std::string& program, const std::string& records, const std::string& lock) {
    OurRun run;
    const std::string output =
        sandbox::runChecked(timedProcess({program, "--fill", records, lock}));
    std::istringstream lines(output);
    for (std::string key, value; lines >> key >> value;) {
        if (key == "fill") {
            run.fill = std::atof(value.c_str());
        } else if (key == "resolve") {
            run.resolve = std::atof(value.c_str());
        } else if (key == "seconds") {
            run.process = std::atof(value.c_str());
        } else if (key == "peak") {
            run.peakKiB = std::atol(value.c_str());
        } else if (key == "faults") {
            run.faults = std::atol(value.c_str());
        } else if (key == "black") {
            run.blackListed = std::size_t(std::atol(value.c_str()));
        } else if (key == "pkg") {
            run.names.push_back(value);
        } else {
            throw std::runtime_error("unexpected output of the fill: " + output);
        }
    }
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
/// built by a simulated installation of warmUp.
void prepareRoot(sandbox::ThrowawayRoot& root, const std::string& index,
                 const std::string& warmUp = "bp-provider-b") {
    root.writeFile("/srv/bench/dists/stable/main/binary-amd64/Packages", index);
    root.runChecked(
        "cd /srv/bench && apt-ftparchive -o APT::FTPArchive::Release::Suite=stable "
        "-o APT::FTPArchive::Release::Codename=stable release dists/stable > /tmp/Release && "
        "mv /tmp/Release dists/stable/Release");
    root.writeFile("/etc/apt/sources.list.d/bench.list",
                   "deb [trusted=yes] file:/srv/bench stable main\n");
    root.runChecked("apt-get update -q");
    root.runChecked("apt-get -s install " + warmUp);  // the cache is built now
}

/// One run of apt-get in the root, started, timed and measured by the same
/// small parent as ours.
struct AptRun {
    double seconds = 0;
    long peakKiB = -1;
    std::vector<std::string> names;
};

AptRun runApt(const sandbox::ThrowawayRoot& root, const std::string& request) {
    std::string command;
    for (const std::string& word : timedProcess({}))
        command += (command.empty() ? "" : " ") + shell_quote(word);
    const std::string output = root.runChecked(command + " " + request);
    AptRun run;
    run.names = aptNames(output);
    const std::size_t seconds = output.rfind("\nseconds ");
    const std::size_t peak = output.rfind("\npeak ");
    if (seconds == std::string::npos || peak == std::string::npos)
        throw std::runtime_error("unexpected output of the apt-get run: " + output);
    run.seconds = std::atof(output.c_str() + seconds + 9);
    run.peakKiB = std::atol(output.c_str() + peak + 6);
    return run;
}

std::string recordsPath(const TempDir& dir, int packages) {
    return dir.file("records-" + std::to_string(packages));
}

/// Writes the records of an index of that many packages; the index.
std::string writeRecords(const TempDir& dir, int packages) {
    const std::string index = packagesIndex(packages);
    dir.write("records-" + std::to_string(packages), sandbox::recordsFromPackagesIndex(index));
    return index;
}

/// Both sides at this size, in alternating pairs of fresh processes; the
/// whole peaks of both.
bench::Paired benchSize(const TempDir& dir, const std::string& program, int packages) {
    const std::string index = writeRecords(dir, packages);
    sandbox::ThrowawayRoot root;
    prepareRoot(root, index);
    const std::string records = recordsPath(dir, packages);
    const std::string lock = dir.file("installer.lock");
    const std::string request = "apt-get -s install " + name(0);

    std::vector<double> fills, resolves, faults;
    bench::Paired peaks;
    OurRun ours;
    AptRun theirs;
    const bench::Paired times = bench::alternate(
        kRounds,
        [&] {
            ours = runOurs(program, records, lock);
            fills.push_back(ours.fill);
            resolves.push_back(ours.resolve);
            faults.push_back(double(ours.faults));
            peaks.ours.push_back(double(ours.peakKiB));
            return ours.process;
        },
        [&] {
            theirs = runApt(root, request);
            peaks.theirs.push_back(double(theirs.peakKiB));
            return theirs.seconds;
        });
    std::vector<double> floor;
    for (int round = 0; round < kRounds; ++round)
        floor.push_back(runApt(root, "apt-get -s install bp-provider-b").seconds);

    std::printf("resolver: %d packages, a request pulling in %d, one conflict to steer around\n",
                packages, kPulled + 1);
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "resolver_%d", packages);
    bench::printPaired(ratio,
                       "the whole process of ours filling a repository from the index's records "
                       "and resolving the request / the whole process of apt-get -s install "
                       "loading its cache and resolving, both started and timed by one small "
                       "parent",
                       times);
    bench::printSpread("ours: filling (inside the process)", bench::spreadOf(fills));
    bench::printSpread("ours: resolving (inside the process)", bench::spreadOf(resolves));
    bench::printSpread("apt-get floor (one-package request)", bench::spreadOf(floor));
    std::printf(
        "  answers: ours %zu packages (%zu black-listed), apt-get %zu; they %s; "
        "ours took %s\n",
        ours.names.size(), ours.blackListed, theirs.names.size(),
        ours.names == theirs.names ? "agree" : "differ",
        std::binary_search(ours.names.begin(), ours.names.end(), "bp-provider-b")
            ? "bp-provider-b"
            : "not bp-provider-b");
    std::printf("  ours: %.0f page faults in the fill and the resolution\n",
                bench::spreadOf(faults).median);
    std::snprintf(ratio, sizeof ratio, "resolver_memory_%d", packages);
    bench::printPaired(ratio,
                       "the whole peak resident memory of the same processes, ours / apt-get's, "
                       "both children of the same small parent",
                       peaks, "KiB");
    return peaks;
}

/// The fixture's file, unpacked.
std::string unpackedFixture(const std::string& file) {
    return sandbox::runChecked({"xz", "-dc", std::string(RESOLVER_LARGE_DIR) + "/" + file});
}

/// apt-get's answer as ours prints it: the installed names, and the removed
/// ones with a "-" before them, sorted.
std::vector<std::string> aptChanges(const std::string& output) {
    std::vector<std::string> names;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const bool install = line.compare(0, 5, "Inst ") == 0;
        if (!install && line.compare(0, 5, "Remv ") != 0) continue;
        names.push_back((install ? "" : "-") + line.substr(5, line.find(' ', 5) - 5));
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// The fixture's case: both sides in alternating pairs of fresh processes.
void benchLargeCase(const TempDir& dir, const std::string& program) {
    const std::string index = unpackedFixture("Packages.xz");
    const std::string status = unpackedFixture("status.xz");
    std::string request;
    std::vector<std::string> names;
    std::ifstream words(std::string(RESOLVER_LARGE_DIR) + "/request");
    for (std::string word; words >> word;) names.push_back(word);
    if (names.empty()) throw std::runtime_error("the large case's request cannot be read");
    for (const std::string& name : names) request += " " + name;
    dir.write("large-offered", sandbox::recordsFromPackagesIndex(index));
    dir.write("large-installed", sandbox::recordsFromPackagesIndex(status));
    sandbox::ThrowawayRoot root;
    prepareRoot(root, index, names.front());
    root.writeFile("/srv/bench/status", status);
    const std::string apt = "apt-get -s -o Dir::State::status=/srv/bench/status install" + request;
    std::vector<std::string> ours{program, "--fill-case", dir.file("large-offered"),
                                  dir.file("large-installed"), dir.file("installer.lock")};
    ours.insert(ours.end(), names.begin(), names.end());

    OurRun our;
    AptRun theirs;
    std::vector<std::string> aptAnswer;
    std::vector<double> resolves;
    const bench::Paired times = bench::alternate(
        kRounds,
        [&] {
            const std::string output = sandbox::runChecked(timedProcess(ours));
            our = OurRun();
            std::istringstream lines(output);
            for (std::string key, value; lines >> key >> value;) {
                if (key == "seconds") our.process = std::atof(value.c_str());
                if (key == "resolve") resolves.push_back(std::atof(value.c_str()));
                if (key == "black") our.blackListed = std::size_t(std::atol(value.c_str()));
                if (key == "pkg") our.names.push_back(value);
            }
            std::sort(our.names.begin(), our.names.end());
            return our.process;
        },
        [&] {
            std::string command;
            for (const std::string& word : timedProcess({}))
                command += (command.empty() ? "" : " ") + shell_quote(word);
            const std::string output = root.runChecked(command + " " + apt);
            aptAnswer = aptChanges(output);
            const std::size_t seconds = output.rfind("\nseconds ");
            if (seconds == std::string::npos)
                throw std::runtime_error("unexpected output of the apt-get run: " + output);
            return std::atof(output.c_str() + seconds + 9);
        });
    std::printf("resolver: the large case, 20,000 names, 9,811 installed, a request of %zu\n",
                names.size());
    bench::printPaired("resolver_large",
                       "the whole process of ours filling a repository from the index's and the "
                       "status's records and resolving the request with removals allowed / the "
                       "whole process of apt-get -s install with that status",
                       times);
    bench::printSpread("ours: resolving (inside the process)", bench::spreadOf(resolves));
    std::size_t same = 0;
    for (const std::string& name : our.names)
        same += std::binary_search(aptAnswer.begin(), aptAnswer.end(), name) ? 1 : 0;
    std::printf("  answers: ours %zu changes (%zu black-listed), apt-get %zu, %zu of them alike\n",
                our.names.size(), our.blackListed, aptAnswer.size(), same);
}

/// What each side's whole peak adds per package from the smaller size to
/// the larger (the medians of each size).
void printMemoryGrowth(const bench::Paired& small, const bench::Paired& large) {
    const double packages = kSizes[1] - kSizes[0];
    const double ours =
        (bench::spreadOf(large.ours).median - bench::spreadOf(small.ours).median) / packages;
    const double theirs =
        (bench::spreadOf(large.theirs).median - bench::spreadOf(small.theirs).median) / packages;
    std::printf(
        "resolver_memory_growth: what the whole peak adds per package from %d to %d packages, "
        "ours / apt-get's\n  ours %.3f KiB, apt-get %.3f KiB per package\n"
        "  ratio resolver_memory_growth %.3f\n",
        kSizes[0], kSizes[1], ours, theirs, ours / theirs);
}

/// The fill times of the three sizes, each size's samples apart.
struct SizedFills {
    static constexpr int kCount = 3;
    int sizes[kCount] = {kSizes[0], kSizes[0] * 2, kSizes[1]};
    std::vector<double> seconds[kCount];
};

/// Prints each size's fill time per package and the growth from the smallest
/// to the largest size as an exponent (1 is linear), of the medians and of
/// the fastest runs.
void printFills(const char* ratio, const char* what, const SizedFills& fills) {
    std::printf("%s: %s\n", ratio, what);
    for (int size = 0; size < SizedFills::kCount; ++size) {
        const bench::Spread spread = bench::spreadOf(fills.seconds[size]);
        std::printf("  %6d packages: %.4f s (%.4f .. %.4f), %.2f us per package\n",
                    fills.sizes[size], spread.median, spread.low, spread.high,
                    spread.median * 1e6 / fills.sizes[size]);
    }
    const bench::Spread small = bench::spreadOf(fills.seconds[0]);
    const bench::Spread large = bench::spreadOf(fills.seconds[SizedFills::kCount - 1]);
    const double sizes = std::log(double(fills.sizes[SizedFills::kCount - 1]) / fills.sizes[0]);
    std::printf(
        "  ratio %s %.2f (medians), exponent %.2f (1 is linear); fastest against fastest "
        "%.2f, exponent %.2f\n",
        ratio, large.median / small.median, std::log(large.median / small.median) / sizes,
        large.low / small.low, std::log(large.low / small.low) / sizes);
}

/// How the time of our fill grows with the repository, measured twice: in
/// fresh processes of each size run in turn, as an operator's run fills it
/// (every page of the fill is new to the process); and back to back in this
/// process, no child started between, where the memory of one fill is reused
/// by the next and the fill's own work shows.
void printGrowth(const TempDir& dir, const std::string& program) {
    SizedFills fresh, warm;
    for (int size : fresh.sizes) writeRecords(dir, size);
    const std::string lock = dir.file("installer.lock");
    for (int round = 0; round < kRounds * 2; ++round) {
        for (int size = 0; size < SizedFills::kCount; ++size) {
            const std::string records = recordsPath(dir, fresh.sizes[size]);
            fresh.seconds[size].push_back(runOurs(program, records, lock).fill);
        }
    }
    for (int round = 0; round < kRounds * 2; ++round) {
        for (int size = 0; size < SizedFills::kCount; ++size)
            warm.seconds[size].push_back(
                FilledRepository(recordsPath(dir, warm.sizes[size])).seconds);
    }
    printFills("resolver_fill_growth",
               "filling a repository of 5,000, 10,000 and 20,000 packages, each in a fresh "
               "process, the sizes in turn",
               fresh);
    printFills("resolver_fill_growth_warm",
               "the same fills back to back in one process, the memory of each reused by the "
               "next",
               warm);
}

/// growthOnly: only the fill's growth, without apt-get (a quick look after
/// a change of the fill).
int run(bool growthOnly) {
    TempDir dir("deckwright-resolver-bench");
    Lock::setPathForTests(dir.file("installer.lock"));
    const std::string program = bench::ownProgram();
    if (!growthOnly) {
        const bench::Paired small = benchSize(dir, program, kSizes[0]);
        const bench::Paired large = benchSize(dir, program, kSizes[1]);
        printMemoryGrowth(small, large);
        benchLargeCase(dir, program);
    }
    printGrowth(dir, program);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Log::console_level = -1;
    if (argc == 4 && std::string(argv[1]) == "--fill") {
        // One run of our side, started by the benchmark itself.
        Lock::setPathForTests(argv[3]);
        try {
            return fillAndResolve(argv[2]);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "resolver_bench --fill: %s\n", e.what());
            return 1;
        }
    }
    if (argc >= 6 && std::string(argv[1]) == "--fill-case") {
        // One run of our side on a case with installed packages.
        Lock::setPathForTests(argv[4]);
        try {
            return fillAndResolveCase(argv[2], argv[3],
                                      std::vector<std::string>(argv + 5, argv + argc));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "resolver_bench --fill-case: %s\n", e.what());
            return 1;
        }
    }
    if (argc == 4 && std::string(argv[1]) == "--records") {
        // The records of one size in a file of the caller's, for looking at
        // one fill under a profiler (--fill then reads them).
        try {
            const std::string index = packagesIndex(std::atoi(argv[2]));
            std::ofstream file(argv[3], std::ios::binary | std::ios::trunc);
            file << sandbox::recordsFromPackagesIndex(index);
            if (!file.flush()) throw std::runtime_error(std::string("cannot write ") + argv[3]);
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "resolver_bench --records: %s\n", e.what());
            return 1;
        }
    }
    if (::unshare(CLONE_NEWIPC) != 0) {
        std::perror("unshare(CLONE_NEWIPC): the benchmark keeps the progress block private");
        return 1;
    }
    try {
        if (argc == 2 && std::string(argv[1]) == "--large") {
            // Only the fixture's case.
            TempDir dir("deckwright-resolver-bench");
            Lock::setPathForTests(dir.file("installer.lock"));
            benchLargeCase(dir, bench::ownProgram());
            return 0;
        }
        return run(argc == 2 && std::string(argv[1]) == "--growth");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "resolver_bench: %s\n", e.what());
        return 1;
    }
}
