// The program beside the package manager alone, on the signed sample mirror
// served on 127.0.0.1, each side in a fresh throwaway root:
// - "deckwright install vexon --preset recommended" of the sample (four
//   packages) and of a copy of it whose preset installs a hundred, each
//   beside two runs of apt on the same packages from the same mirror (the
//   product's source configured by hand for apt, signed by the site's key as
//   the program configures it), in the same rounds: "apt-get update &&
//   apt-get install" of them all, and apt's share of the program's steps,
//   "apt-get update", "apt-get install" of the bootstrapper (which the
//   program installs on its own before its preparing actions) and "apt-get
//   install" of them all. The program also reads the catalogue and the build
//   files, imports the keys, examines the system and asks apt-get for a
//   simulation: its own cost is what it spends beyond apt's same steps.
// - "deckwright list vexon 18.0.1 --components" beside "apt-cache policy" of
//   the same packages with apt's index made beforehand (not timed), and
//   beside the same work the listing does: "apt-get update" of the product's
//   sources (which the program configures for the run and takes back after
//   it) then "apt-cache policy" of the packages. Every time holds a process
//   start: each round also times each side's floor, the least work it does
//   ("deckwright version", "apt-cache policy" of one package), and what each
//   side spends beyond it.
// Alternating rounds (ABC CBA ...); a ratio is ours / theirs, below 1 ours
// faster. Beside the times, one more run of each side (traced with strace,
// not timed) counts the programs it started, which no load of the machine
// changes.
//
// "program_bench --before <older deckwright>" instead sets this build's
// program against an older one, each doing the same installs and the same
// listing in alternating pairs, and prints what the newer one saves; "--logs
// <folder>" keeps the program's log of each of its runs there (the log's
// times say where a run spent them). "--program <deckwright>" measures
// another build (an older one, for the figures before a change) in place of
// this build's program. "--programs-started" prints only the counts of the
// programs started (of both builds with "--before").
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "tests/support/sandbox/SampleManyPackages.h"
#include "tests/support/sandbox/SampleMirrorSite.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

const int kPairs = 5;
/// The bootstrapper package, which the program installs before the rest.
const std::string kBootstrapper = "vx-bootstrap";
/// What the recommended preset installs from the sample, the bootstrapper
/// first.
const std::string kPackages = kBootstrapper + " vx-base vx-web-apache vx-mail-postfix";
/// What the listing asks apt-cache about: the packages of the components.
const std::string kListed =
    "vx-base vx-backup vx-web-apache vx-web-nginx vx-mail-postfix vx-mail-webmail";
/// Where the bare side keeps the site's key.
const char kKeyring[] = "/etc/apt/keyrings/bench-site.asc";

/// Where the program's logs of each run are kept ("" for nowhere), and how
/// many were kept.
std::string logFolder;
int logsKept = 0;

void keepLog(const sandbox::ThrowawayRoot& root, const std::string& what) {
    if (logFolder.empty()) return;
    const char* const log = "/var/log/vexon/install/deckwright3.log";
    if (!root.exists(log)) return;
    std::ofstream(logFolder + "/" + std::to_string(++logsKept) + "-" + what + ".log")
        << root.readFile(log);
    root.runChecked(std::string("rm -f ") + log);
}

double timed(const sandbox::ThrowawayRoot& root, const std::string& command) {
    const auto start = std::chrono::steady_clock::now();
    const sandbox::CommandResult result = root.run(command);
    const double seconds = bench::secondsSince(start);
    if (!result.succeeded())
        std::fprintf(stderr, "failed: %s\n%s\n", command.c_str(), result.output.c_str());
    return seconds;
}

/// The programs that one command started, as strace saw each exec that
/// succeeded (the shell that runs the command left out): how many in all,
/// and how many of each. A count, not a time: the load of the machine does
/// not change it.
struct Started {
    int total = 0;
    std::map<std::string, int> each;  ///< by the program's file name
};

std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

/// Runs command once more in root, traced (not timed), and counts what it
/// started.
Started programsStarted(const sandbox::ThrowawayRoot& root, const std::string& command) {
    const std::string trace = "/tmp/bench-programs.trace";
    root.run("strace -f -qq -z -e trace=execve -e signal=none -o " + trace + " /bin/sh -c " +
             shellQuoted(command));
    std::istringstream lines(root.readFile(trace));
    Started started;
    bool shell = true;
    for (std::string line; std::getline(lines, line);) {
        const std::string call = "execve(\"";
        const std::size_t at = line.find(call);
        if (at == std::string::npos) continue;
        const std::size_t start = at + call.size();
        const std::string path = line.substr(start, line.find('"', start) - start);
        if (shell) {
            shell = false;
            continue;
        }
        ++started.total;
        ++started.each[path.substr(path.rfind('/') + 1)];
    }
    return started;
}

/// Prints what a run started: the number, then the programs started most
/// often (the package tools among them).
void printStarted(const std::string& name, const std::string& what, const Started& started) {
    std::vector<std::pair<int, std::string>> counts;
    for (const auto& program : started.each) counts.push_back({program.second, program.first});
    std::sort(counts.begin(), counts.end(),
              [](const std::pair<int, std::string>& a, const std::pair<int, std::string>& b) {
                  return a.first != b.first ? a.first > b.first : a.second < b.second;
              });
    std::string most;
    for (std::size_t i = 0; i < counts.size() && i < 10; ++i)
        most += (i ? ", " : "") + counts[i].second + " " + std::to_string(counts[i].first);
    std::printf("%s: programs started by %s\n  programs %-26s %d (%s%s)\n", name.c_str(),
                what.c_str(), name.c_str(), started.total, most.c_str(),
                counts.size() > 10 ? ", ..." : "");
}

/// The site's signing key, as its build files carry it.
std::string siteKey(const sandbox::SampleMirrorSite& site) {
    std::ifstream in(site.folder() + "/vexon/18.0/debian-12-x86_64.build.inf3");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string build = text.str();
    const std::string open = "<gpg_public_key>", close = "</gpg_public_key>";
    const std::size_t start = build.find(open);
    const std::size_t end = build.find(close);
    if (start == std::string::npos || end == std::string::npos)
        throw std::runtime_error("no signing key in the sample site's build file");
    return build.substr(start + open.size(), end - start - open.size());
}

/// A root whose apt sees the operating system's repository and, for the
/// bare side, the given product folders, signed by the site's key.
std::unique_ptr<sandbox::ThrowawayRoot> freshRoot(const sandbox::SampleMirrorSite& site,
                                                  const std::vector<std::string>& folders = {}) {
    std::unique_ptr<sandbox::ThrowawayRoot> root(new sandbox::ThrowawayRoot());
    site.prepareDebianRoot(*root);
    if (folders.empty()) return root;
    const std::string base = site.catalogueUrl().substr(0, site.catalogueUrl().rfind('/'));
    std::string lines;
    for (const std::string& folder : folders)
        lines += "deb [signed-by=" + std::string(kKeyring) + "] " + base + "/" + folder + " ./\n";
    root->writeFile(kKeyring, siteKey(site));
    root->writeFile("/etc/apt/sources.list.d/vexon.list", lines);
    return root;
}

/// The name of a program in the names of its logs.
std::string label(const std::string& program) {
    return program == DECKWRIGHT_PROGRAM ? "this" : "older";
}

/// The program's "--source" for the site, its output dropped.
std::string sourceOf(const sandbox::SampleMirrorSite& site) {
    return " --source " + site.catalogueUrl() + " >/dev/null 2>&1";
}

/// Counts the product's packages that a root holds installed.
const char kCountInstalled[] =
    "dpkg-query -W -f '${db:Status-Abbrev}${Package}\\n' 'vx-*' 2>/dev/null | grep -c '^ii'";

/// Says on standard error when a run left other than the packages of
/// `expected` (names apart by spaces) installed: a run that did less work is
/// no figure.
void checkInstalled(const sandbox::ThrowawayRoot& root, const std::string& expected,
                    const std::string& what) {
    const std::size_t wanted = std::count(expected.begin(), expected.end(), ' ') + 1;
    const unsigned long installed =
        std::strtoul(root.run(kCountInstalled).output.c_str(), nullptr, 10);
    if (installed != wanted)
        std::fprintf(stderr, "%s left %lu of the product's packages installed, not %zu\n",
                     what.c_str(), installed, wanted);
}

/// One case of the install: a site and what its recommended preset
/// installs, the bootstrapper first.
struct InstallCase {
    const sandbox::SampleMirrorSite& site;
    std::string packages;
    std::string name;  ///< in the names of the logs
};

double installOnce(const InstallCase& install, const std::string& program) {
    const std::unique_ptr<sandbox::ThrowawayRoot> root = freshRoot(install.site);
    const double seconds =
        timed(*root, program + " install vexon --preset recommended" + sourceOf(install.site));
    keepLog(*root, install.name + "-" + label(program));
    checkInstalled(*root, install.packages, program);
    return seconds;
}

/// The command of apt's single install: "apt-get update", then each of
/// installs.
std::string aptCommand(const std::vector<std::string>& installs) {
    std::string command = "apt-get update >/dev/null";
    for (const std::string& packages : installs)
        command += " && apt-get install -y " + packages + " >/dev/null";
    return command;
}

/// apt alone: "apt-get update", then each of `installs` ("apt-get install
/// -y <packages>") in turn, in a fresh root with the product's folder.
double aptInstall(const sandbox::SampleMirrorSite& site, const std::vector<std::string>& installs) {
    const std::string command = aptCommand(installs);
    const std::unique_ptr<sandbox::ThrowawayRoot> root = freshRoot(site, {"vexon/18.0/debian-12"});
    const double seconds = timed(*root, command);
    checkInstalled(*root, installs.back(), "apt-get");
    return seconds;
}

/// What one install of `program` starts, in a fresh root.
Started installStarted(const InstallCase& install, const std::string& program) {
    const std::unique_ptr<sandbox::ThrowawayRoot> root = freshRoot(install.site);
    const Started started = programsStarted(
        *root, program + " install vexon --preset recommended" + sourceOf(install.site));
    checkInstalled(*root, install.packages, program + " (traced)");
    return started;
}

/// What one install of ours and one of apt alone start, each in a fresh root.
void printInstallStarted(const std::string& prefix, const std::string& what,
                         const InstallCase& install, const std::string& program) {
    printStarted(prefix + "_programs", "one deckwright install of " + what,
                 installStarted(install, program));
    const std::unique_ptr<sandbox::ThrowawayRoot> theirs =
        freshRoot(install.site, {"vexon/18.0/debian-12"});
    printStarted(prefix + "_apt_programs", "apt-get update && apt-get install of " + what,
                 programsStarted(*theirs, aptCommand({install.packages})));
}

/// The install's rounds: ours and both runs of apt, in alternating order.
struct InstallRounds {
    bench::Paired single;     ///< ours / apt-get update && apt-get install
    bench::Paired sameSteps;  ///< ours / apt's same steps (the bootstrapper first)
    bench::Paired aptSteps;   ///< apt's same steps / its single install
};

InstallRounds installRounds(const InstallCase& install, const std::string& program) {
    const std::vector<std::vector<double>> figures = bench::alternateAll(
        kPairs, {[&] { return installOnce(install, program); },
                 [&] { return aptInstall(install.site, {install.packages}); },
                 [&] {
                     return aptInstall(install.site, {kBootstrapper, install.packages});
                 }});
    InstallRounds rounds;
    rounds.single = {figures[0], figures[1]};
    rounds.sameSteps = {figures[0], figures[2]};
    rounds.aptSteps = {figures[2], figures[1]};
    return rounds;
}

double listOnce(const sandbox::SampleMirrorSite& site, const sandbox::ThrowawayRoot& root,
                const std::string& program) {
    const double seconds =
        timed(root, program + " list vexon 18.0.1 --components" + sourceOf(site));
    keepLog(root, "list-" + label(program));
    return seconds;
}

/// This build's program (ours) against an older one (theirs): the same
/// installs in fresh roots and the same listing in one root each, in
/// alternating pairs.
void beforeAndAfter(const InstallCase& few, const InstallCase& many, const std::string& program,
                    const std::string& before) {
    const bench::Paired install = bench::alternate(
        kPairs, [&] { return installOnce(few, program); },
        [&] { return installOnce(few, before); });
    bench::printPaired("install_after_before_ratio", "this program's install / the older one's",
                       install);
    bench::printOwnCost("install_after_before_cost",
                        "what this program's install costs beyond the older one's", install);
    const bench::Paired install100 = bench::alternate(
        kPairs, [&] { return installOnce(many, program); },
        [&] { return installOnce(many, before); });
    bench::printPaired("install_100_after_before_ratio",
                       "this program's install of 100 packages / the older one's", install100);
    bench::printOwnCost("install_100_after_before_cost",
                        "what this program's install of 100 packages costs beyond the older one's",
                        install100);
    const std::unique_ptr<sandbox::ThrowawayRoot> ours = freshRoot(few.site);
    const std::unique_ptr<sandbox::ThrowawayRoot> theirs = freshRoot(few.site);
    const bench::Paired list = bench::alternate(
        kPairs, [&] { return listOnce(few.site, *ours, program); },
        [&] { return listOnce(few.site, *theirs, before); });
    bench::printPaired("list_after_before_ratio", "this program's listing / the older one's", list);
    bench::printOwnCost("list_after_before_cost",
                        "what this program's listing costs beyond the older one's", list);
}

/// Prints the install's figures under names that begin with `prefix`.
void printInstall(const std::string& prefix, const std::string& what, const InstallRounds& rounds) {
    const auto name = [&](const char* suffix) { return prefix + suffix; };
    bench::printPaired(
        name("_ratio").c_str(),
        ("deckwright install of " + what + " / apt-get update && apt-get install").c_str(),
        rounds.single);
    bench::printPaired(name("_same_steps_ratio").c_str(),
                       ("deckwright install of " + what +
                        " / apt's same steps: apt-get update, apt-get install of the "
                        "bootstrapper, apt-get install of them all")
                           .c_str(),
                       rounds.sameSteps);
    bench::printOwnCost(name("_own_cost").c_str(), "what the install costs beyond apt's same steps",
                        rounds.sameSteps);
    bench::printOwnCost(name("_apt_steps_cost").c_str(),
                        "what apt's same steps cost beyond its single install (apt's own "
                        "second run)",
                        rounds.aptSteps);
}

/// The listing's rounds: each side's whole command and its floor.
struct ListRounds {
    bench::Paired whole;         ///< our listing / apt-cache policy on a made index
    bench::Paired sameWork;      ///< our listing / apt-get update && apt-cache policy
    bench::Paired floors;        ///< deckwright version / apt-cache policy of one package
    bench::Paired beyondFloors;  ///< the same work less each side's floor
};

ListRounds listRounds(const sandbox::SampleMirrorSite& site, const std::string& program) {
    // Each side in a root of its own: the program configures the product's
    // sources itself (and takes them back after a listing), apt gets them by
    // hand.
    const std::vector<std::string> folders = {"vexon/18.0/debian-12", "addons/backup/debian-12"};
    const std::unique_ptr<sandbox::ThrowawayRoot> ours = freshRoot(site);
    const std::unique_ptr<sandbox::ThrowawayRoot> theirs = freshRoot(site, folders);
    theirs->runChecked("apt-get update");
    ListRounds rounds;
    for (int round = 0; round < kPairs; ++round) {
        double listing = 0, updated = 0;
        const auto runOurs = [&] {
            listing = listOnce(site, *ours, program);
            rounds.floors.ours.push_back(timed(*ours, program + " version >/dev/null 2>&1"));
        };
        const auto runTheirs = [&] {
            rounds.whole.theirs.push_back(
                timed(*theirs, "apt-cache policy " + kListed + " >/dev/null"));
            updated = timed(*theirs, "apt-get update >/dev/null && apt-cache policy " + kListed +
                                         " >/dev/null");
            rounds.floors.theirs.push_back(timed(*theirs, "apt-cache policy vx-base >/dev/null"));
        };
        // ABBA: neither side always runs first.
        if (round % 2 == 0) {
            runOurs();
            runTheirs();
        } else {
            runTheirs();
            runOurs();
        }
        rounds.whole.ours.push_back(listing);
        rounds.sameWork.ours.push_back(listing);
        rounds.sameWork.theirs.push_back(updated);
        rounds.beyondFloors.ours.push_back(listing - rounds.floors.ours.back());
        rounds.beyondFloors.theirs.push_back(updated - rounds.floors.theirs.back());
    }
    return rounds;
}

/// What one listing of `program` starts, in a fresh root.
Started listStarted(const sandbox::SampleMirrorSite& site, const std::string& program) {
    const std::unique_ptr<sandbox::ThrowawayRoot> root = freshRoot(site);
    return programsStarted(*root, program + " list vexon 18.0.1 --components" + sourceOf(site));
}

/// What one listing of ours and apt's same work start, each in a fresh root.
void printListStarted(const sandbox::SampleMirrorSite& site, const std::string& program) {
    printStarted("list_programs", "one deckwright list of the components",
                 listStarted(site, program));
    const std::unique_ptr<sandbox::ThrowawayRoot> theirs =
        freshRoot(site, {"vexon/18.0/debian-12", "addons/backup/debian-12"});
    printStarted("list_apt_programs", "apt-get update && apt-cache policy of their packages",
                 programsStarted(*theirs, "apt-get update >/dev/null && apt-cache policy " +
                                              kListed + " >/dev/null"));
}

}  // namespace

/// The path of a program given on the command line, made absolute: the
/// command runs inside the throwaway root, from its own folder.
std::string absoluteProgram(const char* given) {
    char* absolute = ::realpath(given, nullptr);
    const std::string path = absolute ? absolute : given;
    std::free(absolute);
    return path;
}

int main(int argc, char** argv) {
    std::string before;
    std::string program = DECKWRIGHT_PROGRAM;
    bool countsOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool valued = option == "--before" || option == "--program" || option == "--logs";
        if (option == "--programs-started") {
            countsOnly = true;
        } else if (valued && i + 1 < argc) {
            const std::string value = argv[++i];
            if (option == "--before") before = absoluteProgram(value.c_str());
            if (option == "--program") program = absoluteProgram(value.c_str());
            if (option == "--logs") logFolder = value;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--before <older deckwright>] [--program <deckwright>] "
                         "[--logs <folder>] [--programs-started]\n",
                         argv[0]);
            return 2;
        }
    }
    sandbox::SampleMirrorSite site(SAMPLE_MIRROR_DIR);
    // Made once, not for each round: every side of the rounds installs from it.
    sandbox::SampleMirrorSite manySite(SAMPLE_MIRROR_DIR, sandbox::SampleMirrorSite::DEBIAN,
                                       sandbox::SampleMirrorSite::MANY_PACKAGES);
    std::string manyPackages = kPackages;
    for (const std::string& name : sandbox::manyPackageNames()) manyPackages += " " + name;
    const InstallCase few{site, kPackages, "install"};
    const InstallCase many{manySite, manyPackages, "install-100"};
    if (countsOnly) {
        // Only the counts, which take one run each, of this program and of
        // the older one when given.
        for (const std::string& which : {program, before}) {
            if (which.empty()) continue;
            const std::string who = " (" + label(which) + " program)";
            printStarted("install_programs", "one install of the sample" + who,
                         installStarted(few, which));
            printStarted("install_100_programs", "one install of 100 packages" + who,
                         installStarted(many, which));
            printStarted("list_programs", "one listing" + who, listStarted(site, which));
        }
        return 0;
    }
    if (!before.empty()) {
        beforeAndAfter(few, many, program, before);
        return 0;
    }
    printInstall("install", "the sample product (4 packages)", installRounds(few, program));
    printInstallStarted("install", "the sample product (4 packages)", few, program);
    printInstall("install_100", "the product with 100 packages", installRounds(many, program));
    printInstallStarted("install_100", "the product with 100 packages", many, program);

    const ListRounds list = listRounds(site, program);
    bench::printPaired("list_ratio",
                       "deckwright list of the components / apt-cache policy of their packages "
                       "on an index made beforehand",
                       list.whole);
    bench::printPaired("list_same_work_ratio",
                       "deckwright list of the components / apt-get update of the product's "
                       "sources && apt-cache policy of their packages",
                       list.sameWork);
    bench::printPaired("list_floor_ratio",
                       "deckwright version / apt-cache policy of one package (the floors)",
                       list.floors);
    bench::printPaired("list_beyond_floor_ratio",
                       "the same work less each side's floor, within each round",
                       list.beyondFloors);
    bench::printOwnCost("list_own_cost",
                        "what the listing costs beyond apt's same work (update and policy)",
                        list.sameWork);
    printListStarted(site, program);
    return 0;
}
