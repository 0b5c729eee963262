// The dependency indexes of the repository: provides by name, requires
// resolved to providers, conflicts (declared and by files) and obsoletes.
// Each is rebuilt in full by the first query that finds it stale.
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/packages/DependencyFile.h"
#include "common/packages/DependencyLogical.h"
#include "common/progress/Progress.h"
#include "common/repository/Repository.h"

// ---- Provides -------------------------------------------------------------

void Repository::ensureProvides() {
    if (!providesStale_) return;
    Log(Log::INFO) << "Regenerate packages provides cache.";
    provides_.rebuild(pkgList_);
    providesStale_ = false;
}

Repository::provides_range_t Repository::findProvides(const Dependency& dependency) {
    ensureProvides();
    return provides_.find(dependency);
}

Package* Repository::findBestProvider(const std::string& name) {
    if (name.empty()) return nullptr;
    const DependencyLogical wanted(name, nullptr);
    Package* best = nullptr;
    for (const Dependency::ptr& provide : findProvides(wanted)) {
        if (provide->getName() != name) continue;
        Package* owner = provide->owner;
        // Only a greater version replaces: among equals the newest provide wins.
        if (!best ||
            (owner->hasVersion() && best->hasVersion() && owner->getVersion() > best->getVersion()))
            best = owner;
    }
    return best;
}

// ---- Requires ---------------------------------------------------------------

void Repository::resolveRequires() {
    Log(Log::DEBUG) << "Resolve requires dependencies in repository.";
    requires_.forward.clear();
    requires_.reverse.clear();
    resolved_.clear();
    requires_.stale = true;  // until the whole list is resolved
    // Room for everything at once: growing the tables step by step costs
    // more, the larger the repository.
    std::size_t requires = 0;
    for (const Package* package : pkgList_) requires += package->getRequires().size();
    resolved_.reserve(requires);
    requires_.forward.reserve(pkgList_.size());
    requires_.reverse.reserve(pkgList_.size());
    for (Package* package : pkgList_) {
        Progress::interruption_point();
        resolveRequiresOf(package);
    }
    requires_.stale = false;
}

void Repository::resolveRequiresOf(Package* package) {
    unsigned j = 0;
    while (Dependency::ptr require = package->getRequire(j)) {
        std::vector<Dependency::ptr> candidates;
        bool selfSatisfied = false;
        for (const Dependency::ptr& provide : findProvides(*require)) {
            if (!require->matches(provide)) continue;
            if (provide->owner == package) {
                selfSatisfied = true;
                break;
            }
            // Another version or architecture of the same package is no provider.
            if (provide->owner->getName() == package->getName()) continue;
            candidates.push_back(provide);
        }
        if (selfSatisfied) {
            package->removeRequire(j);  // the require now at j is next
            continue;
        }
        for (const Dependency::ptr& candidate : candidates) {
            requires_.forward.add(package, candidate->owner);
            // Every provider of this package is entered before the next
            // package's: a pair seen before is the list's last entry.
            requires_.reverse.addUnlessLast(candidate->owner, package);
        }
        if (candidates.empty() && !isArtificialRequire(require->toString())) {
            Log(Log::WARNING) << "Warning: unresolved requires '" << *require << "' from "
                              << *package;
        }
        resolved_[require.get()] = Resolution{require, std::move(candidates)};
        ++j;
    }
}

const std::vector<Dependency::ptr>& Repository::getResolved(const Dependency& require) const {
    auto found = resolved_.find(&require);
    return found == resolved_.end() ? require.resolved : found->second.providers;
}

bool Repository::requiresFrom(const Package& requirer, const Package& provider) const {
    return requires_.forward.contains(&requirer, &provider);
}

Repository::range_t Repository::findRequirersOf(const Package* package) {
    if (requires_.stale) resolveRequires();
    return requires_.reverse.find(package);
}

Repository::range_t Repository::findRequiredBy(const Package* package) {
    return requires_.forward.find(package);
}

// ---- Conflicts ----------------------------------------------------------------

void Repository::ensureConflicts() {
    if (!conflicts_.stale) return;
    Log(Log::INFO) << "(regen conflicts cache) ";
    conflicts_.forward.clear();
    conflicts_.reverse.clear();
    for (Package* package : pkgList_) {
        addConflictsOf(package);
        addFileConflictsOf(package);
    }
    conflicts_.stale = false;
}

void Repository::forEachMatchingOwner(const Package::dependencies_t& dependencies,
                                      const std::function<void(Package*)>& visit) {
    for (const Dependency::ptr& dependency : dependencies) {
        for (const Dependency::ptr& provide : findProvides(*dependency)) {
            if (dependency->matches(provide)) visit(provide->owner);
        }
    }
}

void Repository::addConflictsOf(Package* package) {
    // The owner may be the package itself: then it conflicts with itself.
    forEachMatchingOwner(package->getConflicts(), [this, package](Package* owner) {
        if (conflicts_.forward.addOnce(package, owner)) conflicts_.reverse.add(owner, package);
    });
}

namespace {

/// Whether two packages that install the same path may do so: the same
/// package (name and architecture), or the same name and version in
/// another architecture.
bool sameInstallation(const Package& a, const Package& b) {
    if (a.getName() != b.getName()) return false;
    if (a.getArch() == b.getArch()) return true;
    return a.hasVersion() && b.hasVersion() && a.getVersion() == b.getVersion();
}

}  // namespace

void Repository::addFileConflictsOf(Package* package) {
    for (const Dependency::ptr& provide : package->getProvides()) {
        auto* file = dynamic_cast<const DependencyFile*>(provide.get());
        if (!file || file->isDirectory()) continue;
        for (const Dependency::ptr& other : findProvides(*file)) {
            auto* otherFile = dynamic_cast<const DependencyFile*>(other.get());
            if (!otherFile) THROW_INTERNAL_ERROR("common/repository/RepositoryIndexes");
            Package* owner = other->owner;
            if (sameInstallation(*package, *owner)) continue;
            if (conflicts_.forward.contains(package, owner)) continue;
            if (file->getMd5Text() == otherFile->getMd5Text()) continue;
            Log(Log::DEBUG) << "Warning: packages conflict by files detected: package " << *package
                            << "\n  conflict with package " << *owner << "\n  both have file "
                            << file->getName() << " with different md5 sum.";
            conflicts_.forward.add(package, owner);
            conflicts_.reverse.add(owner, package);
        }
    }
}

Repository::range_t Repository::findConflictsOf(const Package* package) {
    ensureConflicts();
    return conflicts_.forward.find(package);
}

bool Repository::isConflicting(const Package* a, const Package* b) {
    ensureConflicts();
    return conflicts_.forward.contains(a, b);
}

Repository::range_t Repository::findConflictingWith(const Package* package) {
    ensureConflicts();
    return conflicts_.reverse.find(package);
}

// ---- Obsoletes ----------------------------------------------------------------

void Repository::ensureObsoletes() {
    if (!obsoletes_.stale) return;
    Log(Log::INFO) << "(regen obsoletes cache) ";
    obsoletes_.forward.clear();
    obsoletes_.reverse.clear();
    for (Package* package : pkgList_) addObsoletesOf(package);
    obsoletes_.stale = false;
}

void Repository::addObsoletesOf(Package* package) {
    forEachMatchingOwner(package->getObsoletes(), [this, package](Package* owner) {
        // An upgrade of the same package obsoletes nothing.
        if (owner->getName() == package->getName()) return;
        if (obsoletes_.forward.addOnce(package, owner)) obsoletes_.reverse.add(owner, package);
    });
}

Repository::range_t Repository::findObsoletedBy(const Package* package) {
    ensureObsoletes();
    return obsoletes_.forward.find(package);
}

Repository::range_t Repository::findObsoletersOf(const Package* package) {
    ensureObsoletes();
    return obsoletes_.reverse.find(package);
}
