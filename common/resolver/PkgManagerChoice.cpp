// The choice among the providers of a dependency: the tournament of
// selectBestResolvers, the comparisons of two candidates (same name:
// cmpPriority; different names: smartGravity by level) and the trial
// resolutions that compare two alternatives on copies of the repository.
#include <cstring>

#include "common/base/error.h"
#include "common/packages/DependencyLogical.h"
#include "common/packages/Version.h"
#include "common/repository/Source.h"
#include "common/resolver/FunctionTrace.h"
#include "common/resolver/PkgManagerImpl.h"

namespace {

/// Log::indent raised for the life of a trial.
class IndentGuard {
  public:
    IndentGuard() { ++Log::indent; }
    ~IndentGuard() { --Log::indent; }
    IndentGuard(const IndentGuard&) = delete;
    IndentGuard& operator=(const IndentGuard&) = delete;
};

bool isDownloadable(const Package* package) {
    return package->getSource() && package->getSource()->isDownloadable();
}

int sign(int value) { return (value > 0) - (value < 0); }

void logDecision(int result, const char* label) {
    Log(Log::DEBUG) << "      " << (result > 0 ? "select" : "reject")
                    << " currBest by cmpPriority (" << label << ")";
}

/// The first versioned logical provide of package that dependency matches.
const DependencyLogical* satisfyingProvide(const Dependency& dependency, const Package* package) {
    // Provides without a version are passed over, so null can also mean that the package matches
    // only by an unversioned one.
    for (const Dependency::ptr& provide : package->getProvides()) {
        auto logical = dynamic_cast<const DependencyLogical*>(provide.get());
        if (logical && logical->hasVersion() && dependency.matches(provide)) return logical;
    }
    return nullptr;
}

/// Whether two trials choose for the same dependency (by name, relation
/// and version: the solution modes make theirs anew each time), or both
/// between conflicting packages (null).
bool sameChoice(const Dependency::ptr& a, const Dependency::ptr& b) {
    if (a == nullptr || b == nullptr) return a == b;
    return a == b || a->isEqual(b);
}

}  // namespace

// Plays each candidate that is not black-listed against the others and appends those that none of
// them rejects. True means settled: already resolved, winners appended, or nothing picked for an
// artificial requirement. False means that this level can't decide. force skips only the
// already-resolved test; the dependency is still recorded once there are winners.
bool PkgManagerImpl::selectBestResolvers(const Dependency::ptr& dependency, int atLevel,
                                         bool force) {
    FunctionTrace trace(
        [&] { return "selectBestResolvers: resolve '" + dependency->toString() + "'"; });
    if (!force && resolvedDependencies.count(dependency)) {
        Log(Log::DEBUG) << "selectBestResolvers: resolve '" << *dependency
                        << "': is already resolved, skipped.";
        return true;
    }
    // The owner is read without a check, also when debug lines are off, so a dependency that gets
    // this far must have one.
    const Package* owner = dependency->owner;
    Log(Log::DEBUG) << "selectBestResolvers: resolve '" << *dependency << "' from "
                    << fileNameOf(owner) << " ~" << char(owner->getType()) << " on level "
                    << atLevel << ":";
    const Repository::provides_range_t resolved = repository_.getResolved(*dependency);
    // Copied to a vector so that i and k number the same candidates in both loops; the tie-break
    // by index rests on that.
    const std::vector<Dependency::ptr> candidates(resolved.begin(), resolved.end());
    std::vector<const Package*> winners;
    bool usable = false;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Package* best = candidates[i]->owner;
        if (isBlack(best)) {
            Log(Log::DEBUG) << " skip.";
            continue;
        }
        usable = true;
        Log(Log::DEBUG) << "  currBest: " << *best << " ~" << char(best->getType())
                        << " (provides '" << *candidates[i] << "')";
        bool tie = false;
        bool rejected = false;
        // Ends at the first rejection, since one lost comparison is enough. A tie doesn't end it,
        // because a later candidate may still reject best and make the tie irrelevant.
        for (std::size_t k = 0; k < candidates.size() && !rejected; ++k) {
            const Package* test = candidates[k]->owner;
            if (test == best) continue;
            if (isBlack(test)) {
                Log(Log::DEBUG) << " skip.";
                continue;
            }
            Log(Log::DEBUG) << "    currTest: " << *test << " ~" << char(test->getType())
                            << " (provides '" << *candidates[k] << "')";
            if (test->getName() == best->getName()) {
                // Same-name candidates are ranked alike on every level. On a draw the smaller
                // index wins: with equal packages at 0 and 2, best 0 against test 2 fails i >= k
                // and is kept, while best 2 against test 0 passes it and is rejected.
                const int r = cmpPriority(best, test);
                if (r < 0) {
                    rejected = true;
                } else if (r == 0 && i >= k) {
                    Log(Log::DEBUG) << "      reject currBest by index.";
                    rejected = true;
                } else if (r == 0) {
                    Log(Log::DEBUG) << "      select currBest by index.";
                }
                continue;
            }
            const int r = smartGravity(dependency, best, test, atLevel);
            // Only exactly 1 counts as a win and 0 as a draw; every other value rejects best, so
            // the gravity functions must keep to 1, 0 and -1.
            if (r == 1) {
                Log(Log::DEBUG) << "      select currBest by smartGravity().";
            } else if (r == 0) {
                Log(Log::DEBUG) << "      packages are equal on this level";
                tie = true;
            } else {
                Log(Log::DEBUG) << "      reject currBest by smartGravity().";
                rejected = true;
            }
        }
        if (rejected) continue;
        // best lost to nobody but drew with at least one package of another name. This function
        // has appended and recorded nothing yet, so the dependency can be tried again on another
        // level.
        if (tie) {
            Log(Log::DEBUG) << "selectBestResolvers: can't resolve '" << *dependency
                            << "' on this level (" << atLevel << ")";
            return false;
        }
        Log(Log::DEBUG) << "  package " << *best << " is scheduled for addition to necessaryList";
        winners.push_back(best);
    }
    if (winners.empty()) {
        if (isArtificialRequire(dependency->toString())) return true;
        // Some candidate was usable but each was rejected, for instance two providers whose trials
        // both fail on level 4: each loses in its own turn as best.
        if (usable) return false;
        blackListMasterAndThrowUnhappy(dependency);
    }
    // Recorded before the winners are appended, so the entry stays when an append throws; the
    // caller has to empty the set before it starts again.
    resolvedDependencies.insert(dependency);
    for (const Package* winner : winners) {
        try {
            appendNecessaryPackage(winner);
        } catch (const error&) {
            Log(Log::WARNING) << "Could not add package " << *winner
                              << "to the list of required packages.";
            throw;
        }
    }
    return true;
}

// Ranks two packages of one name: 1 keeps best, -1 prefers test, 0 leaves it to the index. A
// requested package beats one that is not; then the version decides if both are requested or one
// is a BUILD; then come the rules in the order the settings give, and last a downloadable source.
// Installed 1.0 against a BUILD 2.0 is -1 by version, although cmpTypePriority would prefer the
// installed one.
int PkgManagerImpl::cmpPriority(const Package* best, const Package* test) const {
    auto version = [&] { return sign(best->getVersion().compare(test->getVersion())); };
    const bool bestRequested = isRequested(best);
    const bool testRequested = isRequested(test);
    if (bestRequested != testRequested) {
        Log(Log::DEBUG) << "      " << (bestRequested ? "select" : "reject")
                        << " currBest by cmpPriority (requested)";
        return bestRequested ? 1 : -1;
    }
    const bool build = best->getType() == Package::BUILD || test->getType() == Package::BUILD;
    if (bestRequested || build) {
        if (int r = version()) {
            logDecision(r, "requested version");
            return r;
        }
    }
    struct Rule {
        const char* label;
        int result;
    };
    // All three are worked out before the loop picks one, so the errors of cmpTypePriority and of
    // an empty os_arch can come up even when an earlier rule would decide.
    const int type = cmpTypePriority(best, test);
    const int ver = version();
    const int arch = cmpArchPriority(best, test);
    const Rule typeFirst[] = {
        {"dir priority (1)", type}, {"version (2)", ver}, {"arch priority (3)", arch}};
    const Rule versionFirst[] = {
        {"version (1)", ver}, {"arch priority (2)", arch}, {"dir priority (3)", type}};
    // The first non-zero rule decides. Installed 1.0 against an UPSTREAM 2.0 gives type 1 and
    // version -1: by default the installed one stays, with versionFirst the newer one wins.
    for (const Rule& rule : settings_.versionFirst ? versionFirst : typeFirst) {
        if (rule.result) {
            logDecision(rule.result, rule.label);
            return rule.result;
        }
    }
    const bool bestDownloadable = isDownloadable(best);
    const bool testDownloadable = isDownloadable(test);
    if (bestDownloadable && !testDownloadable) {
        Log(Log::DEBUG) << "      select currBest by cmpPriority (source downloadable)";
        return 1;
    }
    if (testDownloadable && !bestDownloadable) {
        Log(Log::DEBUG) << "      select currTest by cmpPriority (source downloadable)";
        return -1;
    }
    return 0;
}

// DUMMY and REMOVED packages have no rank, and meeting one here is an internal error. Otherwise
// the earlier letter in the list wins: best 'u' against test 'b' passes 's', then finds 'b' on the
// test side and returns -1.
int PkgManagerImpl::cmpTypePriority(const Package* best, const Package* test) const {
    if (best->getType() == Package::DUMMY) THROW_INTERNAL_ERROR("common/resolver/PkgManagerChoice");
    if (test->getType() == Package::DUMMY) THROW_INTERNAL_ERROR("common/resolver/PkgManagerChoice");
    if (best->getType() == Package::REMOVED)
        THROW_INTERNAL_ERROR("common/resolver/PkgManagerChoice");
    if (test->getType() == Package::REMOVED)
        THROW_INTERNAL_ERROR("common/resolver/PkgManagerChoice");
    if (best->getType() == test->getType()) return 0;
    // Installed first, then the product's own builds, then what the system's
    // package manager offers, then third-party packages; 'r' is a rank no
    // package carries.
    for (char letter : {'s', 'b', 'r', 'u', 't'}) {
        if (best->getType() == letter) return 1;
        if (test->getType() == letter) return -1;
    }
    return 0;
}

int PkgManagerImpl::cmpArchPriority(const Package* best, const Package* test) const {
    const std::string b = best->getArch();
    const std::string t = test->getArch();
    if (b == t) return 0;
    // Asked for only once the architectures differ: an empty os_arch is an error here, but
    // packages of one architecture compare without it.
    const std::string system = osArchitecture();
    if (b == system) return 1;
    if (t == system) return -1;
    if (system == "powerpc") return 0;
    // Neither is the system's own architecture here. Two names that start with 'i' are ranked as
    // text: i386 against i686 gives -1, so the higher one is preferred.
    if (!b.empty() && !t.empty() && b[0] == 'i' && t[0] == 'i') return sign(b.compare(t));
    return 0;
}

// Ranks two providers of different names. The necessary list is asked first, whatever the level.
// After that, levels 1 to 5 each apply only their own rule and repeat nothing from the levels
// below, so a caller that wants them all has to go through them in turn.
int PkgManagerImpl::smartGravity(const Dependency::ptr& dependency, const Package* best,
                                 const Package* test, int atLevel) {
    const bool bestListed = nameInNecessaryList(best->getName());
    const bool testListed = nameInNecessaryList(test->getName());
    if (bestListed && !testListed) {
        Log(Log::DEBUG) << "      select currBest: it is already in necessaryList.";
        return 1;
    }
    if (testListed && !bestListed) {
        Log(Log::DEBUG) << "      reject currBest: currTest is already in necessaryList.";
        return -1;
    }
    switch (atLevel) {
        case 1:
            return 0;
        case 2:
            return levelTwoGravity(best, test);
        case 3: {
            const bool bestPreferred = isPreferred(best->getName());
            const bool testPreferred = isPreferred(test->getName());
            if (bestPreferred && !testPreferred) {
                Log(Log::DEBUG) << "      select currBest: it is a preferred package.";
                return 1;
            }
            if (testPreferred && !bestPreferred) {
                Log(Log::DEBUG) << "      reject currBest: currTest is a preferred package.";
                return -1;
            }
            return 0;
        }
        case 4:
            return cmpByTrialResolution(dependency, best, test);
        case 5:
            return levelFiveGravity(dependency, best, test);
        default:
            return lastResortGravity(dependency, best, test);
    }
}

int PkgManagerImpl::levelTwoGravity(const Package* best, const Package* test) {
    const bool bestInstalled = repository_.findInstalled(best->getName()) != nullptr;
    const bool testInstalled = repository_.findInstalled(test->getName()) != nullptr;
    const bool bestRemoved = bestInstalled && isRemovedByRemover(best);
    const bool testRemoved = testInstalled && isRemovedByRemover(test);
    struct Rule {
        bool holds;
        int result;
        const char* text;
    };
    // The order counts. If best is installed but due for removal and test is not installed, the
    // first rule fails on bestRemoved, the next two don't hold, and the last gives -1: being
    // installed is no advantage for a package on its way out.
    const Rule installedRules[] = {
        {bestInstalled && !testInstalled && !bestRemoved, 1,
         "      select currBest: it has some version already installed."},
        {testInstalled && !bestInstalled && !testRemoved, -1,
         "      reject currBest: currTest has some version already installed."},
        {testRemoved, 1, "      select currBest: currTest is obsoleted and installed."},
        {bestRemoved, -1, "      reject currBest: currBest is obsoleted and installed."},
    };
    for (const Rule& rule : installedRules) {
        if (rule.holds) {
            Log(Log::DEBUG) << rule.text;
            return rule.result;
        }
    }
    const bool bestConflicts = conflictsWithSystemOrNecessary(best);
    const bool testConflicts = conflictsWithSystemOrNecessary(test);
    if (testConflicts && !bestConflicts) {
        Log(Log::DEBUG) << "      select currBest: currTest conflicts with system or necessary "
                           "package.";
        return 1;
    }
    if (bestConflicts && !testConflicts) {
        Log(Log::DEBUG) << "      reject currBest: currBest conflicts with system or necessary "
                           "package.";
        return -1;
    }
    const int bestMissing = countUnsatisfiedRequires(best);
    const int testMissing = countUnsatisfiedRequires(test);
    // Only none against some decides: 0 against 3 missing selects best, 2 against 5 is a draw.
    if (bestMissing == 0 && testMissing > 0) {
        Log(Log::DEBUG) << "      select currBest: we can install it without any packages.";
        return 1;
    }
    if (testMissing == 0 && bestMissing > 0) {
        Log(Log::DEBUG) << "      reject currBest: we can install currTest without any packages.";
        return -1;
    }
    return 0;
}

// For a logical dependency, compares the provides that meet it: a versioned one beats none, and
// the higher of two versions wins. If that draws, or the dependency isn't logical, fewer
// requirements win: 4 for best against 7 for test gives 1. The counts cover direct requirements,
// whether already met or not.
int PkgManagerImpl::levelFiveGravity(const Dependency::ptr& dependency, const Package* best,
                                     const Package* test) const {
    if (dynamic_cast<const DependencyLogical*>(dependency.get())) {
        const DependencyLogical* bestProvide = satisfyingProvide(*dependency, best);
        const DependencyLogical* testProvide = satisfyingProvide(*dependency, test);
        int r = 0;
        if (bestProvide && testProvide) {
            r = sign(bestProvide->compareVersionWith(*testProvide));
        } else if (bestProvide || testProvide) {
            r = bestProvide ? 1 : -1;
        }
        if (r > 0) {
            Log(Log::DEBUG) << "      select currBest: satisfying logical provide has higher "
                               "version.";
            return 1;
        }
        if (r < 0) {
            Log(Log::DEBUG) << "      reject currBest: satisfying logical provide of currTest "
                               "has higher version.";
            return -1;
        }
    }
    const std::size_t bestCount = best->getRequires().size();
    const std::size_t testCount = test->getRequires().size();
    if (bestCount > testCount) {
        Log(Log::DEBUG) << "      reject currBest: currTest has less dependencies.";
        return -1;
    }
    if (testCount > bestCount) {
        Log(Log::DEBUG) << "      select currBest: currTest has more dependencies.";
        return 1;
    }
    return 0;
}

int PkgManagerImpl::lastResortGravity(const Dependency::ptr& dependency, const Package* best,
                                      const Package* test) const {
    if (const int r = levelFiveGravity(dependency, best, test)) return r;
    // Providers that no rule tells apart are equally good: the one earlier in
    // the fixed order of packages is taken, the same in every run.
    const bool bestFirst = order_.less(best, test);
    Log(Log::DEBUG) << "      " << (bestFirst ? "select" : "reject")
                    << " currBest: equal providers, taken in the fixed order.";
    return bestFirst ? 1 : -1;
}

bool PkgManagerImpl::nameInNecessaryList(const char* name) const {
    for (const Package* entry : *necessaryList_) {
        if (entry->getName() == name) return true;
    }
    return false;
}

bool PkgManagerImpl::inNecessaryList(const Package* package) const {
    for (const Package* entry : *necessaryList_) {
        if (entry == package) return true;
    }
    return false;
}

bool PkgManagerImpl::isRemovedByRemover(const Package* package) const {
    for (const Package* entry : *necessaryList_) {
        // Only a DUMMY that obsoletes something is a remover. The test for an empty list must come
        // first, since the next line reads front().
        if (entry->getType() != Package::DUMMY || entry->getObsoletes().empty()) continue;
        if (entry->getObsoletes().front()->getName() == package->getName()) return true;
    }
    return false;
}

// Conflicts are asked in both directions, so the answer doesn't depend on which of the two
// declares them. Necessary and installed packages count; those that are merely available don't.
bool PkgManagerImpl::conflictsWithSystemOrNecessary(const Package* package) {
    for (const Package* entry : *necessaryList_) {
        if (repository_.isConflicting(package, entry) || repository_.isConflicting(entry, package))
            return true;
    }
    const Repository::packages_t packages = repository_.pkgList();
    for (const Package* installed : packages) {
        if (installed->getType() != Package::SYSTEM) continue;
        if (repository_.isConflicting(package, installed) ||
            repository_.isConflicting(installed, package))
            return true;
    }
    return false;
}

// Looks one step deep: a requirement is met if one of its providers is installed or already in the
// necessary list. A provider that is merely available leaves it missing, and the provider's own
// requirements are not followed.
int PkgManagerImpl::countUnsatisfiedRequires(const Package* package) {
    int missing = 0;
    for (const Dependency::ptr& requirement : package->getRequires()) {
        bool met = false;
        for (const Dependency::ptr& provider : repository_.getResolved(*requirement)) {
            const Package* owner = provider->owner;
            if (owner->getType() == Package::SYSTEM || inNecessaryList(owner)) {
                met = true;
                break;
            }
        }
        if (!met) ++missing;
    }
    return missing;
}

// Counts what a finished list would change. A DUMMY counts only as a remover, and a BUILD or
// UPSTREAM only if no version of that name is installed, so updates don't show. An update, a new
// UPSTREAM, a new BUILD and one remover give removals 1, installs 2, newUpstream 1.
PkgManagerImpl::summary_t PkgManagerImpl::getSummary(const cpkgs_t& list) {
    summary_t summary;
    for (const Package* entry : list) {
        const Package::type_t type = entry->getType();
        if (type == Package::SYSTEM) continue;
        if (type == Package::DUMMY) {
            if (!entry->getObsoletes().empty()) ++summary.removals;
            continue;
        }
        if (type != Package::BUILD && type != Package::UPSTREAM) continue;
        if (repository_.findInstalled(entry->getName())) continue;
        ++summary.installs;
        if (type == Package::UPSTREAM) ++summary.newUpstream;
    }
    return summary;
}

// Limits trials, as each one resolves afresh and may want trials of its own. On false the caller
// decides without them: cmpByTrialResolution reports a draw, and selectBlackPackage falls back to
// the fixed order.
bool PkgManagerImpl::mayRunTrials(const Dependency::ptr& dependency, const Package* first,
                                  const Package* second) const {
    // Two, because a comparison takes one trial for each side.
    if (*trialBudget_ < 2) {
        Log(Log::DEBUG) << "      no trial: the resolution ran " << kMaxTrials << " already.";
        return false;
    }
    if (trialScope_ != nullptr && trialScope_->depth >= kMaxTrialDepth) {
        Log(Log::DEBUG) << "      no trial: trials are nested " << trialScope_->depth
                        << " deep already.";
        return false;
    }
    // Goes outward through the enclosing trials. If one of them already tries either package for
    // the same choice, a new trial would ask the very question it is part of.
    for (const TrialScope* scope = trialScope_; scope != nullptr; scope = scope->outer) {
        if (scope->package != first && scope->package != second) continue;
        if (!sameChoice(scope->dependency, dependency)) continue;
        Log(Log::DEBUG) << "      no trial: a trial around this one tries " << *scope->package
                        << " already.";
        return false;
    }
    return true;
}

// Resolves a what-if case on copies and tells whether it has a solution. Either candidate joins
// the start list, or black is ruled out along with what is black-listed already. *summary is
// written only on success, so callers must not read it after false; failure may be null.
bool PkgManagerImpl::runTrial(const cpkgs_t& start, const Package* candidate, const Package* black,
                              const Reason::ptr& reason, TrialMode mode,
                              const Dependency::ptr& dependency, summary_t* summary,
                              std::string* failure) {
    // The list has to be complete before the trial is made, because its content at that moment
    // becomes the trial's start list.
    cpkgs_t list = start;
    if (candidate) list.push_back(candidate);
    // The copy shares the packages and only reads them; its package list,
    // indexes, resolved requires and removers are its own.
    Repository copy(repository_);
    PkgManagerImpl trial(copy, &list, settings_);
    trial.os_arch = os_arch;
    // Lives in this call's frame, which lasts as long as the trial runs. Depth is 1 for an
    // outermost trial.
    const TrialScope scope{trialScope_, dependency, candidate ? candidate : black,
                           trialScope_ ? trialScope_->depth + 1 : 1};
    trial.trialScope_ = &scope;
    trial.checkedStart_ = start.size();
    // One counter for the whole nest: trials inside this one draw on the same budget. It is
    // charged before the run, so a failed trial costs as much as a successful one.
    trial.trialBudget_ = trialBudget_;
    --*trialBudget_;
    for (const auto& entry : blackList_) trial.blackList_.emplace(entry.first, entry.second);
    IndentGuard indent;
    try {
        if (black) trial.addBlackPackage(black, reason);
        trial.findNecessaryPackages(mode == TrialMode::PREDICTED);
    } catch (const error& e) {
        // Only this class says that the case has no solution. Other errors are passed on, as they
        // are no verdict on the candidate.
        if (e.e_class != error::DEPENDENCIES) throw;
        if (failure) *failure = e.message();
        return false;
    }
    *summary = trial.getSummary(list);
    return true;
}

// Tries the necessary list as it stands now, once with each provider. A failed trial loses; then
// fewer removals win, then fewer newly installed UPSTREAM packages. So 1 removal with 5 new
// packages beats 2 removals with none.
int PkgManagerImpl::cmpByTrialResolution(const Dependency::ptr& dependency, const Package* best,
                                         const Package* test) {
    if (!mayRunTrials(dependency, best, test)) return 0;
    summary_t first, second;
    if (!runTrial(*necessaryList_, best, nullptr, nullptr, TrialMode::PREDICTED, dependency, &first,
                  nullptr)) {
        Log(Log::DEBUG) << "      reject currBest by resolving of branch error.";
        return -1;
    }
    if (!runTrial(*necessaryList_, test, nullptr, nullptr, TrialMode::PREDICTED, dependency,
                  &second, nullptr)) {
        Log(Log::DEBUG) << "      select currBest by resolving of currTest branch error.";
        return 1;
    }
    if (first.removals != second.removals) {
        const bool fewer = first.removals < second.removals;
        Log(Log::DEBUG) << (fewer ? "      select currBest: less packages to remove."
                                  : "      reject currBest: more packages to remove.");
        return fewer ? 1 : -1;
    }
    if (first.newUpstream != second.newUpstream) {
        const bool fewer = first.newUpstream < second.newUpstream;
        Log(Log::DEBUG) << (fewer ? "      select currBest: less packages to install."
                                  : "      reject currBest: more packages to install.");
        return fewer ? 1 : -1;
    }
    return 0;
}

// Names the package to black-list, not the one to keep. A requested package is kept against one
// that isn't; otherwise the whole resolution is tried twice from the start list, each time without
// one of the two. BOTH means that no choice helps: both are requested, or neither trial finds a
// solution.
PkgManagerImpl::BlackChoice PkgManagerImpl::selectBlackPackage(const Package* first,
                                                               const Package* second,
                                                               const Reason::ptr& reason) {
    const bool firstRequested = isRequested(first);
    const bool secondRequested = isRequested(second);
    if (firstRequested && secondRequested) {
        Log(Log::WARNING) << "selectBlackPackage: both packages is requested to be installed";
        return BlackChoice::BOTH;
    }
    if (firstRequested || secondRequested) {
        Log(Log::DEBUG) << "  selectBlackPackage: package " << *(firstRequested ? first : second)
                        << " is requested to install";
        return firstRequested ? BlackChoice::SECOND : BlackChoice::FIRST;
    }
    if (!mayRunTrials(nullptr, first, second)) return byOrder(first, second);
    Log(Log::DEBUG) << "selectBlackPackage: " << *first << " or " << *second
                    << ": select with pre-resolving";
    summary_t keepFirst, keepSecond;
    std::string failure;
    // okA and keepFirst describe the case in which first stays and second is black-listed; okB and
    // keepSecond describe the reverse.
    const bool okA = runTrial(startList_, nullptr, second, reason, TrialMode::PLAIN, nullptr,
                              &keepFirst, &failure);
    if (!okA) Log(Log::DEBUG) << "Resolving fake1 ends with error: " << failure;
    const bool okB = runTrial(startList_, nullptr, first, reason, TrialMode::PLAIN, nullptr,
                              &keepSecond, &failure);
    if (!okB) Log(Log::DEBUG) << "Resolving fake2 ends with error: " << failure;
    if (!okA && !okB) {
        Log(Log::INFO) << "selectBlackPackage: both branch of resolving ends with error";
        return BlackChoice::BOTH;
    }
    if (!okA || !okB) {
        Log(Log::DEBUG) << "  selectBlackPackage: resolving with " << *(okB ? first : second)
                        << " ends with error.";
        // Exactly one trial worked, and the package ruled out in it is the one to go: okA alone
        // means that leaving out second gives a solution.
        return okA ? BlackChoice::SECOND : BlackChoice::FIRST;
    }
    if (keepFirst.removals != keepSecond.removals) {
        const bool firstFewer = keepFirst.removals < keepSecond.removals;
        Log(Log::DEBUG) << "  selectBlackPackage: with " << *(firstFewer ? first : second)
                        << " less packages to remove.";
        return firstFewer ? BlackChoice::SECOND : BlackChoice::FIRST;
    }
    // With equal removals, the case with fewer installs is kept: 6 when first stays against 4 when
    // second stays black-lists first.
    if (keepFirst.installs != keepSecond.installs) {
        const bool firstMore = keepFirst.installs > keepSecond.installs;
        Log(Log::DEBUG) << "  selectBlackPackage: with " << *(firstMore ? first : second)
                        << " great packages to install.";
        return firstMore ? BlackChoice::FIRST : BlackChoice::SECOND;
    }
    return byOrder(first, second);
}

// The direction is the reverse of lastResortGravity, which takes the earlier package; here the
// earlier one is dropped. With alpha as first and beta as second, less(beta, alpha) is false, so
// the answer is FIRST and alpha goes.
PkgManagerImpl::BlackChoice PkgManagerImpl::byOrder(const Package* first,
                                                    const Package* second) const {
    Log(Log::DEBUG) << "  selectBlackPackage: compare by index.";
    // A fixed order of packages instead of where they lie in memory: the
    // earlier one in that order is black-listed, the same in every run.
    return order_.less(second, first) ? BlackChoice::SECOND : BlackChoice::FIRST;
}
