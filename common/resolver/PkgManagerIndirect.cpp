// The indirect checks of a package N that joins the necessary list: older
// installed versions that others still need, packages N obsoletes, conflicts
// in both directions and older versions in other architectures; the
// solution modes that repair them, and removals as the last resort.
#include <cstring>
#include <set>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "common/packages/DependencyAlternatives.h"
#include "common/packages/DependencyLogical.h"
#include "common/packages/Version.h"
#include "common/resolver/PkgManagerImpl.h"
#include "common/resolver/WarnOnError.h"

namespace {

/// Report-once sets of the process: each informational line below is
/// written once per dependency or package name for the life of the process.
struct ReportedOnce {
    PkgManager::DependencySet upgradeBroken;
    PkgManager::DependencySet obsoleteBroken;
    std::set<std::string> conflictNames;
};

ReportedOnce& reported() {
    // The sets are shared with trials, so a line first written inside a trial is not written again
    // by the real resolver. They limit the log alone; the removals that follow the lines are
    // carried out each time.
    static ReportedOnce sets;
    return sets;
}

// The loops over these copies can reach createRemover, which adds a package to the repository they
// are reading. Walking a snapshot keeps the iteration independent of such additions.
template <class RangeT>
std::vector<Package*> copyOf(const RangeT& range) {
    std::vector<Package*> copy;
    for (Package* package : range) copy.push_back(package);
    return copy;
}

bool lowerVersion(const Package* a, const Package* b) {
    return a->getVersion().compare(b->getVersion()) < 0;
}

bool equalVersion(const Package* a, const Package* b) {
    return a->getVersion().compare(b->getVersion()) == 0;
}

/// A dependency that a solution mode makes and fills with its candidates;
/// no package owns it.
Dependency::ptr solutionDependency(const std::string& text) {
    return std::make_shared<DependencyLogical>(text, nullptr);
}

/// A provide of package's own name at its version, owned by the package but
/// not stored in it (the package is shared with trials and left as it is).
Dependency::ptr ownProvide(const Package* package) {
    return std::make_shared<DependencyLogical>(
        std::string(package->getName()) + " = " + package->getVersion().toString(),
        const_cast<Package*>(package));
}

}  // namespace

// The result is true in either case: a provider is chosen now, or the dependency is put off to the
// deferred list. A solution mode that returns true therefore means that candidates exist, not that
// one of them is already in the necessary list.
bool PkgManagerImpl::settle(const Dependency::ptr& dependency) {
    if (!selectBestResolvers(dependency, level, true)) addDeferredDependency(dependency);
    return true;
}

void PkgManagerImpl::findIndirectHardwired(const Package* n) {
    Log(Log::DEBUG) << "  find indirect hardwired dependencies for " << *n;
    // Every installed version that n replaces, older or newer: a downgrade
    // breaks what needs the newer version as surely as an upgrade breaks
    // what needs the older one.
    for (Package* old : copyOf(repository_.findByName(n->getName()))) {
        // Three kinds are passed over: packages that are not installed, the version n itself has,
        // and builds in another slot, which stay installed beside n. With foo 1.0 installed for
        // x86_64 and i686, an x86_64 foo 2.0 puts only the x86_64 requirers in question.
        if (old->getType() != Package::SYSTEM || equalVersion(old, n) || !isSamePackageSlot(old, n))
            continue;
        bool found = false;
        for (Package* requirer : copyOf(repository_.findRequirersOf(old))) {
            // A requirer that is not installed has nothing to lose when old goes.
            if (requirer->getType() != Package::SYSTEM) continue;
            found = true;
            warnOnError([&] { checkHardwired(n, old, requirer); },
                        [&] {
                            return "Failed to check whether it is necessary to upgrade " +
                                   requirer->toString() + " along with upgrade of " +
                                   old->toString() + " by " + n->toString();
                        });
        }
        if (!found) Log(Log::INFO) << "  No packages that requires older version, skipped";
    }
}

// False as well when no package outside the black list resolves the requirement. A single such
// requirement makes checkHardwired pass over the newer version of the requirer and go on to the
// next kind of solution.
bool PkgManagerImpl::acceptableFor(const Dependency::ptr& requirement, const Package* n) {
    for (const Dependency::ptr& resolver : repository_.getResolved(*requirement)) {
        if (isBlack(resolver->owner)) continue;
        if (resolver->owner == n || resolver->getName() != n->getName()) return true;
    }
    return false;
}

// Repairs the requirements of one installed requirer that are lost when n replaces old. For each
// it tries n's build for another architecture, then a newer version of the requirer, then another
// provider, then a package that obsoletes the requirer, and finally its removal. The order
// matters, because the first mode that finds candidates ends the search for that requirement.
void PkgManagerImpl::checkHardwired(const Package* n, const Package* old, const Package* requirer) {
    const Package::dependencies_t requires = requirer->getRequires();
    for (const Dependency::ptr& d : requires) {
        // Only what old meets and n does not is broken by the change. With old at 1.5 and n at
        // 2.0, a requirement "foo < 2" goes on to the repairs, while "foo >= 1" is skipped.
        if (!old->satisfies(*d) || n->satisfies(*d)) continue;
        Log(Log::DEBUG) << "Hardwired package detected: dependency '" << *d << "' of package "
                        << *requirer << " is resolved by old " << *old
                        << " but not resolved by necessary " << *n;
        bool solved = false;
        warnOnError([&] { solved = archModeSolution(d, n); },
                    [&] {
                        return "Upgrade of " + requirer->toString() + " is necessary, but " +
                               d->toString() + " is resolved " + " only by " + old->toString() +
                               " package";
                    });
        // The other architecture's build or another provider settles this
        // requirement only: the requirer's others are checked still. A
        // newer version or an obsoleter replaces the requirer itself.
        if (solved) continue;
        if (const Package* newer = findNewerNonBlackPackage(requirer)) {
            Log(Log::DEBUG) << "  newer non-blacklisted found: " << *newer;
            bool acceptable = true;
            // The newer version has its own requirements, and taking it is no help if one of them
            // cannot be met next to n. The first that fails acceptableFor rules the upgrade out.
            for (const Dependency::ptr& m : newer->getRequires()) {
                if (!acceptableFor(m, n)) {
                    acceptable = false;
                    break;
                }
            }
            if (acceptable && upgradeModeSolution(newer)) return;
        }
        if (replaceModeSolution(d, old, n)) continue;
        if (obsoleteModeSolution(requirer)) return;
        // insert reports true only for a dependency not yet in the set, so the line appears once
        // while the removal below is attempted regardless.
        if (reported().upgradeBroken.insert(d).second) {
            Log(Log::INFO) << "Unresolved dependency: necessary package " << *n
                           << " has older version " << *old
                           << ". After upgrade we will have unresolved dependency '" << *d
                           << "' of package " << *requirer << ", add to removable list "
                           << requirer->getName();
        }
        // The broken requirement travels along as the reason: if the requirer ends up on the black
        // list, explainProblem uses it to name the dependency and its possible providers.
        warnOnError([&] { addToRemovableList(requirer, std::make_shared<ReasonUnresolved>(d)); },
                    [&] {
                        return "A dependency problem is found: an older version of required "
                               "package " +
                               n->toString() + " is installed (" + old->toString() +
                               ") . After upgrade procedure the dependency '" + d->toString() +
                               "' of package " + requirer->toString() +
                               " will be unresolved. Try to add to removable list " +
                               requirer->getName();
                    });
    }
}

// True when newer requires something from old and every resolver found for its requirements is
// old's build. One resolver from elsewhere, for whichever requirement, makes it false. A
// requirement without resolvers does not count against it.
bool PkgManagerImpl::dependsOnlyOn(const Package* newer, const Package* old) {
    if (!repository_.requiresFrom(*newer, *old)) return false;
    for (const Dependency::ptr& requirement : newer->getRequires()) {
        for (const Dependency::ptr& resolver : repository_.getResolved(*requirement)) {
            const Package* owner = resolver->owner;
            // Name, version and architecture are compared instead of pointers, so a repository
            // package of the same build counts as old just like the installed one.
            if (owner->getName() != old->getName() || !equalVersion(owner, old) ||
                std::strcmp(owner->getArch(), old->getArch()) != 0)
                return false;
        }
    }
    return true;
}

// Looks at the installed packages that n obsoletes and hands each requirement their installed
// requirers place on them to fixObsoletedRequire. Obsoleted packages that are not installed are
// skipped, as nothing on the system relies on them.
void PkgManagerImpl::findIndirectObsoletes(const Package* n) {
    Log(Log::DEBUG) << "  find indirect obsoletes dependency for " << *n;
    const std::vector<Package*> obsoleted = copyOf(repository_.findObsoletedBy(n));
    if (obsoleted.empty()) {
        Log(Log::DEBUG) << "    this package have no obsoletes";
        return;
    }
    for (Package* old : obsoleted) {
        if (old->getType() != Package::SYSTEM) {
            Log(Log::DEBUG) << "    skip not system " << *old;
            continue;
        }
        Log(Log::DEBUG) << "    fix all requires for " << *old;
        for (Package* requirer : copyOf(repository_.findRequirersOf(old))) {
            if (requirer->getType() != Package::SYSTEM) continue;
            for (const Dependency::ptr& d : requirer->getRequires()) {
                // A requirer usually has other requirements too; those that old does not satisfy
                // are untouched by its going.
                if (!d->isSatisfiedBy(*old)) continue;
                fixObsoletedRequire(n, old, requirer, d);
            }
        }
    }
}

// Deals with requirement d of requirer once n obsoletes old. Nothing is done when the plan already
// holds another provider or something that obsoletes the requirer. Otherwise it tries a newer
// requirer, an obsoleter of the requirer and another provider, in that order, which differs from
// checkHardwired's, and removal comes last.
void PkgManagerImpl::fixObsoletedRequire(const Package* n, const Package* old, Package* requirer,
                                         const Dependency::ptr& d) {
    std::vector<Dependency::ptr> candidates;
    // When d offers alternatives, a provider of any member may do, so the provides of all members
    // are gathered before the check.
    for (const Dependency::ptr& member : DependencyAlternatives::membersOf(d)) {
        const Repository::provides_range_t provides = repository_.findProvides(*member);
        candidates.insert(candidates.end(), provides.begin(), provides.end());
    }
    for (const Dependency::ptr& provide : candidates) {
        Package* holder = provide->owner;
        // old cannot count, since n obsoletes it. The holder is tested against the whole of d,
        // because a provide found for one member does not by itself show that d is met.
        if (holder != old && d->isSatisfiedBy(*holder) && inNecessaryList(holder)) return;
    }
    bool replaced = false;
    // If the plan brings in an obsoleter of the requirer, the requirer goes and its requirement
    // goes with it. An installed obsoleter does not count: it already stands beside the requirer
    // without having displaced it.
    for (Package* obsoleter : copyOf(repository_.findObsoletersOf(requirer))) {
        if (!inNecessaryList(obsoleter)) continue;
        if (obsoleter->getType() == Package::SYSTEM) {
            Log(Log::DEBUG) << " [skip-system]" << *obsoleter;
            continue;
        }
        Log(Log::DEBUG) << "      There is obsoleter " << *obsoleter << " for " << *requirer
                        << " in necessaryList";
        replaced = true;
    }
    if (replaced) {
        Log(Log::DEBUG) << "      so no need to fix " << *requirer;
        return;
    }
    Log(Log::DEBUG) << "      fix obsoleted requires '" << *d << "' from " << *requirer;
    const Package* newer = findNewerNonBlackPackage(requirer);
    // A newer version that gets everything from old would lose its requirements just as the
    // installed one does, so it is not tried.
    if (newer && !dependsOnlyOn(newer, old)) {
        Log(Log::INFO) << "We also need to install " << *newer << " because " << *n << " obsoletes "
                       << *old << " which is needed for " << *requirer;
        if (upgradeModeSolution(newer)) return;
    }
    if (obsoleteModeSolution(requirer)) return;
    if (replaceModeSolution(d, old, n)) return;
    if (reported().obsoleteBroken.insert(d).second) {
        Log(Log::INFO) << "Unresolved obsoletes: necessary package " << *n << " obsoletes package "
                       << *old
                       << ". After installation of necessary package we will have the "
                          "dependency '"
                       << *d << "' of package " << *requirer << " unresolved, add to removable "
                       << requirer->getName();
    }
    warnOnError([&] { addToRemovableList(requirer, std::make_shared<ReasonUnresolved>(d)); },
                [&] {
                    return "A dependency problem is found: the required package " + n->toString() +
                           " obsoletes " + old->toString() +
                           " package.. After installation the dependency '" + d->toString() +
                           "' of package " + requirer->toString() +
                           " will be unresolved. Try to add to removable " + requirer->getName();
                });
}

void PkgManagerImpl::findIndirectConflicts(const Package* n) {
    Log(Log::DEBUG) << "  find indirect conflicts dependency for " << *n;
    findConflictsCommon(n, copyOf(repository_.findConflictsOf(n)), false);
}

void PkgManagerImpl::findIndirectBackConflicts(const Package* n) {
    Log(Log::DEBUG) << "  find indirect back conflicts for " << *n;
    findConflictsCommon(n, copyOf(repository_.findConflictingWith(n)), true);
}

// Serves both directions of conflict: others are the packages n conflicts with, or with back set
// those that conflict with n. The flag affects only the log and error texts. Each installed one is
// upgraded, replaced by an obsoleter or marked for removal, in that order.
void PkgManagerImpl::findConflictsCommon(const Package* n, const std::vector<Package*>& others,
                                         bool back) {
    for (const Package* q : others) {
        // An installed package that another version in the plan replaces
        // goes anyway.
        if (q->getType() != Package::SYSTEM || replacedInPlan(q)) continue;
        if (!back) Log(Log::DEBUG) << "Found conflict with " << *q;
        const Package* newer = findNewerNonBlackPackage(q);
        // An upgrade helps only if the newer version no longer conflicts with n. If q 1.0
        // conflicts with n and q 1.1 does not, q 1.1 is settled on; if q 1.1 conflicts too, the
        // obsoleters are tried next.
        if (newer && !repository_.isConflicting(n, newer) && upgradeModeSolution(newer)) continue;
        if (obsoleteModeSolution(q)) continue;
        const std::string name = q->getName();
        // One set serves both directions, so a name reported for one is not reported again for the
        // other.
        if (reported().conflictNames.insert(name).second) {
            if (back) {
                Log(Log::INFO) << "Unresolved conflict: the other package " << *q
                               << " conflicts with necessary package " << *n
                               << ". There is no upgrade or obsoleter solution,"
                               << " add to removable list " << name;
            } else {
                Log(Log::INFO) << "Unresolved conflict: necessary package " << *n
                               << " conflicts with " << *q
                               << ". There is no upgrade solution or obsoleter for " << name
                               << ", adding to removable list " << name;
            }
        }
        // The reason keeps both packages, so that explainProblem can describe the clash if q is
        // black-listed rather than removed.
        warnOnError([&] { addToRemovableList(q, std::make_shared<ReasonClash>(q, n)); },
                    [&] {
                        if (back) {
                            return "A dependency problem was found: the package " + q->toString() +
                                   " conflicts with required package " + n->toString() +
                                   ". No upgrade or obsolete solution was found. Try to add " +
                                   name + " to removable list";
                        }
                        return "A dependency problem is found: required package " + n->toString() +
                               " conflicts with " + q->toString() +
                               ". No upgrade or obsolete solution was found for " + name +
                               ". Try to add " + name + " to removable list.";
                    });
    }
}

// Keeps the architectures of one package at one version. With foo 1.0 installed for i686 and
// x86_64, and n being foo 2.0 for x86_64, the set holds "i686" and foo 2.0 for i686 is appended as
// well.
void PkgManagerImpl::findOtherArchPackages(const Package* n) {
    Log(Log::DEBUG) << "  find indirect arch deps for " << *n;
    std::set<std::string> arches;
    const std::vector<Package*> same = copyOf(repository_.findByName(n->getName()));
    for (const Package* installed : same) {
        if (installed->getType() == Package::SYSTEM && lowerVersion(installed, n) &&
            std::strcmp(installed->getArch(), n->getArch()) != 0)
            arches.insert(installed->getArch());
    }
    if (arches.empty()) return;
    for (const Package* other : same) {
        // n itself never passes, because its own architecture was kept out of the set. The
        // installed builds that filled the set fail the version test, being lower than n.
        if (isBlack(other) || !equalVersion(other, n) || !arches.count(other->getArch())) continue;
        appendNecessaryPackage(other);
    }
}

// Offers the builds of n's name and version for other architectures that resolve d. This covers a
// requirement tied to an architecture: n for x86_64 may not meet it while the i686 build of the
// same version does.
bool PkgManagerImpl::archModeSolution(const Dependency::ptr& d, const Package* n) {
    Dependency::ptr solution =
        solutionDependency(d->toString() + " of " + n->toString() + " for arch_mode_solution");
    for (const Dependency::ptr& resolver : repository_.getResolved(*d)) {
        const Package* owner = resolver->owner;
        if (isBlack(owner) || owner->getName() != n->getName() || !equalVersion(owner, n) ||
            std::strcmp(owner->getArch(), n->getArch()) == 0)
            continue;
        solution->resolved.push_back(resolver);
    }
    // An empty candidate list returns false before settle is called. settle would answer true and
    // defer a dependency that nothing can resolve.
    return !solution->resolved.empty() && settle(solution);
}

// The candidates are all non-black builds at exactly newer's version, whatever their architecture,
// and the provider choice picks among them. The text says ">=", but higher versions are not
// offered; the callers here take newer from findNewerNonBlackPackage, so anything higher is black.
bool PkgManagerImpl::upgradeModeSolution(const Package* newer) {
    Dependency::ptr solution =
        solutionDependency(std::string(newer->getName()) + " >= " + newer->getVersion().toString() +
                           " for upgrade_mode_solution");
    const std::vector<Package*> same = copyOf(repository_.findByName(newer->getName()));
    if (same.empty()) return false;
    Log(Log::DEBUG) << "Upgrade mode solution: select from packages:";
    for (const Package* candidate : same) {
        if (isBlack(candidate)) continue;
        Log(Log::DEBUG) << " " << *candidate;
        // The candidate enters through a provide made here, so the choice does not depend on which
        // provides the package itself lists.
        if (equalVersion(candidate, newer)) solution->resolved.push_back(ownProvide(candidate));
    }
    return !solution->resolved.empty() && settle(solution);
}

// Looks for another package to meet d once old is gone. The candidates go into a clone, so the
// requirer's own dependency, which trials share, is not changed.
bool PkgManagerImpl::replaceModeSolution(const Dependency::ptr& d, const Package* old,
                                         const Package* n) {
    Dependency::ptr solution = d->clone();
    Log(Log::DEBUG) << "   try search replace mode solution. select from:";
    for (const Dependency::ptr& resolver : repository_.getResolved(*d)) {
        const Package* p = resolver->owner;
        if (isBlack(p)) continue;
        // Old itself fails all three tests and is never offered. With old foo 1.0 and n foo 3.0,
        // both for x86_64, the tests admit a provider named bar, foo 3.0 for i686 and foo 2.0 for
        // x86_64. They turn down foo 0.9 for x86_64, which is neither newer than old nor n's
        // version.
        const bool otherName = p->getName() != old->getName();
        const bool otherArchOfN =
            equalVersion(p, n) && std::strcmp(p->getArch(), n->getArch()) != 0;
        const bool newerOfOld =
            !lowerVersion(p, old) && !equalVersion(p, old) && isSamePackageSlot(p, old);
        if (!otherName && !otherArchOfN && !newerOfOld) continue;
        Log(Log::DEBUG) << *resolver;
        solution->resolved.push_back(resolver);
    }
    if (solution->resolved.empty()) {
        Log(Log::DEBUG) << "<nothing>, return false";
        return false;
    }
    return settle(solution);
}

// Gets removed out of the way by choosing a package that obsoletes it. The candidates are the
// obsoletes entries that match removed, not provides, and the choice among them is left to settle.
bool PkgManagerImpl::obsoleteModeSolution(const Package* removed) {
    Log(Log::DEBUG) << "   try obsoleteModeSolution, select from:";
    Dependency::ptr solution =
        solutionDependency(std::string("obsolete_mode_solution for ") + removed->getName());
    const std::vector<Package*> obsoleters = copyOf(repository_.findObsoletersOf(removed));
    if (obsoleters.empty()) {
        Log(Log::DEBUG) << "<nothing>, return false";
        return false;
    }
    bool found = false;
    for (Package* obsoleter : obsoleters) {
        if (isBlack(obsoleter)) continue;
        // An installed obsoleter already coexists with removed, so choosing it would change
        // nothing on the system.
        if (obsoleter->getType() == Package::SYSTEM) {
            Log(Log::DEBUG) << " [skip_system]" << *obsoleter;
            continue;
        }
        Log(Log::DEBUG) << "  " << *obsoleter;
        for (const Dependency::ptr& entry : obsoleter->getObsoletes()) {
            if (entry->isSatisfiedBy(*const_cast<Package*>(removed))) {
                // One matching entry is enough; stopping here keeps an obsoleter with several
                // matching entries from standing in the list more than once.
                solution->resolved.push_back(entry);
                break;
            }
        }
        found = true;
    }
    if (!found) {
        Log(Log::DEBUG) << "   obsoleteModeSolution- none obsoleters found, false.";
        return false;
    }
    Log(Log::DEBUG) << " with selectBestResolvers.";
    return settle(solution);
}

// An entry of the same version does not replace the installed one, nor does one in another slot.
// With foo 1.0 for x86_64 installed, foo 2.0 for x86_64 in the plan counts, and foo 2.0 for i686
// does not.
bool PkgManagerImpl::replacedInPlan(const Package* installed) const {
    for (const Package* entry : *necessaryList_) {
        const Package::type_t type = entry->getType();
        if (entry->getName() == installed->getName() && type != Package::SYSTEM &&
            type != Package::DUMMY && !equalVersion(entry, installed) &&
            isSamePackageSlot(entry, installed))
            return true;
    }
    return false;
}

// The check for a replacement has to come first: a package that the plan upgrades anyway must
// neither raise an error nor get a remover, even when forceRemoveTree is off.
void PkgManagerImpl::addToRemovableList(const Package* package, const Reason::ptr& reason) {
    if (replacedInPlan(package)) {
        // What stands in the way goes with the upgrade (or downgrade); a
        // remover of its name would take the new version along.
        Log(Log::DEBUG) << "  " << *package << " is replaced by another version in necessaryList";
        return;
    }
    const bool needed = isRequested(package) || inNecessaryList(package);
    if (settings_.forceRemoveTree && needed) {
        // Removing it would break the plan that needs it: the plan must do
        // without it, or there is none.
        Log(Log::INFO) << "The package " << *package
                       << " would have to be removed, but the packages to install need it";
        // Should this call return instead of throwing, the next test still refuses the removal,
        // because needed is true.
        appendBlackPackage(package, reason);
    }
    // Without forceRemoveTree no installed package is ever removed here, needed or not: the error
    // names it and ends the attempt.
    if (!settings_.forceRemoveTree || needed) {
        error e = error::dependencies();
        e << format_message("err_deps_badpkg", package->toString());
        throw e;
    }
    // Reached only with forceRemoveTree set and a package that is neither requested nor in the
    // necessary list.
    createRemover(package->getName());
}

// The remover joins the plan through appendNecessaryPackage, the same way as a package to install.
// In a trial, repository_ is the trial's copy, so the remover does not appear in the real
// repository.
void PkgManagerImpl::createRemover(const std::string& name) {
    Package* remover = repository_.addRemoverFor(name, std::string());
    warnOnError([&] { appendNecessaryPackage(remover); },
                [&] { return "Could not create remover for " + name; });
}
