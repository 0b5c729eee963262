// The resolution procedure: requirements of one package, deferred
// dependencies, the passes with their restarts, the necessary list and the
// black list.
#include <algorithm>
#include <cstring>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/DependencyLogical.h"
#include "common/packages/Version.h"
#include "common/progress/Progress.h"
#include "common/repository/RemoverMatch.h"
#include "common/resolver/FunctionTrace.h"
#include "common/resolver/PkgManagerImpl.h"
#include "common/resolver/WarnOnError.h"

namespace {

// Two packages without a version count as the same version, one with and one without do not, and
// compare() is reached with a version on both sides.
bool sameVersion(const Package* a, const Package* b) {
    if (a->hasVersion() != b->hasVersion()) return false;
    return !a->hasVersion() || a->getVersion().compare(b->getVersion()) == 0;
}

/// Whether entry is a remover of the packages named name (interned).
bool removesName(const Package* entry, const char* name) {
    // This test comes first because the next line takes the front of the obsoletes list without
    // asking whether there is one.
    if (!isRemoverPackage(*entry)) return false;
    const DependencyLogical* removed = DependencyLogical::cast(entry->getObsoletes().front().get());
    // The names are compared as pointers, which works because both come from the interned set; a
    // separately built string with the same letters would not match. An obsoletes entry that is
    // not a DependencyLogical casts to null and counts as no match.
    return removed != nullptr && removed->getInternedName() == name;
}

// Architectures are compared by content, unlike the names elsewhere in these helpers, which are
// compared by pointer.
bool sameArch(const Package* a, const Package* b) {
    return std::strcmp(a->getArch(), b->getArch()) == 0;
}

/// A pass that ends in a restart repeats the one before unless the black
/// list grew: the start list, the requests and the repository are the same.
/// So a restart that adds nothing can only repeat itself; after this many
/// the resolution gives up instead of running out the pass limit, which is
/// the size of the repository.
constexpr int kMaxFruitlessRestarts = 1;

// Ends the resolution with a dependency error that says a repeat is useless; key selects the
// message text. Being noreturn, it lets callers go on without a branch for the failed case.
[[noreturn]] void failDependencies(const char* key) {
    error e =
        error::dependencies(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED);
    e << Messages().get(key);
    throw e;
}

}  // namespace

// Handles one entry of the necessary list: its own requirements first, then the indirect effects
// of taking it (hardwired, obsoletes, conflicts both ways, other architectures). An installed
// package is passed over entirely, so what it requires is not resolved here. A black-listing in
// any of these steps is signalled by an unhappy exception.
void PkgManagerImpl::findRequiredFor(const Package* package) {
    FunctionTrace trace([&] { return "findRequiredFor " + package->toString(); });
    if (package->getType() == Package::SYSTEM) return;
    Log(Log::INFO) << "Find directly required packages for " << *package;
    const Package::dependencies_t requires = package->getRequires();
    for (const Dependency::ptr& requirement : requires) {
        warnOnError(
            [&] {
                if (selectBestResolvers(requirement, level, false)) return;
                // From level 5 on, an unsettled requirement is given up at once, and as that call
                // ends in a throw, the lines after it serve lower levels alone. There the
                // requirement waits in deferredList_, because packages taken later in the pass may
                // settle it.
                if (level >= 5) blackListMasterAndThrowUnhappy(requirement);
                Log(Log::DEBUG) << "Will try to resolve it later, put to deffered list";
                addDeferredDependency(requirement);
            },
            [&] {
                return "Problem occured during searching directly resolved dependencies for '" +
                       requirement->toString() + "' of package " + package->toString() + " ";
            });
    }
    const std::string name = package->toString();
    warnOnError([&] { findIndirectHardwired(package); },
                [&] {
                    return "Problem occured during searching indirect dependencies for package " +
                           name;
                });
    warnOnError([&] { findIndirectObsoletes(package); },
                [&] {
                    return "Problem occured during search indirect dependencies produced by "
                           "obsolete tags for package " +
                           name;
                });
    warnOnError(
        [&] { findIndirectConflicts(package); },
        [&] { return "Problem occured during searching conflicts for package " + name + " "; });
    warnOnError(
        [&] { findIndirectBackConflicts(package); },
        [&] { return "Problem occured during searching reverse-conflicts for package " + name; });
    warnOnError([&] { findOtherArchPackages(package); },
                [&] { return "Problem occured during searching other arch for package " + name; });
}

// Keeps deferredList_ free of equal entries, so that one requirement shared by several packages is
// settled once. The owner of the first one stays with it, and that is the package black-listed if
// no provider can be chosen.
void PkgManagerImpl::addDeferredDependency(const Dependency::ptr& dependency) {
    // Only an equal one (name, relation and version) takes its place: "e"
    // settled says nothing of "e > 1.0", which would otherwise be dropped.
    for (const Dependency::ptr& deferred : deferredList_) {
        if (deferred->isEqual(dependency)) {
            Log(Log::DEBUG) << " is already in deffered list, skip";
            return;
        }
    }
    deferredList_.push_back(dependency);
}

// Settles at most one deferred dependency per call, then returns so that runPass can look at
// whatever packages the choice brought in before the next one is decided. The whole list is tried
// at level 1, then at level 2 and so on, so an easy choice late in the list goes ahead of a hard
// one at its start.
void PkgManagerImpl::resolveDefferedDependencies() {
    FunctionTrace trace([] { return std::string("resolveDefferedDependencies"); });
    Log(Log::DEBUG) << "Resolve deffered dependencies.";
    // A dependency whose providers no level tells apart takes the first in
    // the fixed order (level 6) rather than failing a request that either
    // provider would meet.
    constexpr int kLastLevel = 6;
    for (int at = 1; at <= kLastLevel && !deferredList_.empty(); ++at) {
        for (std::size_t i = 0; i < deferredList_.size(); ++i) {
            const Dependency::ptr entry = deferredList_[i];
            if (selectBestResolvers(entry, at, false)) {
                deferredList_.erase(deferredList_.begin() + long(i));
                return;
            }
            // At level 6 the first entry either is settled or ends the call here by a throw, so no
            // later entry is tried at that level. With entries a and b that both fail levels 1 to
            // 5, a is tried at 6, and b waits for another call.
            if (at == kLastLevel) blackListMasterAndThrowUnhappy(entry);
        }
    }
}

// Turns the start list into a full list of packages to handle by running passes until one ends
// without a restart. A pass restarts by throwing unhappy after black-listing something; the lists
// are then reset but blackList_ stays, so the next pass chooses differently. Other errors are not
// caught here and end the resolution.
void PkgManagerImpl::findNecessaryPackages(bool predicted) {
    FunctionTrace trace([] { return std::string("findNecessaryPackages"); });
    if (necessaryList_->empty()) {
        error e = error::internal(error::REPEAT_UNSET, error::STATE_UNSET, error::SUPPORT_MAYBE);
        e << "start packages list for resolver is empty";
        throw e;
    }
    Log(Log::INFO) << "PkgManager: start resolving packages";
    // Done once, ahead of the passes: a clash between requested packages is there in the start
    // list itself, and no restart could remove it.
    refuseConflictingStart();
    const std::size_t packages = repository_.pkgList().size();
    // The limit follows the size of the repository but is at least 3: a repository of 2 packages
    // allows 3 passes, one of 500 allows 500.
    const std::size_t passLimit = packages > 3 ? packages : 3;
    const Package* predictedPackage = nullptr;
    bool completed = false;
    int fruitless = 0;
    for (std::size_t pass = 0; !completed && pass < passLimit; ++pass) {
        Progress::interruption_point();
        Log(Log::INFO) << "findNecessaryPackages(): start pass " << pass;
        // Taken before the pass, so that the handler can tell whether the restart came with a new
        // black-listed package.
        const std::size_t blacksBefore = blackList_.size();
        try {
            // Only the first pass may start at the predicted package; after a restart the whole
            // list is walked from the beginning. The pointer is set before the pass can throw, so
            // the handler has it for the restore.
            runPass(predicted && pass == 0, &predictedPackage);
            completed = true;
        } catch (const unhappy&) {
            Log(Log::WARNING) << "Unhappy caught; try to resolve again.";
            // This may itself throw, when the predicted package has been black-listed, and that
            // error leaves the function from inside the handler.
            restoreAfterRestart(predictedPackage);
            if (blackList_.size() == blacksBefore && ++fruitless >= kMaxFruitlessRestarts) break;
        }
    }
    // Reached both when the pass limit runs out and when the loop was left early for a restart
    // that added nothing.
    if (!completed) {
        Log(Log::WARNING) << "passCount is reached passLimit";
        failDependencies("err_bad_deps");
    }
    // Has to come before checkPlan, which reads the same list: a request that gave way to a newer
    // version must be gone by then, or it would be checked as a package to install.
    dropReplacedRequests();
    // A trial resolves from its candidate on and leaves the rest of the list
    // as it found it: only the real resolver's list is a whole plan.
    if (trialScope_ == nullptr) checkPlan();
    Log(Log::INFO) << "=== Package resolving sucessfuly ends ===";
    // A trial's list is only counted; the log shows the plan once.
    if (trialScope_ == nullptr) dumpList(Log::INFO, *necessaryList_);
}

// A requested package can be black-listed and still be in the list, because each restart copies
// the start list back. Here such an entry is either erased, if a newer version of it is being
// installed, or turned into an error.
void PkgManagerImpl::dropReplacedRequests() {
    cpkgs_t& list = *necessaryList_;
    // An installed or black-listed newer version does not count as a replacement, nor does one
    // whose version cannot be compared because either side has none.
    auto replaced = [&](const Package* entry) {
        for (const Package* other : list) {
            if (other != entry && other->getName() == entry->getName() &&
                other->getType() != Package::SYSTEM && !isBlack(other, Quiet::YES) &&
                other->hasVersion() && entry->hasVersion() &&
                other->getVersion().compare(entry->getVersion()) > 0)
                return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < list.size();) {
        if (!isBlack(list[i], Quiet::YES)) {
            ++i;
            continue;
        }
        if (!replaced(list[i])) {
            // The plan would not carry the request out: that is no success.
            Log(Log::WARNING) << "The requested package " << *list[i] << " is left out of the plan";
            error e = error::dependencies(error::REPEAT_USELESS, error::STATE_STABLE,
                                          error::SUPPORT_NEEDED);
            e << format_message("err_deps_resolve_build", list[i]->toString());
            throw e;
        }
        Log(Log::INFO) << "The requested package " << *list[i] << " is replaced by a newer version";
        // The index stays where it is, since the next entry moves into the freed place. With foo-1
        // black-listed and foo-2 behind it, foo-1 at 0 is erased and foo-2 is looked at next,
        // again at 0.
        list.erase(list.begin() + long(i));
    }
}

void PkgManagerImpl::refuseConflictingStart() const {
    // The first checkedStart_ entries were checked among themselves by the
    // resolver that runs this one as a trial: only pairs with a later one
    // are new.
    for (std::size_t i = 0; i < startList_.size(); ++i) {
        const Package* first = startList_[i];
        // With checkedStart_ at 3 and four entries, the first three are each compared with the
        // fourth and not with each other; with checkedStart_ at 0 every pair is compared once.
        for (std::size_t j = std::max(i + 1, checkedStart_); j < startList_.size(); ++j) {
            const Package* second = startList_[j];
            // Two versions of one package cannot both be installed either.
            const bool twoVersions = first->getName() == second->getName() &&
                                     !sameVersion(first, second) && sameArch(first, second);
            // Conflicts are asked for in both directions, as either package may be the one that
            // declares the conflict. Versions that differ are refused even without a declared
            // conflict, but only within one architecture.
            if (!twoVersions && !repository_.isConflicting(first, second) &&
                !repository_.isConflicting(second, first))
                continue;
            Log(Log::WARNING) << "The requested packages " << *first << " and " << *second
                              << " conflict with each other";
            error e = error::dependencies(error::REPEAT_USELESS, error::STATE_STABLE,
                                          error::SUPPORT_NEEDED);
            e << format_message("err_deps_resolve_build", second->toString());
            throw e;
        }
    }
}

// Walks the necessary list while it grows: packages appended by findRequiredFor land behind
// position and get their turn later. When the walk catches up, one deferred dependency is settled,
// and the walk resumes if that added packages. The pass ends when there is neither an unvisited
// entry nor a deferred dependency; a dead end leaves it by an exception.
void PkgManagerImpl::runPass(bool predictedPass, const Package** predictedPackage) {
    std::size_t position = 0;
    if (predictedPass) {
        // A predicted pass starts at the last entry and leaves the ones before it unvisited: with
        // four entries, position starts at 3. The list must not be empty here, or the subtraction
        // would wrap round; findNecessaryPackages refuses an empty list beforehand.
        position = necessaryList_->size() - 1;
        *predictedPackage = necessaryList_->back();
    }
    for (;;) {
        if (position < necessaryList_->size()) {
            findRequiredFor((*necessaryList_)[position++]);
            continue;
        }
        resolveDefferedDependencies();
        // Settling a dependency may add no package at all, so both conditions are needed: with
        // others still deferred, the loop comes straight back to settle the next one.
        if (position == necessaryList_->size() && deferredList_.empty()) return;
    }
}

// Brings the lists back to the state before the first pass, dropping everything chosen since.
// blackList_ is left alone on purpose of the restart: it is what makes the next pass differ from
// the last.
void PkgManagerImpl::restoreAfterRestart(const Package* predictedPackage) {
    *necessaryList_ = startList_;
    // The predicted package is put back in case the start list lacks it; if it is there already,
    // addToNecessaryList adds nothing.
    if (predictedPackage) addToNecessaryList(predictedPackage);
    deferredList_.clear();
    resolvedDependencies.clear();
    // With the predicted package black-listed, further passes could not answer the question the
    // trial was started for, so this fails at once.
    if (predictedPackage && isBlack(predictedPackage)) {
        Log(Log::INFO) << "Can't find solution with predictionally for package "
                       << *predictedPackage << ": it was added to blacklist";
        failDependencies("err_deps_nochance");
    }
}

// Appends without looking at conflicts or the black list; appendNecessaryPackage makes those
// checks before it calls this. An entry with the same name, version and architecture counts as the
// same package even if it is another object.
void PkgManagerImpl::addToNecessaryList(const Package* package) {
    for (const Package* entry : *necessaryList_) {
        if (entry->getName() == package->getName() && sameVersion(entry, package) &&
            sameArch(entry, package))
            return;
    }
    necessaryList_->push_back(package);
}

// Offers a package to the necessary list and returns true if it went in, false if an entry already
// covers it. A clash with an entry is settled by black-listing one side, which normally throws
// unhappy and so abandons the pass. appendBlackPackage returns only when its package was black
// already, and then the walk goes on to the next entry.
bool PkgManagerImpl::appendNecessaryPackage(const Package* package) {
    FunctionTrace trace([&] {
        return "appendNecessaryPackage: " + package->toString() + " ~" + char(package->getType());
    });
    // The list may change while it is walked (a black-listing restarts, but
    // only by throwing), so walk by index.
    for (std::size_t i = 0; i < necessaryList_->size(); ++i) {
        const Package* entry = (*necessaryList_)[i];
        if (entry == package) {
            Log(Log::DEBUG) << " is already in list, skip.";
            return false;
        }
        if (removesName(entry, package->getName())) {
            // The plan removes what this package is: it cannot also keep it.
            Log(Log::INFO) << " - " << *entry << " in necessaryList removes it";
            appendBlackPackage(package, std::make_shared<ReasonClash>(package, entry));
            continue;
        }
        if (removesName(package, entry->getName()) && !isRemoverPackage(*entry)) {
            if (entry->getType() != Package::SYSTEM) {
                // The installed package goes anyway: entry replaces it.
                Log(Log::DEBUG) << " " << *entry
                                << " in necessaryList replaces what it removes, skip.";
                return false;
            }
            Log(Log::INFO) << " - it removes " << *entry << ", which necessaryList needs";
            appendBlackPackage(entry, std::make_shared<ReasonClash>(entry, package));
            continue;
        }
        if (entry->getName() == package->getName()) {
            if (sameVersion(entry, package)) {
                // The same version for another architecture is no clash, so both may be in the
                // list.
                if (!sameArch(entry, package)) continue;
                Log(Log::DEBUG) << " skipped, same name-ver-arch is already in list.";
                return false;
            }
            auto reason = std::make_shared<ReasonClash>(package, entry);
            Log(Log::INFO) << " - there is another package '" << *entry << "'"
                           << " with same name in necessaryList";
            const bool packageOlder = package->getVersion().compare(entry->getVersion()) < 0;
            // The older of two versions is given up. If foo-1 was requested and foo-2 is needed,
            // the first pass black-lists foo-1 and restarts; in the next, foo-1 is already black,
            // the call returns, and foo-2 is added beside it. dropReplacedRequests later takes
            // foo-1 out.
            appendBlackPackage(packageOlder ? package : entry, reason);
            continue;
        }
        if (repository_.isConflicting(package, entry) ||
            repository_.isConflicting(entry, package)) {
            warnOnError(
                [&] {
                    Log(Log::INFO)
                        << " - conflicts with " << *entry << " which is already in necessaryList";
                    auto reason = std::make_shared<ReasonClash>(entry, package);
                    const BlackChoice choice = selectBlackPackage(entry, package, reason);
                    if (choice == BlackChoice::BOTH) {
                        Log(Log::WARNING)
                            << "Can't select which of conflicting packages add to blacklist: "
                            << *entry << " or " << *package << ": adding them both.";
                        appendBlackPackage(entry, reason);
                        appendBlackPackage(package, reason);
                        return;
                    }
                    const Package* victim = choice == BlackChoice::FIRST ? entry : package;
                    Log(Log::INFO) << "appendNecessaryPackage(): add to black list " << *victim
                                   << " by selectBlackPackage().";
                    appendBlackPackage(victim, reason);
                },
                [&] {
                    return "Unable to install both " + entry->toString() + " and " +
                           package->toString() + " because they conflict with each other.";
                });
        }
    }
    Log(Log::DEBUG) << " added.";
    addToNecessaryList(package);
    return true;
}

// Gives up on a dependency by black-listing the package that has it, which normally restarts the
// pass with unhappy. It never returns normally: for a DUMMY owner, which is not black-listed, or
// one that is black already, the error at the end is thrown instead.
void PkgManagerImpl::blackListMasterAndThrowUnhappy(const Dependency::ptr& dependency) {
    FunctionTrace trace([] { return std::string("blackListMasterAndThrowUnhappy"); });
    const Package* owner = dependency->owner;
    Log(Log::INFO) << "selectBestResolvers(): Can't find solution for '" << *dependency << "' of "
                   << *owner << ".";
    if (owner->getType() != Package::DUMMY) {
        auto reason = std::make_shared<ReasonUnresolved>(dependency);
        Log(Log::INFO) << "Add " << *owner << " to black list";
        warnOnError([&] { appendBlackPackage(owner, reason); },
                    [&] {
                        return "Solution for dependency '" + dependency->toString() +
                               "' is not available.";
                    });
    }
    error e = error::dependencies();
    e << "Can't find solution for '" << *dependency << "' of " << *owner << ".";
    throw e;
}

// Black-lists a package together with its twins and, step by step, the packages left without a
// provider for something they require. It then throws unhappy, so callers must not count on code
// after the call, except when the package was already black: then it returns and changes nothing.
void PkgManagerImpl::appendBlackPackage(const Package* package, const Reason::ptr& reason) {
    FunctionTrace trace([&] { return "appendBlackPackage " + package->toString(); });
    if (isBlack(package, Quiet::YES)) {
        Log(Log::DEBUG) << " DEBUG: something wrong happened. " << *package
                        << " is already in black list!";
        return;
    }
    blacks_t newBlacks(PackageLess{&order_});
    blackSamePackages(newBlacks, package, reason);
    for (const auto& entry : newBlacks) {
        if (entry.first != package)
            Log(Log::INFO) << "Black list package " << *entry.first << " too (same name,ver,arch)";
    }
    while (!newBlacks.empty()) {
        // The package and its reason are copied out first, because the erase below destroys the
        // map entry that holds them.
        const Package* black = newBlacks.begin()->first;
        const Reason::ptr blackReason = newBlacks.begin()->second;
        Log(Log::INFO) << "Migrating " << *black << " to blacklist ";
        // Must come before the requirers are examined, so that this package counts as black in
        // their check. If it is a requested package, this may throw an error that ends the cascade
        // in place of the restart.
        addBlackPackage(black, blackReason);
        newBlacks.erase(newBlacks.begin());
        const Repository::range_t found = repository_.findRequirersOf(black);
        const std::vector<Package*> requirers(found.begin(), found.end());
        for (Package* requirer : requirers) {
            for (const Dependency::ptr& requirement : requirer->getRequires()) {
                if (!requirement->isSatisfiedBy(*const_cast<Package*>(black))) continue;
                bool other = false;
                for (const Dependency::ptr& provider : repository_.getResolved(*requirement)) {
                    const Package* owner = provider->owner;
                    // A copy with the same name, version and architecture is no alternative, even
                    // if it is not black itself. A provider still waiting in newBlacks does count
                    // for now: if p and q are both queued, the requirer is spared while p is
                    // handled, and caught when q's turn comes and p is black.
                    if (!isBlack(owner, Quiet::YES) &&
                        (owner->getName() != black->getName() || !sameVersion(owner, black) ||
                         !sameArch(owner, black))) {
                        other = true;
                        break;
                    }
                }
                if (other || isBlack(requirer, Quiet::YES)) continue;
                Log(Log::INFO) << "Add package " << *requirer << " to black list"
                               << " because its dependency '" << *requirement
                               << "' resolved only by black-listed package " << *black << ".";
                // Queued packages go through the same loop, so the effect spreads: if b is black,
                // a needs b and c needs a, then a is queued and, in its turn, c. It ends because
                // requirers already black are skipped.
                newBlacks[requirer] = std::make_shared<ReasonUnresolved>(requirement);
            }
        }
    }
    Log(Log::INFO) << "appendBlackPackage: throw unhappy exception";
    dumpList(Log::DEBUG, *necessaryList_);
    throw unhappy();
}

// Collects into newBlacks the packages with the same name, version and architecture, the given one
// included, each with a reason rewritten for itself. blackList_ is not changed here; the caller
// moves the entries over one by one.
void PkgManagerImpl::blackSamePackages(blacks_t& newBlacks, const Package* package,
                                       const Reason::ptr& reason) {
    FunctionTrace trace([&] { return "blackSamePackages for " + package->toString(); });
    Log(Log::DEBUG) << "DEBUG: blackSamePackages " << *package << " because \"" << *reason << "\"";
    const Repository::range_t found = repository_.findByName(package->getName());
    std::vector<const Package*> twins(found.begin(), found.end());
    // A package that no name index lists yet (a remover made on this run)
    // is its own only twin.
    if (std::find(twins.begin(), twins.end(), package) == twins.end()) twins.push_back(package);
    for (const Package* twin : twins) {
        if (!sameVersion(twin, package) || !sameArch(twin, package)) continue;
        if (newBlacks.count(twin)) {
            Log(Log::DEBUG) << "it is already in newBlacks list, skipping.";
        } else if (isBlack(twin)) {
            Log(Log::DEBUG) << "it is already in blackList, skipping.";
        } else if (auto unresolved = std::dynamic_pointer_cast<ReasonUnresolved>(reason)) {
            Log(Log::DEBUG) << "Debug: PkgManagerImpl::blackSamePackages: find "
                            << *unresolved->dependency << " in " << *twin;
            Dependency::ptr same;
            // A twin shares an unresolved dependency only if it has an equal requirement of its
            // own; one built without it stays usable. The reason stored is the twin's own
            // dependency, so its owner is right for later messages.
            for (const Dependency::ptr& requirement : twin->getRequires()) {
                if (requirement->isEqual(unresolved->dependency)) {
                    same = requirement;
                    break;
                }
            }
            if (same) {
                newBlacks[twin] = std::make_shared<ReasonUnresolved>(same);
            } else {
                Log(Log::DEBUG) << "Debug: package " << *twin << " not black listed!";
            }
        } else if (auto clash = std::dynamic_pointer_cast<ReasonClash>(reason)) {
            // The reason is turned so that the black-listed side comes first and its opponent
            // second, whichever way round the caller built it. For a clash of a and b,
            // black-listing b stores (b, a). addBlackPackage relies on this order when it looks at
            // newPackage.
            newBlacks[twin] = std::make_shared<ReasonClash>(
                twin, clash->package == package ? clash->newPackage : clash->package);
        } else {
            Log(Log::INFO) << "DEBUG: reason is undefined type";
        }
    }
}

// Records one package as black and, if it was requested, decides whether the resolution can go on.
// It can when the clash was with a newer version of the same package that is to be installed;
// otherwise the request cannot be met, and the dependency error is thrown.
void PkgManagerImpl::addBlackPackage(const Package* package, const Reason::ptr& reason) {
    FunctionTrace trace([&] { return "addBlackPackage " + package->toString(); });
    if (isBlack(package)) {
        Log(Log::DEBUG) << "already in blacklisted, skip";
        return;
    }
    blackList_[package] = reason;
    Log(Log::DEBUG) << "addBlackPackage: " << fileNameOf(package) << " ("
                    << static_cast<const void*>(package) << ")";
    if (!isRequested(package)) return;
    Log(Log::WARNING) << "The requested package \"" << package->getName()
                      << "\" could not be installed: " << *reason;
    // An unresolved dependency gives null here and goes straight to the failure. For a request
    // foo-1, a clash with an installable foo-2 returns below, while one with an already installed
    // foo-2, or with another package, fails.
    if (auto clash = std::dynamic_pointer_cast<ReasonClash>(reason)) {
        if (clash->newPackage == package)
            THROW_INTERNAL_ERROR("common/resolver/PkgManagerProcedure");
        // Only a version the plan installs carries such a request out; the
        // installed one staying would leave the requested version out.
        if (clash->newPackage->getName() == package->getName() &&
            clash->newPackage->getType() != Package::SYSTEM &&
            clash->newPackage->getVersion().compare(package->getVersion()) > 0) {
            Log(Log::WARNING) << "Allow to replace build package" << *package
                              << "\n  with newer package " << *clash->newPackage;
            return;
        }
    }
    // Logged before the throw, while the lists and reasons of this pass are still in place.
    explainRequest(package);
    error e =
        error::dependencies(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED);
    e << format_message("err_deps_resolve_build", package->toString());
    throw e;
}

void PkgManagerImpl::explainRequest(const Package* package) {
    Log(Log::INFO) << "    ---- start dependency problems explanation -----";
    // The explanation only adds words to the failure below; whatever goes
    // wrong while it is written must not take the failure's place.
    try {
        std::set<const Package*> explained;
        explainProblem(package, explained);
    } catch (const std::exception& e) {
        Log(Log::WARNING) << "The dependency problem could not be explained: " << e.what();
    } catch (const error& e) {
        Log(Log::WARNING) << "The dependency problem could not be explained: " << e.message();
    }
    Log(Log::INFO) << "    ---- end dependency problems explanation -----";
}
