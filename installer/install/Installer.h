#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/progress/ProductsProgress.h"
#include "common/repository/Repository.h"
#include "common/system/CommandRunner.h"
#include "installer/install/CutJob.h"
#include "installer/install/InstallerSettings.h"
#include "installer/install/InstallerTree.h"
#include "installer/install/PackageTarget.h"

class SystemSpecificConfigurator;
class error;

/// Applies a resolved package list to the system, around the product's PREP
/// and POST actions.
///
/// Call order, once each: resolve(), checkPackageSet(), install(); then the
/// reports read getPackages(), and after a successful run and examination
/// the driver calls commitConfiguratorChanges().
///
/// install() runs: the download; (download-only runs end here) the repair
/// of what an interrupted run left half done (repairPackageDatabase()); the
/// package manager's fetch of the package files (fetchPackages()), which a
/// stop ends and whose failure leaves no flag, no record and no package
/// changed; the removal of extensions; the job record and the failure flag
/// file; the bootstrapper packages and PREP; the package step; POST (of every
/// component when the flag was already there); the flag removed; the new
/// extensions. A failure of the bootstrapper packages or PREP removes the
/// flag again (when it was not there before) unless the package manager
/// holds a package unfinished. A failed package step runs the
/// package-failure actions and rethrows the same error; it removes the flag
/// again when the error says that no package was changed
/// (error::PACKAGES_UNCHANGED) and the flag was not there before; a package
/// step that leaves a package of the product unfinished has failed
/// ("err_packages_unfinished"); a failed POST step leaves the flag file, so
/// that the next run repeats the POST actions of all components. From the
/// package step to the end no stop is honoured (Progress::StopsHeld): one
/// that came meanwhile takes effect at the caller's next interruption point.
///
/// What a real installation runs: createInstaller() gives every real system
/// an InstallDeb (apt) or an InstallYum (dnf or yum), and both replace
/// resolve() and installPackages(). The package list that reaches the system
/// is the component tree's (collectPackages(), from installer/plan/) plus what
/// the package manager itself plans in its simulation (apt-get --just-print,
/// the transaction script's --solve); the package manager applies it as one
/// transaction. The default installPackages() below (rpm, group by group,
/// each group chosen by the dependency resolver over a tiny repository in
/// prepareInstallStep()) and with it the engine's only call of PkgManager
/// run in tests, benchmarks and fuzz targets, never in a real installation:
/// a wrong package list in a real run comes from the tree's lists or from
/// the package manager's plan, not from the resolver.
///
/// The repository, the tree, the configurator and the runner are not owned
/// and outlive the installer. The installer owns the run's ProductsProgress.
class Installer {
  public:
    /// configurator may be null (the concrete installers require one).
    Installer(Repository* repository, InstallerTree* tree, SystemSpecificConfigurator* configurator,
              CommandRunner& runner, const InstallerSettings& settings);
    virtual ~Installer();
    Installer(const Installer&) = delete;
    Installer& operator=(const Installer&) = delete;

    /// Fills the bootstrapper packages and the package list; returns the list.
    virtual cpkgs_t& resolve() = 0;
    /// Refuses (error "err_downgrade") a list that would downgrade an
    /// installed package; only without an apt or yum configurator.
    virtual void checkPackageSet();
    /// The installation sequence (see the class comment).
    virtual void install();
    /// Installs one dependency-ordered group with rpm: "rpm -U" with the
    /// packages' files, or "rpm -e --allmatches" with the removed names for
    /// a group of removers, run through the runner as a package step that a
    /// stop never cuts. Under the package-cache-file setting the command is
    /// only logged. A group of removers and packages to install, which one
    /// rpm command cannot apply, and a failed rpm run throw (the failure
    /// also goes to the problem report): a group is never reported installed
    /// that was not.
    virtual void installGroup(cpkgs_t& group);
    /// Installs the bootstrapper packages, then runs the PREP actions.
    virtual void installPrep();
    /// Installs the bootstrapper packages (if any), then honours a stop of
    /// any kind, which leaves them installed and says so.
    void installBootstrapper();
    /// Installs a package list. This default installs it group by group in
    /// dependency order (prepareInstallStep() over a tiny repository of the
    /// package lists and the installed packages), each through installGroup()
    /// and then recorded in the repository; an error of a group leaves the
    /// earlier groups recorded. A stop takes effect between two groups.
    virtual void installPackages(cpkgs_t& list);
    /// Runs the POST actions (of every component with all_components).
    virtual void installPost(bool all_components);
    /// Fetches the package files of the list, unless a package cache file is set.
    virtual void downloadPackages();
    /// Has the package manager fetch the files that the package step (the
    /// bootstrapper's and the product's) will install, before anything
    /// changes: a stop ends the fetch at once and a failure changes no
    /// package. Nothing by default (the package step fetches them itself).
    virtual void fetchPackages();
    /// After a run that ended in its package step (its failure flag is still
    /// there, say after a kill -9, or the package manager's database holds
    /// a run it did not finish): finishes what the package manager left
    /// half done, before anything else is installed. Nothing by default.
    virtual void recoverInterruptedRun();
    /// The packages that the package manager's database holds unfinished
    /// now, each as "name version (state)" or "name versions (arch)"; none
    /// by default, and none when the database cannot tell (logged).
    virtual std::vector<std::string> unfinishedPackages();
    /// Whether the package manager's database holds a run it did not
    /// finish; by default, whether unfinishedPackages() names one.
    virtual bool interruptedRunFound();
    /// Every package record of the package manager's database now; false
    /// when there is no database to ask (the default). A database that
    /// cannot be read throws.
    virtual bool packagesNow(std::vector<DatabasePackage>& now);
    /// The installed product packages of names whose files the package
    /// manager misses (a removal cut after its files went), each as "name
    /// (why)"; none by default.
    virtual std::vector<std::string> packagesMissingFiles(const std::set<std::string>& names);
    /// The one check before a run may call its job done (and remove its
    /// flag and record): the package database shows every product package
    /// of the package list at its version and every removed one gone
    /// (PackageTarget), none of the product's packages unfinished or
    /// missing its files. Otherwise error::packages() naming what is off
    /// and the command that finishes the job (its record's); the flag and
    /// the record stay.
    void checkTarget();

    /// For a run that has nothing to change: when an earlier run ended after
    /// its package step began (the failure flag is there: killed, or a POST
    /// action failed), finishes what the package manager left half done
    /// (recoverInterruptedRun()), runs the POST actions of every installed
    /// component and removes the flag; stops wait meanwhile, as in install().
    /// False without the flag, after finishing what the package manager
    /// left half done all the same (repairPackageDatabase()). A failed POST
    /// action throws "err_post_actions_failed" and leaves the flag; a
    /// package of the product still unfinished after the repair throws
    /// error::packages() "err_packages_unfinished", before POST.
    bool completeInterruptedRun();

    /// The package list, valid after resolve().
    cpkgs_t& getPackages() { return packages_; }
    /// Asks the configurator to keep its repository changes.
    void commitConfiguratorChanges();
    /// create: makes the failure flag file and tells whether it was there
    /// before (a failure is logged and read as false); otherwise removes it,
    /// and the job record beside it, once checkTarget() has passed
    /// (CutJob::finish()).
    bool processInstallationFailureFlag(bool create);
    /// Records a finished group: what it obsoletes or upgrades becomes
    /// REMOVED, its packages SYSTEM.
    void updateSystemRepository(const cpkgs_t& group);
    /// Fills group with the next packages of installList to install: the
    /// first one not yet installed, with its companion of the same name and
    /// version (another architecture), when the resolver over tiny finds
    /// nothing else uninstalled that they need; otherwise the uninstalled
    /// packages they need, searched on from those. Needs a package of
    /// installList that is not installed yet. Throws "err_prep_group" (a
    /// dependency error) when the resolver restarts 100 times for one
    /// package, or the resolver's own error.
    void prepareInstallStep(cpkgs_t& group, const cpkgs_t& installList, Repository& tiny) const;

  protected:
    Repository* repository() const { return repository_; }
    InstallerTree* tree() const { return tree_; }
    SystemSpecificConfigurator* configurator() const { return configurator_; }
    CommandRunner& runner() const { return runner_; }
    const InstallerSettings& settings() const { return settings_; }
    const CutJob& cutJob() const { return *cutJob_; }
    ProductsProgress* productsProgress() const { return progress_.get(); }
    cpkgs_t& bootstrapperPackages() { return bootstrapperPackages_; }
    /// The start of a resolve: fills the bootstrapper packages and makes the
    /// package list of them and the packages of the selected components. A
    /// missing repository or a list already filled (a second resolve) is an
    /// internal error naming unit.
    cpkgs_t& collectPackages(const char* unit);
    /// Whether a package of that name comes from the product's build files
    /// (its own, third-party or extra packages).
    bool isProductPackage(const std::string& name) const;

  private:
    /// The packages that must come along with package (and its companion,
    /// may be null) by the resolver over tiny, restarting on unhappy.
    cpkgs_t requiredFor(const Package* package, const Package* companion,
                        const cpkgs_t& installList, Repository& tiny) const;
    /// The repository of the default package step: the installer's package
    /// list and list (without requirers), and the installed packages.
    void fillTinyRepository(Repository& tiny, const cpkgs_t& list) const;
    void markGroupProgress(const cpkgs_t& group);
    /// Marks REMOVED what the group's removers made in tiny erased.
    void recordRemovedInTiny(const cpkgs_t& group, Repository& tiny) const;
    /// installGroup() of a group of removers and packages to install.
    void refuseMixedGroup(const cpkgs_t& group);
    /// recoverInterruptedRun() when the flag is there or the package
    /// manager's database holds an interrupted run (interruptedRunFound()),
    /// holding stops meanwhile.
    void repairPackageDatabase();
    /// Throws error::packages() "err_packages_unfinished" naming the
    /// product's packages that the package manager holds unfinished: a run
    /// never ends well over them.
    void refuseUnfinishedProductPackages();
    /// Throws error::packages() "err_packages_off_target" naming what keeps
    /// the package database from the package list's target (checkTarget()).
    void refuseOffTarget();
    /// installPrep(); when it fails, the flag that this run made goes again
    /// unless the package manager holds a package unfinished, and the
    /// record of an earlier run's job is put back (CutJob::restoreEarlier()).
    void runPrep(bool earlier_failure);
    void runPackageStep();
    /// A package step that changed nothing after this run's bootstrapper
    /// step installed packages: its error names them in place of "no
    /// package was changed" (error::ONLY_BOOTSTRAPPER_CHANGED).
    void tellBootstrapperInstalled(error& failure) const;

    Repository* repository_;
    InstallerTree* tree_;
    SystemSpecificConfigurator* configurator_;
    CommandRunner& runner_;
    InstallerSettings settings_;
    /// The keeper of the flag and the job record: the run's own
    /// (settings_.cutJob), or one over settings_'s files. The installer's
    /// record bookkeeping is all its.
    std::shared_ptr<CutJob> cutJob_;
    cpkgs_t bootstrapperPackages_;
    /// "name version" of each package the bootstrapper step installed.
    std::string bootstrapped_;
    cpkgs_t packages_;
    std::unique_ptr<ProductsProgress> progress_;
};
