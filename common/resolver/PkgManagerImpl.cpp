// The resolver's state, its small predicates and the resolution procedure:
// requirements, deferred dependencies, passes with restarts, the necessary
// list and black-listing.
#include "common/resolver/PkgManagerImpl.h"

#include <algorithm>
#include <cstring>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/Version.h"
#include "common/progress/Progress.h"
#include "common/resolver/FunctionTrace.h"

namespace {

/// The preferred package names of the catalogue's builds (process-wide).
std::set<std::string>& preferredNames() {
    // Being a function-local static, the set is built on first use and lives as long as the
    // process. A name added through addPreferredPackage therefore counts for all resolvers, trials
    // included, and nothing takes it out again.
    static std::set<std::string> names;
    return names;
}

}  // namespace

bool PkgManagerImpl::isPreferred(const char* name) { return preferredNames().count(name) != 0; }

// startList_ is a copy of the caller's list as it stands now, while necessaryList_ points to the
// live list, which must outlive the resolver. The comparator of blackList_ keeps a pointer to
// order_, so order_ has to stay declared before blackList_ in the class.
PkgManagerImpl::PkgManagerImpl(Repository& repository, cpkgs_t* necessaryList, settings_t settings)
    : repository_(repository),
      necessaryList_(necessaryList),
      settings_(settings),
      startList_(*necessaryList),
      order_(repository),
      blackList_(PackageLess{&order_}) {}

PkgManagerImpl::~PkgManagerImpl() = default;

void PkgManagerImpl::addRequestedPackages(const cpkgs_t& packages) {
    requestedList_.insert(requestedList_.end(), packages.begin(), packages.end());
}

void PkgManagerImpl::addPreferredPackage(const std::string& name) { preferredNames().insert(name); }

// Packages are compared by pointer, so another object with the same name and version does not
// count as requested. Entries that joined the necessary list after construction do not count
// either, since the search goes through startList_.
bool PkgManagerImpl::isRequested(const Package* package) const {
    return std::find(requestedList_.begin(), requestedList_.end(), package) !=
               requestedList_.end() ||
           std::find(startList_.begin(), startList_.end(), package) != startList_.end();
}

// A REMOVED package is black without an entry in blackList_, so explainProblem finds no reason for
// it. The quiet argument silences the log line and leaves the answer unchanged.
bool PkgManagerImpl::isBlack(const Package* package, Quiet quiet) const {
    if (blackList_.count(package)) {
        if (quiet == Quiet::NO) Log(Log::DEBUG) << " [black blacklisted] " << *package;
        return true;
    }
    if (package->getType() == Package::REMOVED) {
        if (quiet == Quiet::NO) Log(Log::DEBUG) << " [black REMOVED] " << *package;
        return true;
    }
    return false;
}

std::string PkgManagerImpl::osArchitecture() const {
    if (os_arch.empty()) {
        error e = error::internal();
        e << "os_arch is not defined in packages resolver";
        throw e;
    }
    return os_arch == "i386" ? std::string("i686") : os_arch;
}

// Any two of the ix86 names are compatible, such as "i586" and "i686"; "i686" and "x86_64" are
// not.
bool PkgManagerImpl::isArchCompatible(const std::string& a, const std::string& b) {
    if (a == b) return true;
    auto ix86 = [](const std::string& s) {
        return s.size() == 4 && s[0] == 'i' && s[2] == '8' && s[3] == '6';
    };
    return ix86(a) && ix86(b);
}

namespace {

/// The Debian name of the architecture the kernel reports ("x86_64" is
/// "amd64"); other names as they are.
std::string debianArchitecture(const std::string& machine) {
    static const struct {
        const char* machine;
        const char* debian;
    } kNames[] = {{"x86_64", "amd64"}, {"i386", "i386"},      {"i486", "i386"},
                  {"i586", "i386"},    {"i686", "i386"},      {"aarch64", "arm64"},
                  {"armv7l", "armhf"}, {"ppc64le", "ppc64el"}};
    for (const auto& name : kNames)
        if (machine == name.machine) return name.debian;
    return machine;
}

}  // namespace

bool PkgManagerImpl::isSamePackageSlot(const Package* a, const Package* b) const {
    if (isArchCompatible(a->getArch(), b->getArch())) return true;
    if (a->relationOrder() != Package::RelationOrder::DEBIAN ||
        b->relationOrder() != Package::RelationOrder::DEBIAN)
        return false;
    // dpkg installs a package of "all" as one of the system's own
    // architecture: a version of either replaces one of the other.
    const std::string first = a->getArch(), second = b->getArch();
    if (first != "all" && second != "all") return false;
    // osArchitecture turns "i386" into "i686", and the table turns that back into Debian's "i386",
    // so both spellings of os_arch end at one name.
    const std::string native = debianArchitecture(osArchitecture());
    // Exactly one side is "all" here, because two equal names already returned true. With os_arch
    // "x86_64", "all" shares a slot with "amd64" but not with "i386".
    return (first == "all" ? second : first) == native;
}

// Architecture plays no part: a build for another one can be returned. Among equal highest
// versions the first found stays. With 1.0 given, 1.2 free and 1.3 black, the answer is 1.2.
const Package* PkgManagerImpl::findNewerNonBlackPackage(const Package* package) {
    Log(Log::DEBUG) << "findNewerNonBlackPackage: for " << *package;
    const Package* best = nullptr;
    const Repository::range_t same = repository_.findByName(package->getName());
    const std::vector<Package*> candidates(same.begin(), same.end());
    for (const Package* candidate : candidates) {
        if (isBlack(candidate)) continue;
        if (candidate->getVersion().compare(package->getVersion()) <= 0) continue;
        if (!best || candidate->getVersion().compare(best->getVersion()) > 0) best = candidate;
    }
    return best;
}

void PkgManagerImpl::dumpList(Log::level_t level, const cpkgs_t& list) {
    // Leaves before any file name is built when the level would not be logged.
    if (!Log::admits(level)) return;
    for (const Package* package : list) {
        Log(level) << " (" << char(package->getType()) << ") " << fileNameOf(package);
    }
}

std::string PkgManagerImpl::fileNameOf(const Package* package) { return package->fileNameText(); }
