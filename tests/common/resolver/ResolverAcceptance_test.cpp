// The resolver against the real package managers: one set of tiny packages,
// built as .deb files and as .rpm files, each set in a throwaway root with a
// file: repository and a few of its packages installed. Every request of the
// table is resolved by apt-get -s (or dnf --assumeno) in that root and by our
// resolver over a repository filled the way the program fills it: the
// installed packages through the system reader, the offered ones from
// package records. The sets of packages installed and removed must agree,
// except for the differences the table lists with their reasons.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/repository/Repository.h"
#include "common/repository/Source.h"
#include "common/repository/SourceSysDeb.h"
#include "common/repository/SourceSysRPM.h"
#include "common/resolver/PkgManager.h"
#include "common/system/SystemCommandRunner.h"
#include "tests/support/Deadline.h"
#include "tests/support/MemoryFile.h"
#include "tests/support/ProcessTestSupport.h"
#include "tests/support/sandbox/FileRepositories.h"
#include "tests/support/sandbox/PackageRecords.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

using sandbox::PackageSpec;
using sandbox::ThrowawayRoot;

namespace {

PackageSpec spec(const std::string& name, const std::string& version = "1.0-1") {
    PackageSpec package;
    package.name = name;
    package.version = version;
    return package;
}

/// The packages of both sets: depends, pre-depends, a virtual package,
/// alternatives, conflicts and breaks. acc-lib 1.0-1 and acc-legacy are
/// installed before the requests.
std::vector<PackageSpec> fixturePackages() {
    std::vector<PackageSpec> packages = {spec("acc-lib", "1.0-1"), spec("acc-lib", "2.0-1")};
    packages.push_back(spec("acc-tool"));
    packages.back().depends = {"acc-lib (>= 2.0)"};
    packages.push_back(spec("acc-chain"));
    packages.back().pre_depends = {"acc-tool"};
    packages.push_back(spec("acc-mailer"));
    packages.back().depends = {"acc-mta"};
    packages.push_back(spec("acc-postbox"));
    packages.back().provides = {"acc-mta"};
    packages.push_back(spec("acc-viewer"));
    packages.back().depends = {"acc-pager-a | acc-pager-b"};
    packages.push_back(spec("acc-pager-a"));
    packages.push_back(spec("acc-pager-b"));
    packages.push_back(spec("acc-quiet"));
    packages.back().conflicts = {"acc-pager-a"};
    packages.push_back(spec("acc-breaker"));
    packages.back().breaks = {"acc-tool (<< 2.0)"};
    packages.push_back(spec("acc-legacy"));
    packages.push_back(spec("acc-modern"));
    packages.back().conflicts = {"acc-legacy"};
    packages.push_back(spec("acc-addon"));
    packages.back().depends = {"acc-legacy"};
    packages.push_back(spec("acc-broken"));
    packages.back().depends = {"acc-missing"};
    // Relations of installed packages (installed in the Debian root only:
    // the rpm reader reads the provides of installed packages alone).
    packages.push_back(spec("acc-base", "1.0-1"));
    packages.push_back(spec("acc-base", "2.0-1"));
    packages.push_back(spec("acc-pinned"));
    packages.back().depends = {"acc-base (= 1.0-1)"};
    packages.push_back(spec("acc-newer"));
    packages.back().depends = {"acc-base (>= 2.0)"};
    packages.push_back(spec("acc-old"));
    packages.back().conflicts = {"acc-new"};
    packages.push_back(spec("acc-keeper"));
    packages.back().depends = {"acc-old"};
    packages.push_back(spec("acc-new"));
    // A removal that would take along what the request needs.
    packages.push_back(spec("acc-cbase"));
    packages.push_back(spec("acc-cmid"));
    packages.back().depends = {"acc-cbase"};
    packages.push_back(spec("acc-ctop"));
    packages.back().depends = {"acc-cmid"};
    packages.back().conflicts = {"acc-cbase"};
    // acc-smtp-a wants to be the only provider of acc-smtp.
    packages.push_back(spec("acc-smtp-a"));
    packages.back().provides = {"acc-smtp"};
    packages.back().conflicts = {"acc-smtp"};
    packages.push_back(spec("acc-smtp-b"));
    packages.back().provides = {"acc-smtp"};
    // A downgrade that an installed package does not allow.
    packages.push_back(spec("acc-dlib", "1.0-1"));
    packages.push_back(spec("acc-dlib", "2.0-1"));
    packages.push_back(spec("acc-duser"));
    packages.back().depends = {"acc-dlib (>= 2.0)"};
    packages.push_back(spec("acc-dapp"));
    packages.back().depends = {"acc-dlib (<< 2.0)"};
    return packages;
}

/// What a package manager answers where ours answers otherwise, and why
/// that is no fault of ours.
struct Difference {
    const char* gives = nullptr;  ///< null: the answers agree
    const char* reason = nullptr;
};

/// Whether installed packages may be removed (force-remove-packages-tree;
/// dnf --allowerasing).
enum class Removals { REFUSED, ALLOWED };

/// One request. Answers are the packages installed ("name=version") and
/// removed ("-name"), sorted and separated by blanks, or "fails".
struct Request {
    const char* name;
    const char* packages;  ///< asked for, separated by blanks
    Removals removals;
    const char* ours;
    Difference apt;
    Difference dnf;
};

const char kNoAlternatives[] =
    "package records carry no alternatives: 'a | b' is read as its first choice, so a "
    "request that rules the first choice out fails where the package manager takes the second";
const char kAptRemovesFreely[] =
    "apt-get removes an installed package that stands in the way unasked; the resolver does "
    "so only when the removal of installed packages is allowed (force-remove-packages-tree)";

const Request kRequests[] = {
    {"versioned depends upgrades the installed version",
     "acc-tool",
     Removals::REFUSED,
     "acc-lib=2.0-1 acc-tool=1.0-1",
     {},
     {}},
    {"pre-depends pull in a chain",
     "acc-chain",
     Removals::REFUSED,
     "acc-chain=1.0-1 acc-lib=2.0-1 acc-tool=1.0-1",
     {},
     {}},
    {"virtual package from its only provider",
     "acc-mailer",
     Removals::REFUSED,
     "acc-mailer=1.0-1 acc-postbox=1.0-1",
     {},
     {}},
    {"alternatives take the first choice",
     "acc-viewer",
     Removals::REFUSED,
     "acc-pager-a=1.0-1 acc-viewer=1.0-1",
     {},
     {}},
    {"alternative ruled out by a conflict",
     "acc-viewer acc-quiet",
     Removals::REFUSED,
     "fails",
     {"acc-pager-b=1.0-1 acc-quiet=1.0-1 acc-viewer=1.0-1", kNoAlternatives},
     {"acc-pager-b=1.0-1 acc-quiet=1.0-1 acc-viewer=1.0-1", kNoAlternatives}},
    {"installed package meets a requirement",
     "acc-addon",
     Removals::REFUSED,
     "acc-addon=1.0-1",
     {},
     {}},
    {"breaks a package pulled in", "acc-chain acc-breaker", Removals::REFUSED, "fails", {}, {}},
    {"breaks another requested package",
     "acc-tool acc-breaker",
     Removals::REFUSED,
     "fails",
     {},
     {}},
    {"conflict with an installed package, no removals",
     "acc-modern",
     Removals::REFUSED,
     "fails",
     {"-acc-legacy acc-modern=1.0-1", kAptRemovesFreely},
     {}},
    {"conflict with an installed package, removals allowed",
     "acc-modern",
     Removals::ALLOWED,
     "-acc-legacy acc-modern=1.0-1",
     {},
     {}},
    {"requirement nobody provides", "acc-broken", Removals::REFUSED, "fails", {}, {}},
};

/// Requests that meet the relations of installed packages: acc-base 1.0-1,
/// acc-pinned (which needs exactly that version), acc-old (which conflicts
/// with acc-new), acc-keeper (which needs acc-old), acc-cbase and acc-cmid
/// (which needs it), acc-smtp-a (which provides and conflicts with
/// acc-smtp), acc-dlib 2.0-1 and acc-duser (which needs it) are installed.
const Request kInstalledRelations[] = {
    {"an installed package conflicts with the request, no removals",
     "acc-new",
     Removals::REFUSED,
     "fails",
     {"-acc-keeper -acc-old acc-new=1.0-1", kAptRemovesFreely},
     {}},
    {"an installed package conflicts with the request, removals allowed",
     "acc-new",
     Removals::ALLOWED,
     "-acc-keeper -acc-old acc-new=1.0-1",
     {},
     {}},
    {"an upgrade past what an installed package needs, no removals",
     "acc-newer",
     Removals::REFUSED,
     "fails",
     {"-acc-pinned acc-base=2.0-1 acc-newer=1.0-1", kAptRemovesFreely},
     {}},
    {"an upgrade past what an installed package needs, removals allowed",
     "acc-newer",
     Removals::ALLOWED,
     "-acc-pinned acc-base=2.0-1 acc-newer=1.0-1",
     {},
     {}},
    {"a removal would take along what the request needs",
     "acc-ctop",
     Removals::ALLOWED,
     "fails",
     {},
     {}},
    {"another provider of what an installed package provides and conflicts with, no removals",
     "acc-smtp-b",
     Removals::REFUSED,
     "fails",
     {"-acc-smtp-a acc-smtp-b=1.0-1", kAptRemovesFreely},
     {}},
    {"another provider of what an installed package provides and conflicts with, removals "
     "allowed",
     "acc-smtp-b",
     Removals::ALLOWED,
     "-acc-smtp-a acc-smtp-b=1.0-1",
     {},
     {}},
    {"a downgrade that an installed package does not allow",
     "acc-dapp",
     Removals::REFUSED,
     "fails",
     {},
     {}},
};

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

std::string sortedAnswer(std::vector<std::string> entries) {
    std::sort(entries.begin(), entries.end());
    std::string text;
    for (const std::string& entry : entries) text += (text.empty() ? "" : " ") + entry;
    return text;
}

/// The packages the package manager offers, as package records read into
/// the repository as UPSTREAM packages.
class OfferedPackages : public Source {
  public:
    OfferedPackages(Repository* repository, std::string records)
        : Source(repository), records_(std::move(records)) {}
    void readSystemPackagesBrief() override {
        MemoryFile file(records_);
        repository().addFromCache(file.get(), Package::UPSTREAM, Repository::DUPS_SKIP, this);
    }
    void readSystemPackagesFull() override {}

  private:
    std::string records_;
};

/// The newest offered package of the name; null when there is none.
const Package* offered(Repository& repository, const std::string& name) {
    for (Package* package : repository.findByName(name.c_str())) {
        if (package->getType() != Package::SYSTEM) return package;
    }
    return nullptr;
}

/// The resolver's answer for the request: the installed state read by
/// SystemReader, the offered packages from `records`, the whole procedure
/// over the requested packages.
template <class SystemReader>
std::string resolve(const std::string& records, const Request& request) {
    Repository repository;
    SystemCommandRunner runner;
    SystemReader installed(&repository, runner);
    OfferedPackages offers(&repository, records);
    repository.getBriefPackagesInfo();
    repository.resolveRequires();
    cpkgs_t necessary;
    for (const std::string& name : words(request.packages)) {
        const Package* package = offered(repository, name);
        if (package == nullptr) return "no package " + name;
        necessary.push_back(package);
    }
    PkgManager::settings_t settings;
    settings.forceRemoveTree = request.removals == Removals::ALLOWED;
    PkgManager resolver(repository, &necessary, settings);
    resolver.os_arch = "x86_64";
    try {
        const bool predicted = false;  // no trial candidate: the whole request
        const Deadline deadline(std::string("resolving ") + request.packages + " did not end",
                                std::chrono::seconds(60));
        resolver.findNecessaryPackages(predicted);
    } catch (const error&) {
        return "fails";
    }
    std::vector<std::string> answer;
    for (const Package* package : necessary) {
        if (package->getType() == Package::SYSTEM) continue;
        if (package->getType() == Package::DUMMY && !package->getObsoletes().empty()) {
            answer.push_back("-" + package->getObsoletes().front()->getName());
        } else {
            // rpm's epoch 0 is no epoch; dnf does not print it.
            std::string version = package->getVersion().toString();
            if (version.compare(0, 2, "0:") == 0) version.erase(0, 2);
            answer.push_back(std::string(package->getName()) + "=" + version);
        }
    }
    return sortedAnswer(answer);
}

/// Runs resolve() inside the root, where the system reader reads the root's
/// package database, and returns its answer.
template <class SystemReader>
std::string resolveInside(const ThrowawayRoot& root, const std::string& records,
                          const Request& request) {
    const int code = root.runInside([&records, &request] {
        std::ofstream("/tmp/resolution") << resolve<SystemReader>(records, request);
        return 0;
    });
    if (code != 0) return "resolution inside the root failed with " + std::to_string(code);
    return root.readFile("/tmp/resolution");
}

/// The packages "apt-get -s install" would install ("Inst name [old] (new
/// ...") and remove ("Remv name [old]"), or "fails".
std::string aptAnswer(const sandbox::CommandResult& result) {
    if (!result.succeeded()) return "fails";
    std::vector<std::string> answer;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> fields = words(line);
        if (fields.size() < 2) continue;
        if (fields[0] == "Remv") answer.push_back("-" + fields[1]);
        if (fields[0] != "Inst") continue;
        const std::size_t open = line.find(" (");
        if (open == std::string::npos) continue;
        answer.push_back(fields[1] + "=" + words(line.substr(open + 2)).at(0));
    }
    return sortedAnswer(answer);
}

/// The packages of dnf's transaction table ("Installing:", "Upgrading:",
/// "Installing dependencies:", "Removing...:" sections; rows " name arch
/// version repository size"), or "fails" when dnf found no transaction.
/// --assumeno makes dnf exit with 1 after the table either way.
std::string dnfAnswer(const sandbox::CommandResult& result) {
    if (result.output.find("Transaction Summary") == std::string::npos) return "fails";
    std::vector<std::string> answer;
    std::istringstream lines(result.output);
    std::string section;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != ' ') {
            section = line;
            continue;
        }
        const std::vector<std::string> fields = words(line);
        if (fields.size() < 4 || fields[0] == "replacing") continue;
        if (section.compare(0, 6, "Instal") == 0 || section.compare(0, 7, "Upgradi") == 0 ||
            section.compare(0, 7, "Downgra") == 0)
            answer.push_back(fields[0] + "=" + fields[2]);
        if (section.compare(0, 6, "Removi") == 0) answer.push_back("-" + fields[0]);
    }
    return sortedAnswer(answer);
}

class ResolverAcceptance : public ::testing::Test, protected PrivateRunTest {
  protected:
    void SetUp() override { REQUIRE_PRIVATE_IPC(); }

    /// Checks one answer of a package manager against ours.
    static void expectAgreement(const char* manager, const Difference& difference,
                                const std::string& ours, const std::string& theirs) {
        if (difference.gives == nullptr) {
            EXPECT_EQ(ours, theirs) << manager << " and the resolver differ";
        } else {
            // A difference that went away is no longer one to allow.
            EXPECT_EQ(difference.gives, theirs)
                << manager << ", allowed to differ: " << difference.reason;
        }
    }
};

TEST_F(ResolverAcceptance, AgreesWithAptGet) {
    ThrowawayRoot root;
    sandbox::addAptFileRepository(root, "acc", fixturePackages());
    root.runChecked(
        "apt-get update -q && apt-get install -y -q acc-lib=1.0-1 acc-legacy acc-base=1.0-1 "
        "acc-pinned acc-old acc-keeper acc-cmid acc-smtp-a acc-dlib=2.0-1 acc-duser");
    const std::string records = sandbox::recordsFromPackagesIndex(
        root.readFile("/srv/acc/dists/stable/main/binary-amd64/Packages"));

    std::vector<Request> requests(std::begin(kRequests), std::end(kRequests));
    requests.insert(requests.end(), std::begin(kInstalledRelations), std::end(kInstalledRelations));
    for (const Request& request : requests) {
        SCOPED_TRACE(request.name);
        const std::string ours = resolveInside<SourceSysDeb>(root, records, request);
        EXPECT_EQ(request.ours, ours);
        const sandbox::CommandResult apt =
            root.run(std::string("apt-get -s install ") + request.packages);
        expectAgreement("apt-get", request.apt, ours, aptAnswer(apt));
    }
}

TEST_F(ResolverAcceptance, AgreesWithDnf) {
    ThrowawayRoot root;
    std::vector<std::string> files;
    for (const std::string& file : sandbox::addRpmFileRepository(root, "acc", fixturePackages()))
        files.push_back(root.hostPath(file));
    const std::string dnf = sandbox::kDnfInRoot;
    root.runChecked(dnf + "-y install acc-lib-1.0-1 acc-legacy");
    const std::string records = sandbox::recordsFromRpmFiles(files);

    for (const Request& request : kRequests) {
        SCOPED_TRACE(request.name);
        const std::string ours = resolveInside<SourceSysRPM>(root, records, request);
        EXPECT_EQ(request.ours, ours);
        const sandbox::CommandResult answer =
            root.run(dnf + "--cacheonly --assumeno " +
                     (request.removals == Removals::ALLOWED ? "--allowerasing " : "") + "install " +
                     request.packages);
        expectAgreement("dnf", request.dnf, ours, dnfAnswer(answer));
    }
}

}  // namespace
