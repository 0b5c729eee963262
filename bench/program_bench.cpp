// The program beside the package manager alone, on the signed sample mirror
// served on 127.0.0.1, each side in a fresh throwaway root:
// - "deckwright install vexon --preset recommended" beside "apt-get update &&
//   apt-get install" of the same four packages from the same mirror (the
//   product's source configured by hand for apt, signed by the site's key as
//   the program configures it). The program also reads the catalogue and the
//   build files, imports the keys, examines the system, asks apt-get for a
//   simulation and installs the bootstrapper before the rest; aim: at most
//   1.05 plus the catalogue read.
// - "deckwright list vexon 18.0.1 --components" beside "apt-cache policy" of
//   the same packages with apt's index made beforehand (not timed), and
//   beside the same work the listing does: "apt-get update" of the product's
//   sources (which the program configures for the run and takes back after
//   it) then "apt-cache policy" of the packages. Every time holds a process
//   start: each round also times each side's floor, the least work it does
//   ("deckwright version", "apt-cache policy" of one package), and what each
//   side spends beyond it.
// Alternating pairs; the ratio is ours / theirs.
//
// "program_bench --before <older deckwright>" instead sets this build's
// program against an older one, each doing the same install and the same
// listing in alternating pairs, and prints what the newer one saves; "--logs
// <folder>" keeps the program's log of each of its runs there (the log's
// times say where a run spent them).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "tests/support/sandbox/SampleMirrorSite.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

const int kPairs = 5;
const std::string kPackages = "vx-bootstrap vx-base vx-web-apache vx-mail-postfix";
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

double installOnce(const sandbox::SampleMirrorSite& site, const std::string& program,
                   const std::string& source) {
    const std::unique_ptr<sandbox::ThrowawayRoot> root = freshRoot(site);
    const double seconds = timed(*root, program + " install vexon --preset recommended" + source);
    keepLog(*root, "install-" + label(program));
    return seconds;
}

double listOnce(const sandbox::ThrowawayRoot& root, const std::string& program,
                const std::string& source) {
    const double seconds = timed(root, program + " list vexon 18.0.1 --components" + source);
    keepLog(root, "list-" + label(program));
    return seconds;
}

/// This build's program (ours) against an older one (theirs): the same
/// install in fresh roots and the same listing in one root each, in
/// alternating pairs.
void beforeAndAfter(const sandbox::SampleMirrorSite& site, const std::string& program,
                    const std::string& before, const std::string& source) {
    const bench::Paired install =
        bench::alternate(kPairs, [&] { return installOnce(site, program, source); },
                         [&] { return installOnce(site, before, source); });
    bench::printPaired("install_after_before_ratio", "this program's install / the older one's",
                       install);
    bench::printOwnCost("install_after_before_cost",
                        "what this program's install costs beyond the older one's", install);
    const std::unique_ptr<sandbox::ThrowawayRoot> ours = freshRoot(site);
    const std::unique_ptr<sandbox::ThrowawayRoot> theirs = freshRoot(site);
    const bench::Paired list =
        bench::alternate(kPairs, [&] { return listOnce(*ours, program, source); },
                         [&] { return listOnce(*theirs, before, source); });
    bench::printPaired("list_after_before_ratio", "this program's listing / the older one's",
                       list);
    bench::printOwnCost("list_after_before_cost",
                        "what this program's listing costs beyond the older one's", list);
}

/// The listing's rounds: each side's whole command and its floor.
struct ListRounds {
    bench::Paired whole;         ///< our listing / apt-cache policy on a made index
    bench::Paired sameWork;      ///< our listing / apt-get update && apt-cache policy
    bench::Paired floors;        ///< deckwright version / apt-cache policy of one package
    bench::Paired beyondFloors;  ///< the same work less each side's floor
};

ListRounds listRounds(const sandbox::SampleMirrorSite& site, const std::string& program,
                      const std::string& source) {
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
            listing = listOnce(*ours, program, source);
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

}  // namespace

int main(int argc, char** argv) {
    std::string before;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--before") {
            // The command runs inside the throwaway root, from its own folder.
            char* absolute = ::realpath(argv[i + 1], nullptr);
            before = absolute ? absolute : argv[i + 1];
            std::free(absolute);
        } else if (option == "--logs") {
            logFolder = argv[i + 1];
        } else {
            std::fprintf(stderr, "usage: %s [--before <older deckwright>] [--logs <folder>]\n",
                         argv[0]);
            return 2;
        }
    }
    sandbox::SampleMirrorSite site(SAMPLE_MIRROR_DIR);
    const std::string program = DECKWRIGHT_PROGRAM;
    const std::string source = " --source " + site.catalogueUrl() + " >/dev/null 2>&1";
    if (!before.empty()) {
        beforeAndAfter(site, program, before, source);
        return 0;
    }
    const bench::Paired install = bench::alternate(
        kPairs,
        [&] { return installOnce(site, program, source); },
        [&] {
            return timed(
                *freshRoot(site, {"vexon/18.0/debian-12"}),
                "apt-get update >/dev/null && apt-get install -y " + kPackages + " >/dev/null");
        });
    bench::printPaired("install_ratio",
                       "deckwright install of the sample product / apt-get update && install",
                       install);
    bench::printOwnCost("install_own_cost", "what the install costs beyond apt's same work",
                        install);

    const ListRounds list = listRounds(site, program, source);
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
    return 0;
}
