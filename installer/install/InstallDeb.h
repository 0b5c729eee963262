#pragma once

#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/repository/SourceSysDeb.h"
#include "installer/install/Installer.h"

class DebianAPTConfigurator;

/// The installer of Debian-family systems: apt-get resolves the list in
/// simulation ("--just-print") and installs it as one transaction.
///
/// resolve() adds to the product's packages what apt-get would install
/// besides them (UPSTREAM packages) and what it would remove (removers), so
/// the reports show them before anything changes; the simulation changes
/// nothing, so a stop ends it at once. installPackages() runs
/// "apt-get install" with the list's words, again while another package
/// manager holds dpkg's lock ("E: Could not get lock "), up to 30 more times
/// after a wait of settings().lockRetrySeconds each; a failed run names the
/// packages that dpkg has left unfinished. The install run is
/// cancel-unsafe (PackageStepCommand): a stop takes effect after apt-get;
/// so the package files come first, by fetchPackages(), which a stop ends.
/// Failures add their details (command, exit code, output) to the problem
/// report and pass on unchanged.
class InstallDeb : public Installer {
  public:
    /// The configurator must be a DebianAPTConfigurator ("err_deb_initobj")
    /// and apt-get must exist below its root ("err_no_apt").
    InstallDeb(Repository* repository, InstallerTree* tree,
               SystemSpecificConfigurator* configurator, CommandRunner& runner,
               const InstallerSettings& settings);

    cpkgs_t& resolve() override;
    void installPackages(cpkgs_t& list) override;
    void downloadPackages() override;
    /// Unless the list only removes packages, runs the install run's
    /// command line with "--download-only" (again while dpkg's lock is
    /// busy, as the install run does): apt-get fetches the package files
    /// into its cache, where the package step finds them. The run changes
    /// no package, so a stop ends it at once; a failed run throws the
    /// install run's error ("err_debinstall" with apt's words and the
    /// mirror that stopped answering) marked error::PACKAGES_UNCHANGED,
    /// after its details went to the problem report.
    void fetchPackages() override;
    /// Runs "dpkg --configure -a": apt-get refuses to work after an
    /// interrupted dpkg until it has run.
    void recoverInterruptedRun() override;
    /// What dpkg-query reports unfinished (SourceSysDeb::unfinishedPackages).
    std::vector<std::string> unfinishedPackages() override;
    /// Also when dpkg's journal holds updates not yet in its database.
    bool interruptedRunFound() override;
    /// dpkg's records now (SourceSysDeb::packageStates).
    bool packagesNow(std::vector<DatabasePackage>& now) override;

    /// The start of every apt-get command line, ending with a blank.
    std::string getBaseCommand() const;

    /// How many more runs a busy lock may cost.
    static constexpr int kLockRetries = 30;

  private:
    /// " install", or " install --reinstall" where apt-get must unpack a
    /// package of the list again that dpkg holds unfinished in that version.
    std::string installVerb(const cpkgs_t& list) const;
    /// A run of apt-get that ended well but left a package of the list that
    /// dpkg held unfinished before still unfinished has failed
    /// ("err_packages_unfinished").
    void failOnUnfinished(const cpkgs_t& list);
    void reportResolveFailure(const std::string& command, int code, const std::string& output,
                              const error& failure);
    /// The download ahead of the package step (stoppable) or the install run
    /// of the package step (cancel-unsafe, PackageStepCommand).
    enum class Step { FETCH, INSTALL };
    /// Runs an apt-get command line of that step, again while dpkg's lock is
    /// busy; its exit code, output in output. package_names: those of the
    /// run, which its downloads bring.
    int runApt(const std::string& command, const std::vector<std::string>& package_names,
               std::string& output, Step step);
    /// The error of a failed install run with that output: "err_debinstall",
    /// apt's first error line (and that of the configurator's last failed
    /// refresh of the index),
    /// and the packages dpkg has not finished installing
    /// ("err_packages_unfinished"), from one read of dpkg's database after
    /// the run. When nothing is unfinished and the run's status channel told
    /// of no step of dpkg's (apt-get ended before dpkg began: a busy lock, a
    /// file it could not fetch or check, a full cache), or dpkg's states are
    /// those of before (what they were before the run, empty when unknown),
    /// the system is stable and the error carries error::PACKAGES_UNCHANGED.
    error installFailure(const std::string& output, const std::string& before);
    /// The folder apt-get downloads the package files to, as apt-config
    /// tells it ("/var/cache/apt/archives/" when it cannot).
    std::string archivesFolder();
    /// One read of dpkg's database: its states, kept as the states before
    /// the next run of apt-get, and what it holds unfinished. known: false
    /// when dpkg-query could not tell (logged; then both are empty).
    /// Also what unfinishedPackages() answers.
    SourceSysDeb::States readDpkgStates(bool* known = nullptr);
    /// A record of apt-get's status channel that it writes only once it
    /// starts dpkg.
    static bool dpkgRecord(const std::string& record);

    DebianAPTConfigurator* apt_;
    /// dpkg's states as this installer last read them, while no run of
    /// dpkg has changed them since as far as it knows; empty otherwise.
    std::string knownStates_;
    /// Whether the last run of apt-get started dpkg, as its status channel
    /// told.
    bool dpkgStarted_ = false;
};
