// The installation engine shared by both package managers: download, PREP, the package
// step, POST, the failure flag, the job record and the repair of cut runs.
#include "installer/install/Installer.h"

#include <exception>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/fileops.h"
#include "installer/configurators/DebianAPTConfigurator.h"
#include "installer/configurators/YumConfigurator.h"
#include "installer/install/ExtensionPackages.h"
#include "installer/install/PackageRoles.h"

Installer::Installer(Repository* repository, InstallerTree* tree,
                     SystemSpecificConfigurator* configurator, CommandRunner& runner,
                     const InstallerSettings& settings)
    : repository_(repository),
      tree_(tree),
      configurator_(configurator),
      runner_(runner),
      settings_(settings),
      cutJob_(settings.cutJob ? settings.cutJob
                              : std::make_shared<CutJob>(settings.cutJobFiles())) {
    Log(Log::DEBUG) << "Installer::Installer: create ProductsProgress";
    progress_.reset(new ProductsProgress());
}

Installer::~Installer() = default;

void Installer::commitConfiguratorChanges() {
    if (!configurator_) THROW_INTERNAL_ERROR("installer/install/Installer");
    configurator_->setCommitChanges();
}

void Installer::downloadPackages() {
    if (!settings_.packageCacheFile.empty()) return;
    if (!repository_) THROW_INTERNAL_ERROR("installer/install/Installer");
    repository_->downloadPackages(packages_, ProductsProgress::get_instance());
}

void Installer::install() {
    Progress::interruption_point();
    downloadPackages();
    if (settings_.downloadOnly) return;
    Progress::interruption_point();
    Progress::stage(4, 1);
    showProgressStep("install_start", Messages().get("installling_pkgs"));
    if (!repository_) THROW_INTERNAL_ERROR("installer/install/Installer");
    // The package manager refuses to work over a run it did not finish.
    repairPackageDatabase();
    Progress::set_stop_leaves(Messages().get("error_sys_unchanged"));
    {
        // The files come while nothing of this run has changed: the package
        // step holds every stop, and a download cut or failed there would
        // have left a job record and a flag for a run that changed nothing.
        // Every stop ends the download, SIGHUP too.
        const Progress::SafeToCancel safe;
        fetchPackages();
        Progress::interruption_point();
    }
    Progress::set_stop_leaves("");
    ExtensionPackages extensions(runner_, settings_.extensionTool);
    extensions.removeExtensionPackages(*repository_, packages_);
    Progress::interruption_point();
    // The job and the flag come before the bootstrapper's packages: a run
    // cut in their maintainer scripts leaves a job that the next run must
    // find and finish as well. A run that cannot write them changes nothing.
    const bool earlier_failure = cutJob_->keep(settings_.job);
    runPrep(earlier_failure);
    // From the package step on, the sequence runs to its end before a stop
    // (SIGTERM and SIGINT too) is honoured: packages installed but never
    // configured by POST would need a run that knows to repeat it.
    Progress::StopsHeld held;
    try {
        runPackageStep();
        checkTarget();
    } catch (error& failure) {
        // A package manager that changed nothing left nothing to finish:
        // only a flag of an earlier run stays, with that run's own record.
        if (failure.hasMark(error::PACKAGES_UNCHANGED)) {
            if (earlier_failure)
                cutJob_->restoreEarlier(settings_.job);
            else
                cutJob_->withdraw();
        }
        tellBootstrapperInstalled(failure);
        throw;
    }
    installPost(earlier_failure);
    processInstallationFailureFlag(false);
    Progress::set_stop_leaves(Messages().get("stop_after_changes"));
    Progress::interruption_point();
    extensions.installExtensionPackages(*repository_, packages_);
    Progress::interruption_point();
    Log(Log::WARNING) << "Install command successfully completed";
}

bool Installer::completeInterruptedRun() {
    if (!cutJob_->flagged()) {
        cutJob_->removeStrayRecord();
        // A run cut before its flag was there (one that could not write it)
        // may still have left packages half done.
        repairPackageDatabase();
        refuseUnfinishedProductPackages();
        return false;
    }
    Progress::stage(4, 1);
    Progress::StopsHeld held;
    // Logs that the earlier run's failure was found; the flag stays until
    // POST has succeeded.
    processInstallationFailureFlag(true);
    recoverInterruptedRun();
    checkTarget();
    installPost(true);
    processInstallationFailureFlag(false);
    Log(Log::WARNING) << "The POST actions of the interrupted installation were completed";
    return true;
}

void Installer::runPackageStep() {
    try {
        installPackages(packages_);
    } catch (const error&) {
        Log(Log::DEBUG) << "DEBUG: Bootstrapper::performPkgsFailureActions";
        if (tree_) tree_->performPkgsFailureActions();
        throw;
    }
}

void Installer::fetchPackages() {}

void Installer::recoverInterruptedRun() {}

std::vector<std::string> Installer::unfinishedPackages() { return {}; }

bool Installer::interruptedRunFound() { return !unfinishedPackages().empty(); }

void Installer::repairPackageDatabase() {
    if (!cutJob_->flagged() && !interruptedRunFound()) return;
    // The repair is a package step of its own: a stop waits for its end.
    Progress::StopsHeld held;
    recoverInterruptedRun();
}

bool Installer::isProductPackage(const std::string& name) const {
    return repository_ && ::isProductPackage(*repository_, name);
}

void Installer::refuseUnfinishedProductPackages() {
    std::string names;
    for (const std::string& text : unfinishedPackages())
        if (isProductPackage(text.substr(0, text.find(' '))))
            names += (names.empty() ? "" : ", ") + text;
    if (names.empty()) return;
    throw error::packages(error::REPEAT_USELESS, error::STATE_BROKEN, error::SUPPORT_NEEDED)
        << format_message("err_packages_unfinished", names);
}

bool Installer::packagesNow(std::vector<DatabasePackage>&) { return false; }

std::vector<std::string> Installer::packagesMissingFiles(const std::set<std::string>&) {
    return {};
}

void Installer::checkTarget() {
    cutJob_->checkTarget([this] {
        try {
            refuseUnfinishedProductPackages();
            refuseOffTarget();
        } catch (error& failure) {
            // The command that finishes the job, the one the status names
            // too, prints after what is off.
            if (settings_.job.empty()) throw;
            failure.lines.push_front(
                format_message("status_installation_cut_by", settings_.job.finishingCommand()));
            throw;
        }
    });
}

void Installer::refuseOffTarget() {
    std::vector<DatabasePackage> now;
    if (!packagesNow(now)) return;
    std::vector<std::string> gaps = target_gaps(PackageTarget::of(packages_), now);
    std::set<std::string> product;
    for (const DatabasePackage& package : now)
        if (isProductPackage(package.name)) product.insert(package.name);
    for (const std::string& gap : packagesMissingFiles(product)) gaps.push_back(gap);
    if (gaps.empty()) return;
    std::string names;
    for (const std::string& gap : gaps) names += (names.empty() ? "" : ", ") + gap;
    throw error::packages(error::REPEAT_USELESS, error::STATE_BROKEN, error::SUPPORT_NEEDED)
        << format_message("err_packages_off_target", names);
}

void Installer::runPrep(bool earlier_failure) {
    try {
        installPrep();
    } catch (...) {
        // PREP rolled back, or the bootstrapper's packages ended with none
        // left half done: there is nothing for a later run to finish. The
        // check may not be cut by the stop that ends this run.
        Progress::StopsHeld held;
        if (!earlier_failure && unfinishedPackages().empty()) cutJob_->withdraw();
        // The run's own package step never began: the earlier run's job
        // stays what its record said.
        if (earlier_failure) cutJob_->restoreEarlier(settings_.job);
        throw;
    }
}

void Installer::installBootstrapper() {
    if (bootstrapperPackages_.empty()) return;
    // The bootstrapper is not yet the product: once its packages are in,
    // any stop (SIGHUP too) ends the run before the product's are touched.
    const Progress::SafeToCancel safe;
    installPackages(bootstrapperPackages_);
    // The list holds only what was not installed at its version.
    for (const Package* package : bootstrapperPackages_)
        if (package)
            bootstrapped_ += std::string(bootstrapped_.empty() ? "" : ", ") + package->getName() +
                             " " + package->getVersion().toString();
    if (!bootstrapped_.empty())
        Progress::set_stop_leaves(format_message("error_sys_only_bootstrapper", bootstrapped_));
    Progress::interruption_point();
}

void Installer::installPrep() {
    installBootstrapper();
    Log(Log::DEBUG) << "installPrep: Perform PREP actions";
    if (tree_ && !tree_->performActions("prep", false)) {
        throw error(error::SYSTEM, error::REPEAT_UNSET, error::STATE_UNSURE, error::SUPPORT_MAYBE)
            << Messages().get("err_prep_actions_failed");
    }
}

void Installer::tellBootstrapperInstalled(error& failure) const {
    if (bootstrapped_.empty() || !failure.hasMark(error::PACKAGES_UNCHANGED)) return;
    failure.removeMark(error::PACKAGES_UNCHANGED);
    failure.addMark(error::ONLY_BOOTSTRAPPER_CHANGED);
    // The first line prints last, just before the advice.
    failure.lines.push_front(format_message("error_sys_only_bootstrapper", bootstrapped_));
}

void Installer::installPost(bool all_components) {
    Log(Log::DEBUG) << "installPost: Perform POST actions";
    if (tree_ && !tree_->performActions("post", all_components)) {
        throw error(error::SYSTEM, error::REPEAT_UNSET, error::STATE_UNSURE, error::SUPPORT_MAYBE)
            << Messages().get("err_post_actions_failed");
    }
}

bool Installer::processInstallationFailureFlag(bool create) {
    if (!create) {
        cutJob_->finish();
        return false;
    }
    const std::string& path = cutJob_->files().flag();
    try {
        return cutJob_->raiseFlag();
    } catch (const error& e) {
        Log(Log::WARNING)
            << "Error occured while trying to process installation failure flag file: '" << path
            << "'. ERROR: " << e.message();
    } catch (const std::exception& e) {
        Log(Log::WARNING)
            << "Exception occured while trying to process installation failure flag file: '" << path
            << "'. ERROR: " << e.what();
    } catch (...) {
        Log(Log::WARNING)
            << "Unknown error occured while trying to process installation failure flag file: "
            << path;
    }
    return false;
}

void Installer::checkPackageSet() {
    Log(Log::WARNING) << "Check package set before installation";
    // The apt and yum installers leave version choices to their package
    // manager, which refuses downgrades itself.
    if (dynamic_cast<DebianAPTConfigurator*>(configurator_) ||
        dynamic_cast<YumConfigurator*>(configurator_)) {
        return;
    }
    if (!repository_) return;
    for (const Package* package : packages_) {
        if (package->getType() == Package::SYSTEM || !package->hasVersion()) continue;
        const Package* installed = repository_->findInstalled(package->getName());
        if (!installed || !installed->hasVersion()) continue;
        if (package->getVersion() < installed->getVersion()) {
            Log(Log::WARNING) << "Package " << *package
                              << " is within installation list\nbut newer package " << *installed
                              << " is already installed in system.";
            throw error::dependencies(error::REPEAT_USELESS, error::STATE_STABLE,
                                      error::SUPPORT_MAYBE)
                << format_message("err_downgrade", installed->getName());
        }
    }
}

cpkgs_t& Installer::collectPackages(const char* unit) {
    if (!repository()) THROW_INTERNAL_ERROR(unit);
    if (tree()) tree()->bootstrapperPackages(bootstrapperPackages(), repository());
    cpkgs_t& list = getPackages();
    if (!list.empty()) THROW_INTERNAL_ERROR(unit);
    list = bootstrapperPackages();
    if (tree()) tree()->requestedPackages(list, repository(), configurator());
    return list;
}
