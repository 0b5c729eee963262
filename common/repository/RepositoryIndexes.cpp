// The dependency indexes of the repository: provides by name, requires
// resolved to providers, conflicts (declared and by files) and obsoletes.
// Each is rebuilt in full by the first query that finds it stale.
#include <algorithm>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/packages/DependencyAlternatives.h"
#include "common/packages/DependencyFile.h"
#include "common/packages/DependencyLogical.h"
#include "common/progress/Progress.h"
#include "common/repository/RemoverMatch.h"
#include "common/repository/Repository.h"

// ---- Provides -------------------------------------------------------------

void Repository::ensureProvides() {
    if (!providesStale_) return;
    Log(Log::INFO) << "Regenerate packages provides cache.";
    provides_.renew().rebuild(pkgList_);
    providesStale_ = false;
}

Repository::provides_range_t Repository::findProvides(const Dependency& dependency) {
    ensureProvides();
    return provides_.read().find(dependency);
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

/// What one resolution of the requires collects on its way through the
/// package list, and room reused from one require to the next.
struct Repository::RequireWork {
    RequireWork(const ProvidesIndex& provides_, RequireResolutions& resolved_)
        : provides(provides_), resolved(resolved_) {}

    const ProvidesIndex& provides;
    RequireResolutions& resolved;
    /// The requires index's pairs by the places of their keys in the list.
    std::vector<PackagePairIndex::Pair> forward, reverse;
    /// Reverse pairs of providers that the list no longer holds where the
    /// provides index saw them: (provider, requirer).
    std::vector<std::pair<Package*, Package*>> unplaced;
    std::vector<std::uint32_t> candidates;  ///< places in the provides index
    std::vector<Dependency::ptr> scattered;
};

void Repository::resolveRequires() {
    Log(Log::DEBUG) << "Resolve requires dependencies in repository.";
    PairIndexes& requires = requires_.renew();
    requires.forward.clear();
    requires.reverse.clear();
    RequireResolutions& resolved = resolved_.renew();
    resolved.clear();
    requiresStale_ = true;  // until the whole list is resolved
    // Room for everything at once: growing the tables step by step costs
    // more, the larger the repository.
    std::size_t count = 0;
    for (const Package* package : pkgList_) count += package->getRequires().size();
    resolved.reserve(count);
    ensureProvides();
    resolved.useIndex(provides_.read().shareProvides());
    RequireWork work(provides_.read(), resolved);
    work.forward.reserve(count);
    work.reverse.reserve(count);
    for (std::size_t place = 0; place < pkgList_.size(); ++place) {
        Progress::interruption_point();
        resolveRequiresOf(std::uint32_t(place), work);
    }
    // The pair indexes are built once every pair is known: in a pass over
    // the pairs each, instead of a lookup of the provider's list per pair.
    requires.forward.assign(pkgList_, work.forward, false);
    // Every provider of a package is entered before the next package's: a
    // pair seen before is the list's last entry.
    requires.reverse.assign(pkgList_, work.reverse, true);
    for (const auto& pair : work.unplaced) requires.reverse.addUnlessLast(pair.first, pair.second);
    requiresStale_ = false;
}

namespace {

/// Records the provides at the places candidates as require's providers.
void recordProviders(const Dependency::ptr& require, const ProvidesIndex& provides,
                     const std::vector<std::uint32_t>& candidates, RequireResolutions& resolved,
                     std::vector<Dependency::ptr>& scattered) {
    // Almost always the providers lie side by side in the index (one, or
    // every provide of the name): then the index's own slice is recorded.
    bool together = true;
    for (std::size_t i = 1; i < candidates.size() && together; ++i)
        together = candidates[i] == candidates[i - 1] + 1;
    if (together) {
        resolved.addFromIndex(require, candidates.empty() ? 0 : candidates.front(),
                              std::uint32_t(candidates.size()));
        return;
    }
    scattered.clear();
    for (std::uint32_t at : candidates) scattered.push_back(provides.provide(at));
    resolved.add(require, scattered);
}

}  // namespace

void Repository::resolveRequiresOf(std::uint32_t place, RequireWork& work) {
    Package* package = pkgList_[place];
    const ProvidesIndex& provides = work.provides;
    std::vector<std::uint32_t>& candidates = work.candidates;
    const Package::dependencies_t& own = package->getRequires();
    for (std::size_t j = 0; j < own.size();) {
        const Dependency::ptr& require = own[j];
        candidates.clear();
        bool selfSatisfied = false;
        // The providers of a requirement of alternatives are those of each.
        const auto* alternatives = DependencyLogical::cast(require.get()) != nullptr
                                       ? nullptr
                                       : dynamic_cast<const DependencyAlternatives*>(require.get());
        const std::size_t wantedCount = alternatives ? alternatives->members().size() : 1;
        for (std::size_t m = 0; m < wantedCount && !selfSatisfied; ++m) {
            const Dependency& wanted = alternatives ? *alternatives->members()[m] : *require;
            // What wanted.matches(provide) reads of a provide of the same name
            // is in the index: only the providers found are visited.
            const DependencyLogical* logical = DependencyLogical::cast(&wanted);
            const ProvidesIndex::Slice slice = provides.slice(wanted);
            for (std::uint32_t at = slice.first; at < slice.first + slice.count; ++at) {
                const ProvidesIndex::Facts& provide = provides.facts(at);
                if (logical != nullptr && !logical->meets(provide.relation, provide.version))
                    continue;
                if (provide.owner == package) {
                    selfSatisfied = true;
                    break;
                }
                // Another version or architecture of the same package is no provider.
                if (provide.ownerName == package->getName()) continue;
                if (std::find(candidates.begin(), candidates.end(), at) == candidates.end())
                    candidates.push_back(at);
            }
        }
        if (selfSatisfied) {
            package->removeRequire(unsigned(j));  // the require now at j is next
            continue;
        }
        for (std::uint32_t at : candidates) {
            const ProvidesIndex::Facts& provider = provides.facts(at);
            work.forward.push_back(PackagePairIndex::Pair{place, provider.owner});
            // The list may have changed since the provides index was built
            // (purged packages, removers): a place counts where it still holds.
            const std::uint32_t ownerPlace = provider.ownerPlace;
            if (ownerPlace < pkgList_.size() && pkgList_[ownerPlace] == provider.owner)
                work.reverse.push_back(PackagePairIndex::Pair{ownerPlace, package});
            else
                work.unplaced.emplace_back(provider.owner, package);
        }
        if (candidates.empty() && !isArtificialRequire(require->toString())) {
            Log(Log::WARNING) << "Warning: unresolved requires '" << *require << "' from "
                              << *package;
        }
        recordProviders(require, provides, candidates, work.resolved, work.scattered);
        ++j;
    }
}

Repository::provides_range_t Repository::getResolved(const Dependency& require) const {
    const RequireResolutions& resolved = resolved_.read();
    if (resolved.contains(require)) return resolved.find(require);
    const ProviderList& own = require.resolved;
    return provides_range_t(own.begin(), own.end());
}

bool Repository::requiresFrom(const Package& requirer, const Package& provider) const {
    return requires_.read().forward.contains(&requirer, &provider);
}

Repository::range_t Repository::findRequirersOf(const Package* package) {
    if (requiresStale_) resolveRequires();
    return requires_.read().reverse.find(package);
}

Repository::range_t Repository::findRequiredBy(const Package* package) {
    return requires_.read().forward.find(package);
}

// ---- Conflicts ----------------------------------------------------------------

void Repository::ensureConflicts() {
    if (!conflictsStale_) return;
    Log(Log::INFO) << "(regen conflicts cache) ";
    PairIndexes& conflicts = conflicts_.renew();
    conflicts.forward.clear();
    conflicts.reverse.clear();
    for (Package* package : pkgList_) {
        addConflictsOf(package, conflicts);
        addFileConflictsOf(package, conflicts);
    }
    conflictsStale_ = false;
}

void Repository::forEachMatchingOwner(const Package::dependencies_t& dependencies,
                                      const std::function<void(Package*)>& visit) {
    for (const Dependency::ptr& dependency : dependencies) {
        for (const Dependency::ptr& provide : findProvides(*dependency)) {
            if (dependency->matches(provide)) visit(provide->owner);
        }
    }
}

void Repository::addConflictsOf(Package* package, PairIndexes& conflicts) {
    // The owner may be the package itself: then it conflicts with itself,
    // except for a Debian package. dpkg never takes a package's conflicts to
    // name the package itself (a conflict with a name it provides is one
    // with every other provider), nor another version of it, which it
    // replaces.
    const bool debian = package->relationOrder() == Package::RelationOrder::DEBIAN;
    forEachMatchingOwner(package->getConflicts(), [&conflicts, package, debian](Package* owner) {
        if (debian && owner->getName() == package->getName()) return;
        if (conflicts.forward.addOnce(package, owner)) conflicts.reverse.add(owner, package);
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

void Repository::addFileConflictsOf(Package* package, PairIndexes& conflicts) {
    for (const Dependency::ptr& provide : package->getProvides()) {
        auto* file = dynamic_cast<const DependencyFile*>(provide.get());
        if (!file || file->isDirectory()) continue;
        for (const Dependency::ptr& other : findProvides(*file)) {
            auto* otherFile = dynamic_cast<const DependencyFile*>(other.get());
            if (!otherFile) THROW_INTERNAL_ERROR("common/repository/RepositoryIndexes");
            Package* owner = other->owner;
            if (sameInstallation(*package, *owner)) continue;
            if (conflicts.forward.contains(package, owner)) continue;
            if (file->getMd5Text() == otherFile->getMd5Text()) continue;
            Log(Log::DEBUG) << "Warning: packages conflict by files detected: package " << *package
                            << "\n  conflict with package " << *owner << "\n  both have file "
                            << file->getName() << " with different md5 sum.";
            conflicts.forward.add(package, owner);
            conflicts.reverse.add(owner, package);
        }
    }
}

Repository::range_t Repository::findConflictsOf(const Package* package) {
    ensureConflicts();
    return conflicts_.read().forward.find(package);
}

bool Repository::isConflicting(const Package* a, const Package* b) {
    ensureConflicts();
    return conflicts_.read().forward.contains(a, b);
}

Repository::range_t Repository::findConflictingWith(const Package* package) {
    ensureConflicts();
    return conflicts_.read().reverse.find(package);
}

// ---- Obsoletes ----------------------------------------------------------------

void Repository::ensureObsoletes() {
    if (!obsoletesStale_) return;
    Log(Log::INFO) << "(regen obsoletes cache) ";
    PairIndexes& obsoletes = obsoletes_.renew();
    obsoletes.forward.clear();
    obsoletes.reverse.clear();
    for (Package* package : pkgList_) addObsoletesOf(package, obsoletes);
    obsoletesStale_ = false;
}

void Repository::addObsoletesOf(Package* package) { addObsoletesOf(package, obsoletes_.edit()); }

void Repository::addObsoletesOf(Package* package, PairIndexes& obsoletes) {
    // A remover takes away the packages of the name it obsoletes, not the
    // other packages that provide that name.
    const DependencyLogical* removed = isRemoverPackage(*package)
                                           ? DependencyLogical::cast(package->getObsolete(0).get())
                                           : nullptr;
    forEachMatchingOwner(package->getObsoletes(), [&obsoletes, package, removed](Package* owner) {
        // An upgrade of the same package obsoletes nothing.
        if (owner->getName() == package->getName()) return;
        if (removed != nullptr && owner->getName() != removed->getInternedName()) return;
        if (obsoletes.forward.addOnce(package, owner)) obsoletes.reverse.add(owner, package);
    });
}

Repository::range_t Repository::findObsoletedBy(const Package* package) {
    ensureObsoletes();
    return obsoletes_.read().forward.find(package);
}

Repository::range_t Repository::findObsoletersOf(const Package* package) {
    ensureObsoletes();
    return obsoletes_.read().reverse.find(package);
}
