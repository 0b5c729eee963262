#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/packages/Dependency.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "common/resolver/PackageOrder.h"
#include "common/resolver/PkgManager.h"
#include "common/resolver/Reason.h"

/// The resolver's workings behind PkgManager: the necessary list, the black
/// list, the provider choice with its scores, the indirect checks, the
/// trials and the explanations. Only the resolver's own units and its tests
/// include this header; everyone else goes through PkgManager.
///
/// Packages that cannot be installed go on the black list with the reason,
/// and the resolution starts again without them (PkgManager::unhappy).
/// Trials that compare alternatives run a second resolver on a copy of the
/// repository: the packages and their dependencies are shared and only
/// read, so nothing a trial does reaches the real repository.
namespace pkg_manager_plan_check {
class PlannedSystem;
}

class PkgManagerImpl {
  public:
    using settings_t = PkgManager::settings_t;
    using unhappy = PkgManager::unhappy;

    /// The count a trial takes of its necessary list (non-SYSTEM entries).
    struct summary_t {
        int newUpstream = 0;  ///< UPSTREAM entries whose name is not installed
        int removals = 0;     ///< removers
        int installs = 0;     ///< BUILD and UPSTREAM entries whose name is not installed
    };

    /// As PkgManager's constructor.
    PkgManagerImpl(Repository& repository, cpkgs_t* necessaryList, settings_t settings);
    ~PkgManagerImpl();
    PkgManagerImpl(const PkgManagerImpl&) = delete;
    PkgManagerImpl& operator=(const PkgManagerImpl&) = delete;

    // ---- The operations PkgManager forwards (see there) -------------------
    void addRequestedPackages(const cpkgs_t& packages);
    static void addPreferredPackage(const std::string& name);
    void findRequiredFor(const Package* package);
    void findNecessaryPackages(bool predicted);

    // ---- State the caller sets or empties between calls --------------------
    std::string os_arch;
    int level = 1;
    PkgManager::DependencySet resolvedDependencies;
    cpkgs_t& necessaryList() { return *necessaryList_; }
    std::size_t blackListSize() const { return blackList_.size(); }

    // ---- Predicates ---------------------------------------------------------
    bool isRequested(const Package* package) const;
    enum class Quiet { NO, YES };
    bool isBlack(const Package* package, Quiet quiet = Quiet::NO) const;
    /// os_arch, with "i386" read as "i686"; error when os_arch is empty.
    std::string osArchitecture() const;
    static bool isArchCompatible(const std::string& a, const std::string& b);
    /// Whether two packages of one name are one package the system holds
    /// once, so that either version replaces the other: compatible
    /// architectures, or for Debian packages "all" and the system's own.
    bool isSamePackageSlot(const Package* a, const Package* b) const;
    /// The non-black package of package's name with the highest version
    /// above package's; null when none.
    const Package* findNewerNonBlackPackage(const Package* package);
    static void dumpList(Log::level_t level, const cpkgs_t& list);

    // ---- Provider choice ----------------------------------------------------
    bool selectBestResolvers(const Dependency::ptr& dependency, int level, bool force);
    int cmpPriority(const Package* best, const Package* test) const;
    int smartGravity(const Dependency::ptr& dependency, const Package* best, const Package* test,
                     int level);
    /// The level-4 rule for two providers of dependency. 0 (equal) without
    /// trials when this resolver is a trial nested kMaxTrialDepth deep, or
    /// when a trial it runs in already tries one of the two for the same
    /// dependency: trials inside trials would otherwise go on without end.
    int cmpByTrialResolution(const Dependency::ptr& dependency, const Package* best,
                             const Package* test);
    /// Which of two conflicting packages goes on the black list; BOTH when
    /// neither can be kept (both requested, or no trial resolves with either).
    enum class BlackChoice { FIRST, SECOND, BOTH };
    /// The choice for first and second. Without trials (by the fixed order
    /// of packages) where cmpByTrialResolution runs none.
    BlackChoice selectBlackPackage(const Package* first, const Package* second,
                                   const Reason::ptr& reason);
    summary_t getSummary(const cpkgs_t& list);

    // ---- Procedure ----------------------------------------------------------
    bool appendNecessaryPackage(const Package* package);
    void addToNecessaryList(const Package* package);
    void addDeferredDependency(const Dependency::ptr& dependency);
    void resolveDefferedDependencies();
    [[noreturn]] void blackListMasterAndThrowUnhappy(const Dependency::ptr& dependency);
    void appendBlackPackage(const Package* package, const Reason::ptr& reason);
    void addBlackPackage(const Package* package, const Reason::ptr& reason);
    /// Throws the dependency error "err_bad_deps" when the packages
    /// installed once the completed necessary list is carried out would
    /// not meet each other's requirements or would conflict (a step undid
    /// what an earlier one settled): the package manager would refuse it.
    void checkPlan();

    // ---- Indirect dependencies and solution modes --------------------------
    void findIndirectHardwired(const Package* n);
    void checkHardwired(const Package* n, const Package* old, const Package* requirer);
    void findIndirectObsoletes(const Package* n);
    void findIndirectConflicts(const Package* n);
    void findIndirectBackConflicts(const Package* n);
    void findOtherArchPackages(const Package* n);
    bool archModeSolution(const Dependency::ptr& dependency, const Package* n);
    bool upgradeModeSolution(const Package* newer);
    bool replaceModeSolution(const Dependency::ptr& dependency, const Package* old,
                             const Package* n);
    bool obsoleteModeSolution(const Package* removed);
    /// Marks an installed package for removal (a remover of its name), for
    /// reason; nothing when the plan replaces it by another version anyway.
    /// Without forceRemoveTree that fails with "err_deps_badpkg". A
    /// package that the plan needs (requested, or in the necessary list) is
    /// black-listed for reason instead, and the resolution starts again
    /// without it (unhappy), or fails when it was requested.
    void addToRemovableList(const Package* package, const Reason::ptr& reason);
    /// Whether the necessary list holds another version of the installed
    /// package (of a compatible architecture), which replaces it.
    bool replacedInPlan(const Package* installed) const;
    void createRemover(const std::string& name);

    // ---- Explanations -------------------------------------------------------
    void explainProblem(const Package* package, std::set<const Package*>& explained);
    void explainClash(const Package* first, const Package* second);

    /// The file name as Package::getFileName gives it, without storing it
    /// in the shared package.
    static std::string fileNameOf(const Package* package);

  private:
    static bool isPreferred(const char* name);
    typedef std::map<const Package*, Reason::ptr, PackageLess> blacks_t;
    enum class TrialMode { PREDICTED, PLAIN };

    /// What a trial tries: a candidate for a dependency (level 4), or the
    /// black-listing of one of two conflicting packages (dependency null).
    /// Each trial resolver knows the scope it runs in, and through it those
    /// of the trials around it, up to the real resolver (outer null).
    struct TrialScope {
        const TrialScope* outer;
        Dependency::ptr dependency;
        const Package* package;
        int depth;  ///< 1 for a trial of the real resolver
    };
    /// Trials run inside trials (a trial's deferred dependencies reach level
    /// 4, its conflicts are settled by trials of their own) at most this
    /// deep: each level runs two trials per choice, so the cost of a
    /// choice grows with the power of the depth.
    static constexpr int kMaxTrialDepth = 3;
    /// The trials one resolution runs at most, those inside trials
    /// included: each copies the repository's list and resolves again, so
    /// on a large repository their count, not the rules, sets the time.
    /// Past it the choices are made without trials.
    static constexpr int kMaxTrials = 2048;
    /// selectBlackPackage's last rule: the package earlier in the fixed
    /// order of packages is black-listed.
    BlackChoice byOrder(const Package* first, const Package* second) const;
    /// Whether trials may be run from here for that dependency (null: a
    /// conflict) and those packages; logs why not.
    bool mayRunTrials(const Dependency::ptr& dependency, const Package* first,
                      const Package* second) const;

    /// Runs one alternative on a copy of the repository; the result is the
    /// summary, or false when the trial ended in a dependency error (its
    /// message in *failure when asked).
    bool runTrial(const cpkgs_t& start, const Package* candidate, const Package* black,
                  const Reason::ptr& reason, TrialMode mode, const Dependency::ptr& dependency,
                  summary_t* summary, std::string* failure);
    void runPass(bool predicted, const Package** predictedPackage);
    /// Throws the dependency error "err_deps_resolve_build" when two
    /// packages of the start list conflict (either way) or are two versions
    /// of one package: no plan can hold both, and the passes only ever
    /// check packages they add.
    void refuseConflictingStart() const;
    void restoreAfterRestart(const Package* predictedPackage);
    /// Takes out of the completed necessary list the requested packages
    /// that were black-listed to let a newer version of their name replace
    /// them (addBlackPackage): a plan never holds two versions of a name.
    /// One that no newer version the plan installs replaces is left out:
    /// the dependency error "err_deps_resolve_build" names it.
    void dropReplacedRequests();
    /// The first broken relation of package among those after, as text;
    /// empty when none.
    std::string brokenRelationIn(const Package* package,
                                 const pkg_manager_plan_check::PlannedSystem& after);
    bool settle(const Dependency::ptr& dependency);
    int cmpTypePriority(const Package* best, const Package* test) const;
    int cmpArchPriority(const Package* best, const Package* test) const;
    int levelTwoGravity(const Package* best, const Package* test);
    int levelFiveGravity(const Dependency::ptr& dependency, const Package* best,
                         const Package* test) const;
    /// The level after 5 that only the deferred dependencies reach: level
    /// 5's rules, then the fixed order of packages, so two providers are
    /// never equal.
    int lastResortGravity(const Dependency::ptr& dependency, const Package* best,
                          const Package* test) const;
    bool nameInNecessaryList(const char* name) const;
    bool isRemovedByRemover(const Package* package) const;
    bool conflictsWithSystemOrNecessary(const Package* package);
    int countUnsatisfiedRequires(const Package* package);
    bool inNecessaryList(const Package* package) const;
    bool acceptableFor(const Dependency::ptr& requirement, const Package* n);
    bool dependsOnlyOn(const Package* newer, const Package* old);
    void blackSamePackages(blacks_t& newBlacks, const Package* package, const Reason::ptr& reason);
    void fixObsoletedRequire(const Package* n, const Package* old, Package* requirer,
                             const Dependency::ptr& d);
    void findConflictsCommon(const Package* n, const std::vector<Package*>& others, bool back);
    void explainRequest(const Package* package);
    std::string clashText(const Package* first, const Package* second);

    Repository& repository_;
    cpkgs_t* necessaryList_;
    settings_t settings_;
    cpkgs_t startList_;
    cpkgs_t requestedList_;
    std::vector<Dependency::ptr> deferredList_;
    PackageOrder order_;
    blacks_t blackList_;
    /// The trial this resolver runs, or null for the real resolver.
    const TrialScope* trialScope_ = nullptr;
    /// How many leading entries of the start list are known to hold no two
    /// packages that conflict or are two versions of one: a trial starts
    /// from its resolver's list, whose entries that resolver checked as it
    /// added them.
    std::size_t checkedStart_ = 0;
    /// The trials the resolution may still run: the real resolver's own
    /// count, which its trials share.
    int trialsLeft_ = kMaxTrials;
    int* trialBudget_ = &trialsLeft_;
};
