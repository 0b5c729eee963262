#pragma once

#include <string>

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
/// any other failure, a signal included, error::packages() "err_pkginst_yum".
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

    /// The script's command line for one action ("solve" or "perform") over
    /// the list: the script, "--<action>", " -e <id>" per repository id of
    /// the configurator (in sorted order), " -l <log file>", " -v" in debug
    /// mode, " --tries=<count>" (at least 1) and the package arguments
    /// (yumPackageArguments). Every outside value is checked and quoted.
    std::string helperCommand(const std::string& action, const cpkgs_t& list) const;

  private:
    /// Runs the script; output, when given, receives its output.
    void runHelper(const std::string& action, const cpkgs_t& list, std::string* output);
    void judgeExit(const std::string& command, int code) const;

    YumConfigurator* yum_;
};
