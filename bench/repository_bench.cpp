// The package repository at the size of a real server.
//
// 1. Filling the repository from the installed packages of a generated dpkg
//    database of 5,000 packages (the dpkg reader: dpkg-query and the records),
//    against a bare "dpkg-query -W" of the same database, both run through
//    /bin/sh -c, in alternating pairs; dpkg-query's floor is its time for a
//    database of one package. Twice: each fill in a fresh process of this
//    benchmark (timed by that process after its start-up, which builds the
//    message catalogue as the program's own start does), whose pages are
//    all new to it as in an operator's run; and fills in this process, each
//    torn down before the next, which reuses its memory.
// 2. Rebuilding the dependency indexes (provides, requires, conflicts,
//    obsoletes) for 5,000 packages with 300,000 file provides, beside reading
//    their description records.
// Prints times, peak memory and the ratios. The dpkg database is a throwaway
// one (DPKG_ADMINDIR), the progress block private (own IPC namespace, own
// lock file): the machine's own are never touched.
#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/progress/Lock.h"
#include "common/repository/Repository.h"
#include "common/repository/SourceSysDeb.h"
#include "common/system/SystemCommandRunner.h"
#include "common/system/POpen.h"
#include "common/text/TextEscape.h"

namespace {

const int kPackages = 5000;
const int kFilesPerPackage = 60;
const int kRounds = 21;

/// A dpkg status file of kPackages installed packages, a few with provides.
std::string dpkgStatus() {
    std::ostringstream status;
    for (int p = 0; p < kPackages; ++p) {
        status << "Package: pkg" << p << "\nStatus: install ok installed\nPriority: optional\n"
               << "Section: misc\nInstalled-Size: " << 100 + p % 900
               << "\nMaintainer: Bench <bench@example.org>\nArchitecture: "
               << (p % 10 == 0 ? "all" : "amd64") << "\nVersion: " << (p % 7 == 0 ? "1:" : "")
               << "1." << p % 50 << "-" << p % 9 << "\n";
        if (p % 5 == 0) status << "Provides: virtual" << p % 40 << ", libpkg" << p << " (= 1.0)\n";
        status << "Depends: libc6 (>= 2.36), pkg" << (p + 1) % kPackages << "\n"
               << "Description: benchmark package " << p << "\n a longer description line\n\n";
    }
    return status.str();
}

/// Description records of kPackages packages with kFilesPerPackage file
/// provides each, some files shared with another digest and some obsoletes.
std::string indexRecords() {
    std::mt19937 random(300000);
    auto digest = [&random] {
        static const char digits[] = "0123456789abcdef";
        std::string text(32, '0');
        for (char& c : text) c = digits[random() % 16];
        return text;
    };
    std::ostringstream records;
    for (int p = 0; p < kPackages; ++p) {
        const std::string name = "pkg" + std::to_string(p);
        records << "F:" << name << "-1.0-1.x86_64.rpm\nN:" << name << "\nV:1." << p % 50
                << "\nL:1\nA:x86_64\n";
        records << "R:/bin/sh\nR:libc.so.6()(64bit)\nR:pkg" << (p + 1) % kPackages << " >= 1.0\n";
        records << "P:" << name << " = 1." << p % 50 << "-1\nP:" << name << "(x86-64) = 1."
                << p % 50 << "-1\n";
        if (p == 0) records << "P:/bin/sh\nm:33261\n5:" << digest() << "\nP:libc.so.6()(64bit)\n";
        for (int f = 0; f < kFilesPerPackage; ++f) {
            if (f == 0) {
                records << "P:/usr/share/" << name << "\nm:16877\n5:\n";
            } else if (f == 1 && p % 100 == 0) {
                records << "P:/usr/share/common/shared.conf\nm:33188\n5:" << digest() << "\n";
            } else {
                records << "P:/usr/share/" << name << "/file" << f
                        << ".txt\nm:33188\n5:" << digest() << "\n";
            }
        }
        if (p % 50 == 0) records << "O:pkg" << (p + 25) % kPackages << " < 1.0\n";
        records << "X:\n";
    }
    return records.str();
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

/// CPU seconds of this process and of its waited-for children together.
double cpuWithChildren() {
    return bench::cpuSeconds(RUSAGE_SELF) + bench::cpuSeconds(RUSAGE_CHILDREN);
}

/// Wall seconds of work; the CPU seconds it cost (this process and the
/// children it waited for) are appended to cpu.
template <class Work>
double timedWithCpu(std::vector<double>* cpu, Work work) {
    const double before = cpuWithChildren();
    const double wall = bench::timed(work);
    cpu->push_back(cpuWithChildren() - before);
    return wall;
}

void runDpkgQuery() {
    std::ostringstream out, err;
    exec_command("dpkg-query -W", false, true, &out, &err);
}

double timeDpkgQuery() { return bench::timed(runDpkgQuery); }

/// A dpkg database of that status text in dir/name; its path.
std::string writeDatabase(const std::string& dir, const std::string& name,
                          const std::string& status) {
    const std::string admin = dir + "/" + name;
    ::mkdir(admin.c_str(), 0755);
    ::mkdir((admin + "/updates").c_str(), 0755);
    writeText(admin + "/status", status);
    return admin;
}

/// One fill by the dpkg reader: its wall and CPU seconds (this process and
/// the dpkg-query it waited for), the peak memory growth, the page faults of
/// this process and the packages read. The repository goes after the timer.
struct FillRun {
    double wall = 0;
    double cpu = 0;
    long growthKiB = 0;
    long faults = 0;
    std::size_t listed = 0;
};


FillRun fillOnce() {
    FillRun run;
    std::unique_ptr<Repository> repository;
    std::unique_ptr<SourceSysDeb> reader;
    SystemCommandRunner runner;
    const long peakBefore = bench::peakKiB();
    const long faultsBefore = bench::minorFaults();
    std::vector<double> cpu;
    run.wall = timedWithCpu(&cpu, [&] {
        repository.reset(new Repository);
        reader.reset(new SourceSysDeb(repository.get(), runner));
        reader->readSystemPackagesBrief();
    });
    run.cpu = cpu.front();
    run.growthKiB = bench::peakKiB() - peakBefore;
    run.faults = bench::minorFaults() - faultsBefore;
    run.listed = repository->pkgList().size();
    return run;
}

/// The child's side of a fill in a fresh process: prints its FillRun. The
/// program has built its message catalogue before it reads any package (its
/// first log line names it in the operator's language); the child builds it
/// before the timer too, as part of its start-up.
int fillInChild() {
    Messages().get("Deckwright");
    const FillRun run = fillOnce();
    std::printf("%.6f %.6f %ld %ld %zu\n", run.wall, run.cpu, run.growthKiB, run.faults,
                run.listed);
    return 0;
}

/// A fill in a fresh process of this benchmark (started with --fill through
/// /bin/sh -c, as dpkg-query is), timed by that process after its start-up.
FillRun fillInFreshProcess(const std::string& program, const std::string& dir) {
    std::ostringstream out, err;
    exec_command(shell_quote(program) + " --fill " + shell_quote(dir), false, true, &out, &err);
    FillRun run;
    std::istringstream fields(out.str());
    if (!(fields >> run.wall >> run.cpu >> run.growthKiB >> run.faults >> run.listed))
        throw std::runtime_error("unexpected output of the fill: " + out.str() + err.str());
    return run;
}

/// The comparison with dpkg-query -W in alternating pairs.
struct FillComparison {
    bench::Paired wall;
    bench::Paired cpu;
    std::vector<double> growthKiB;
    std::vector<double> faults;
    std::size_t listed = 0;
};

template <class Fill>
FillComparison compareFills(Fill fill) {
    FillComparison result;
    result.wall = bench::alternate(
        kRounds,
        [&] {
            const FillRun run = fill();
            result.cpu.ours.push_back(run.cpu);
            result.growthKiB.push_back(double(run.growthKiB));
            result.faults.push_back(double(run.faults));
            result.listed = run.listed;
            return run.wall;
        },
        [&] { return timedWithCpu(&result.cpu.theirs, runDpkgQuery); });
    return result;
}

void printFills(const char* ratio, const char* sides, const FillComparison& fills) {
    bench::printPaired(ratio, sides, fills.wall);
    const std::string cpuRatio = std::string(ratio) + "_cpu";
    bench::printPaired(cpuRatio.c_str(),
                       "the same runs, CPU time of the reader and its dpkg-query against that of "
                       "dpkg-query -W (a loaded machine disturbs it less than the wall time)",
                       fills.cpu, "s CPU");
    // The largest: a fill that reuses memory grows the peak only the first time.
    std::printf("  peak memory growth of a fill: %.1f MiB; page faults of a fill: %.0f (median)\n",
                bench::spreadOf(fills.growthKiB).high / 1024, bench::spreadOf(fills.faults).median);
}

void fillBench(const std::string& dir, const std::string& program) {
    const std::string status = dpkgStatus();
    const std::string admin = writeDatabase(dir, "dpkg", status);
    const std::string single = writeDatabase(
        dir, "dpkg-single",
        "Package: one\nStatus: install ok installed\nArchitecture: all\nVersion: 1.0\n"
        "Maintainer: Bench <bench@example.org>\nDescription: one package\n\n");
    ::setenv("DPKG_ADMINDIR", admin.c_str(), 1);

    const FillComparison fresh =
        compareFills([&] { return fillInFreshProcess(program, dir); });
    const FillComparison reused = compareFills(fillOnce);
    ::setenv("DPKG_ADMINDIR", single.c_str(), 1);
    std::vector<double> floor;
    for (int round = 0; round < kRounds; ++round) floor.push_back(timeDpkgQuery());
    ::setenv("DPKG_ADMINDIR", admin.c_str(), 1);

    std::printf("dpkg database: %d packages, %.1f MiB status file; %zu packages read\n", kPackages,
                double(status.size()) / 1048576, fresh.listed);
    printFills("repository_fill",
               "a fresh process filling the repository by the dpkg reader (it runs dpkg-query; "
               "timed after the process's start-up, every page of the fill new to it, as in an "
               "operator's run) against dpkg-query -W alone, both run through /bin/sh -c",
               fresh);
    printFills("repository_fill_reused",
               "the same fill in this process, each reusing the memory of the fill before it "
               "(the reader's own work, without the kernel's cost of new pages)",
               reused);
    bench::printSpread("dpkg-query -W floor (one package)", bench::spreadOf(floor));
}

void indexBench(const std::string& dir) {
    const std::string path = dir + "/records";
    writeText(path, indexRecords());
    Repository repository;
    std::FILE* file = std::fopen(path.c_str(), "re");
    auto start = std::chrono::steady_clock::now();
    repository.addFromCache(file, Package::SYSTEM, Repository::DUPS_APPEND, nullptr);
    const double read = bench::secondsSince(start);
    std::fclose(file);

    std::size_t provides = 0;
    for (const Package* package : repository.pkgList()) provides += package->getProvides().size();
    const Package* first = repository.pkgList().front();
    const long peakBefore = bench::peakKiB();
    start = std::chrono::steady_clock::now();
    repository.findProvides(first->getProvide(0));  // provides
    const double providesTime = bench::secondsSince(start);
    repository.resolveRequires();  // requires
    repository.findConflictsOf(first);
    repository.findObsoletedBy(first);
    const double all = bench::secondsSince(start);
    const long growth = bench::peakKiB() - peakBefore;

    std::size_t conflicts = 0;
    for (const Package* package : repository.pkgList())
        conflicts += repository.findConflictsOf(package).size();
    std::printf("indexes: %zu packages, %zu provides (%d file provides), %zu file conflicts\n",
                repository.pkgList().size(), provides, kPackages * kFilesPerPackage, conflicts);
    std::printf("  reading the records:       %.3f s\n", read);
    std::printf("  rebuilding all indexes:    %.3f s (provides alone %.3f s)\n", all, providesTime);
    std::printf("  peak memory growth:        %.1f MiB, %.0f bytes per provide\n",
                double(growth) / 1024, double(growth) * 1024 / double(provides));
    std::printf("  ratio indexes / reading:   %.2f\n", all / read);

    start = std::chrono::steady_clock::now();
    Repository copy(repository);
    copy.invalidateCaches();
    copy.resolveRequires();
    std::printf("  a copy resolving again:    %.3f s\n", bench::secondsSince(start));
}

void openLog(const std::string& dir, const char* name) {
    Lock::setPathForTests(dir + "/installer.lock");
    Log::console_level = -1;
    Log::open(dir + "/" + name, true);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--fill") {
        // One fill in a fresh process, started by the benchmark itself.
        openLog(argv[2], "fill.log");
        try {
            return fillInChild();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "repository_bench --fill: %s\n", e.what());
            return 1;
        }
    }
    if (::unshare(CLONE_NEWIPC) != 0) {
        std::perror("unshare(CLONE_NEWIPC): the benchmark keeps the progress block private");
        return 1;
    }
    char dir[] = "/tmp/deckwright-repository-bench-XXXXXX";
    if (!::mkdtemp(dir)) {
        std::perror("mkdtemp");
        return 1;
    }
    openLog(dir, "bench.log");
    try {
        fillBench(dir, bench::ownProgram());
        indexBench(dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "repository_bench: %s\n", e.what());
    }

    std::ostringstream out, err;
    exec_command("rm -rf " + shell_quote(dir), false, false, &out, &err);
    return 0;
}
