#pragma once

#include <string>
#include <vector>

#include "installer/install/Installer.h"

class YumConfigurator;

/// The installer of RedHat-family systems: the transaction script that the
/// YumConfigurator installed (for dnf or yum) resolves and carries out the
/// list as one transaction of the system's package manager.
///
/// resolve() runs the script with "--solve" and adds to the product's
/// packages what the transaction would install besides them (UPSTREAM
/// packages) and what it would remove (removers), so the reports show them
/// before anything changes; it runs also for an empty list. installPackages()
/// runs it with "--perform" and the same list. Both runs are cancel-unsafe
/// (PackageStepCommand): a stop takes effect after the script. The script
/// waits for the package manager's lock itself.
///
/// Exit code 2 (no enabled repository) is error::packages() "err_yum_no_repos";
/// any other failure, a signal included, error::packages() "err_pkginst_yum"
/// with the script's first "Error: " line, which after "--perform" also
/// names the packages that rpm's database holds unfinished
/// ("err_packages_unfinished"), or says that none was changed. The script repairs the packages it
/// installs that a cut transaction left in two versions; a transaction after
/// which one of the list's packages is still so fails naming it.
/// Failures add their details (command, output) to the problem report and
/// pass on unchanged.
class InstallYum : public Installer {
  public:
    /// The configurator must be a YumConfigurator (an internal error otherwise).
    InstallYum(Repository* repository, InstallerTree* tree,
               SystemSpecificConfigurator* configurator, CommandRunner& runner,
               const InstallerSettings& settings);

    cpkgs_t& resolve() override;
    void installPackages(cpkgs_t& list) override;
    void downloadPackages() override;
    /// rpm records a package before its %post runs: after a cut run (the
    /// failure flag is there) the packages of the product that rpm's
    /// database records as installed since the flag was made, and those it
    /// holds in two versions, are installed again by the transaction script
    /// ("--reinstall"), so that their scriptlets run to their end.
    void recoverInterruptedRun() override;
    /// The packages rpm's database holds unfinished now
    /// (SourceSysRPM::unfinishedPackages); none when that is unknown (logged).
    std::vector<std::string> unfinishedPackages() override;
    /// rpm's records now (SourceSysRPM::packageStates).
    bool packagesNow(std::vector<DatabasePackage>& now) override;
    /// The packages of names of which "rpm -V" misses files other than
    /// configuration files (an erase cut after it removed them).
    std::vector<std::string> packagesMissingFiles(const std::set<std::string>& names) override;

    /// The script's command line for one action ("solve" or "perform") over
    /// the list: the script, "--<action>", " -e <id>" per repository id of
    /// the configurator (in sorted order), " -l <log file>", " -v" in debug
    /// mode, " --tries=<count>" (at least 1) and the package arguments
    /// (yumPackageArguments). Every outside value is checked and quoted.
    std::string helperCommand(const std::string& action, const cpkgs_t& list) const;

  private:
    /// Runs the script; output, when given, receives its output. extra:
    /// more arguments, already quoted.
    void runHelper(const std::string& action, const cpkgs_t& list, std::string* output,
                   const std::string& extra = std::string());
    /// The script's "--reinstall" arguments for the product's packages that
    /// rpm's database records as installed at or after `since` (seconds of
    /// the epoch) and those it holds unfinished.
    std::string reinstallArguments(long long since);
    /// Throws the error of a failed run of the script with its output,
    /// quoting the first "Error: " line of it; a failed "perform" names the
    /// packages left unfinished (SourceSysRPM::unfinishedPackages), and
    /// when nothing is unfinished and rpm's database still holds before
    /// (SourceSysRPM::packageStates() from before the run) the system is
    /// stable and the error carries error::PACKAGES_UNCHANGED.
    void judgeExit(const std::string& action, const std::string& command, int code,
                   const std::string& output, const std::string& before);
    /// Throws error::packages() naming the packages of the list that are
    /// unfinished after the transaction.
    void failOnUnfinished(const cpkgs_t& list);
    /// The names of the product's packages that rpm records now; none when
    /// that is unknown (logged).
    std::set<std::string> installedProductPackages();
    /// Throws error::packages() "err_packages_unfinished" naming the
    /// packages of list (or removed by it) whose scriptlet failed in
    /// output: rpm keeps them and only warns.
    void failOnFailedScriptlets(const cpkgs_t& list, const std::string& output);

    YumConfigurator* yum_;
};
