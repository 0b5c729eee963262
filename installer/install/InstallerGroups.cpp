// The default package step of Installer: one rpm group at a time, recorded
// in the repository after it is done.
#include <string>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/ReportErrorStream.h"
#include "common/base/error.h"
#include "common/packages/RPMPackage.h"
#include "common/progress/Progress.h"
#include "common/text/TextEscape.h"
#include "installer/install/Installer.h"
#include "installer/install/PackageRoles.h"

namespace {

bool holdsRemover(const cpkgs_t& group) {
    for (const Package* package : group) {
        if (isRemover(*package)) return true;
    }
    return false;
}

std::string removedName(const Package& remover) {
    if (remover.getObsoletes().empty()) THROW_INTERNAL_ERROR("installer/install/InstallerGroups");
    return remover.getObsolete(0)->getName();
}

void reportGroupFailure(const error& failure) {
    ReportErrorStream(ReportErrorStream::COLLECT_ONLY)
        << "Rpm failed to install packages:" << std::endl
        << "Error: " << failure.message() << std::endl
        << "Command line: " << std::endl
        << "Return code: " << -1 << std::endl
        << "Output:\n"
        << std::endl;
}

/// Logs the packages that the group step cannot apply without a package
/// manager, into the log and the problem report.
void logUnappliedGroup(const cpkgs_t& group) {
    showProgressStep("installing_pkglist", Messages().get("installing_pkglist"));
    for (const Package* package : group) {
        ReportErrorStream(Log::ERROR) << "package " << *package << std::endl;
    }
    Log(Log::ERROR) << Messages().get("err_no_librpm");
}

error noPackageManager() {
    return error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED)
           << Messages().get("err_no_librpm");
}

}  // namespace

void Installer::installPackages(cpkgs_t& list) {
    cpkgs_t group;
    for (const Package* package : list) {
        if (package->getType() != Package::SYSTEM && !isRequirer(*package)) {
            group.push_back(package);
        }
    }
    if (group.empty()) return;
    Progress::stage(4, int(group.size()));
    Progress::interruption_point();
    try {
        installGroup(group);
    } catch (const error&) {
        for (const Package* package : group) progress_->set_progress(3, package->getName());
        throw;
    }
    for (const Package* package : group) progress_->set_progress(3, package->getName());
    updateSystemRepository(group);
}

void Installer::installGroup(cpkgs_t& group) {
    if (group.empty()) return;
    const std::string verbose = settings_.debug ? "-v " : "";
    std::string command = "rpm -U " + verbose;
    std::string arguments;
    if (!holdsRemover(group)) {
        std::string title = Messages().get("install_install_package");
        for (std::size_t i = 0; i < group.size(); ++i) {
            arguments += shell_quote(const_cast<Package*>(group[i])->getFileName()) + " ";
            title += (i ? ", " : "") + group[i]->toString();
        }
        showProgressStep("install_install_package", title);
    } else if (group.size() == 1) {
        command = "rpm -e --allmatches " + verbose;
        Log(Log::DEBUG) << "installPackages: removers found in installGroup, use 'rpm -e'";
        const std::string name = removedName(*group[0]);
        arguments = shell_quote(name);
        const std::string title = Messages().get("install_remove") + name;
        Progress::step("removing", title);
        showProgressStep("install_remove", title);
    } else {
        std::string title = Messages().get("install_remove");
        for (const Package* package : group) title += std::string(package->getName()) + " ";
        Progress::step("removing", title);
        if (settings_.packageCacheFile.empty()) {
            logUnappliedGroup(group);
            error failure = noPackageManager();
            reportGroupFailure(failure);
            throw failure;
        }
        updateSystemRepository(group);
        return;
    }
    try {
        if (!settings_.packageCacheFile.empty()) {
            Log(Log::INFO) << "prepared command: " << command << arguments;
            return;
        }
        const Package& first = *group[0];
        if (!dynamic_cast<const RPMPackage*>(&first) && !isRemover(first)) {
            Log(Log::WARNING)
                << "First package in install group is unknown type, can't install it (" << first
                << ")";
            throw error::internal(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED)
                << Messages().get("err_unkn_pkgtype");
        }
        // No package manager runs the prepared command here: saying the
        // group was installed would be a lie, so the step fails instead.
        logUnappliedGroup(group);
        throw noPackageManager();
    } catch (const error& failure) {
        reportGroupFailure(failure);
        throw;
    }
}

void Installer::updateSystemRepository(const cpkgs_t& group) {
    Log(Log::DEBUG) << "DEBUG: Installer::updateSystemRepository() entry:";
    if (!repository_) THROW_INTERNAL_ERROR("installer/install/InstallerGroups");
    for (const Package* package : group) {
        for (Package* replaced : repository_->findObsoletedBy(package)) {
            if (replaced->getType() != Package::SYSTEM) continue;
            Log(Log::DEBUG) << "DEBUG: The package " << *replaced
                            << " was removed from the system because it was replaced (obsoleted) "
                               "with package "
                            << *package;
            replaced->setType(Package::REMOVED);
        }
    }
    for (const Package* package : group) {
        for (Package* older : repository_->findByName(package->getName())) {
            if (older->getType() != Package::SYSTEM || !older->hasVersion() ||
                !package->hasVersion() || !(older->getVersion() < package->getVersion())) {
                continue;
            }
            Log(Log::DEBUG) << "DEBUG: The package " << *older
                            << " was removed from the system because it was replaced with the "
                               "newer package "
                            << *package;
            older->setType(Package::REMOVED);
        }
    }
    for (const Package* package : group) {
        // The list holds the repository's own packages; the step owns their state.
        const_cast<Package*>(package)->setType(Package::SYSTEM);
        Log(Log::DEBUG) << "DEBUG: The package " << *package << " is now installed in the system";
    }
    repository_->purgeRemovedPackages();
}
