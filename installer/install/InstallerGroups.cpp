// The default group step of Installer: one group through rpm, and the
// record of a finished group in the repository.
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
#include "installer/install/PackageStepCommand.h"
#include "installer/install/ScriptletWarnings.h"

namespace {

// Turns one group of packages into a single rpm command and, in a separate call, carries the
// outcome over to the package types in the repository. installGroup() sorts the group by its
// removers: none gives an upgrade, nothing else an erase, and a mix goes to refuseMixedGroup(). An
// error on the way to rpm or from it is reported and then passed on to the caller. After a normal
// return the caller runs updateSystemRepository(), whose SYSTEM and REMOVED marks are what later
// groups are chosen by.
bool holdsRemover(const cpkgs_t& group) {
    for (const Package* package : group) {
        if (isRemover(*package)) return true;
    }
    return false;
}

// True for an empty group as well, a case installGroup() has already returned from.
bool onlyRemovers(const cpkgs_t& group) {
    for (const Package* package : group) {
        if (!isRemover(*package)) return false;
    }
    return true;
}

// rpm has to be given the name of the package that goes, which is the remover's first obsoletes
// entry and not the remover's own name. A remover without an entry is an internal error, since
// there would be nothing to erase.
std::string removedName(const Package& remover) {
    if (remover.getObsoletes().empty()) THROW_INTERNAL_ERROR("installer/install/InstallerGroups");
    return remover.getObsolete(0)->getName();
}

/// The rpm command of a group and what its run gave (-1: it did not run).
struct GroupRun {
    std::string command;
    int code = -1;
    std::string output;
};

// Takes whatever run holds at the time: a failure before rpm started is reported with return code
// -1 and no output.
void reportGroupFailure(const error& failure, const GroupRun& run) {
    ReportErrorStream(ReportErrorStream::COLLECT_ONLY)
        << "Rpm failed to install packages:" << std::endl
        << "Error: " << failure.message() << std::endl
        << "Command line: " << run.command << std::endl
        << "Return code: " << run.code << std::endl
        << "Output:\n"
        << run.output << std::endl;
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

void runGroupCommand(CommandRunner& runner, GroupRun& run) {
    // Like apt-get's, an rpm transaction must not be cut halfway: the run
    // ends before a stop takes effect.
    const PackageStepCommand::Result result = PackageStepCommand::run(
        runner, run.command + " 2>&1", CommandRunner::Environment(), PackageStepCommand::Echo::LOG);
    // Code and output are stored before the code is judged, because the caller's report reads them
    // from run after the throw below.
    run.code = result.code;
    run.output = result.output;
    repeatScriptletWarnings(run.output);
    if (run.code != 0) {
        // The state is unsure here, unlike in the other errors of this step: rpm did run, and a
        // nonzero code does not tell how much it changed.
        throw error::packages(error::REPEAT_USELESS, error::STATE_UNSURE, error::SUPPORT_NEEDED)
            << Messages().get("err_inst_rpms_cmd_exec");
    }
}

}  // namespace

void Installer::installGroup(cpkgs_t& group) {
    if (group.empty()) return;
    const std::string verbose = settings_.debug ? "-v " : "";
    std::string command;
    if (!holdsRemover(group)) {
        // The "--" ends rpm's options, so a file name that begins with a dash is still read as a
        // file. For files a.rpm and b.rpm the command is rpm -U -- and the two quoted names; with
        // debug set, -v stands before the "--".
        command = "rpm -U " + verbose + "--";
        std::string title = Messages().get("install_install_package");
        for (std::size_t i = 0; i < group.size(); ++i) {
            command += " " + shell_quote(const_cast<Package*>(group[i])->getFileName());
            title += (i ? ", " : "") + group[i]->toString();
        }
        showProgressStep("install_install_package", title);
    } else if (onlyRemovers(group)) {
        // Removals alone are one rpm transaction, however many they are.
        Log(Log::DEBUG) << "installPackages: removers found in installGroup, use 'rpm -e'";
        // Without --allmatches rpm refuses to erase a name that matches several installed
        // packages, such as two architectures of one library.
        command = "rpm -e --allmatches " + verbose + "--";
        std::string names;
        for (const Package* remover : group) {
            const std::string name = removedName(*remover);
            command += " " + shell_quote(name);
            names += (names.empty() ? "" : " ") + name;
        }
        const std::string title = Messages().get("install_remove") + names;
        Progress::step("removing", title);
        showProgressStep("install_remove", title);
    } else {
        // Comes back only under the package-cache-file setting; otherwise it throws.
        refuseMixedGroup(group);
        return;
    }
    GroupRun run;
    run.command = command;
    try {
        // Returns normally although rpm did not run, so installPackages() goes on to mark the
        // group SYSTEM and its loop reaches the next group. Without that mark the same group would
        // be chosen again.
        if (!settings_.packageCacheFile.empty()) {
            Log(Log::INFO) << "prepared command: " << command;
            return;
        }
        // Checked inside the try block, so that an unknown package type reaches the problem report
        // like an rpm failure does.
        const Package& first = *group[0];
        if (!dynamic_cast<const RPMPackage*>(&first) && !isRemover(first)) {
            Log(Log::WARNING)
                << "First package in install group is unknown type, can't install it (" << first
                << ")";
            throw error::internal(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED)
                << Messages().get("err_unkn_pkgtype");
        }
        runGroupCommand(runner_, run);
    } catch (const error& failure) {
        reportGroupFailure(failure, run);
        throw;
    }
}

void Installer::refuseMixedGroup(const cpkgs_t& group) {
    std::string title = Messages().get("install_remove");
    for (const Package* package : group) title += std::string(package->getName()) + " ";
    Progress::step("removing", title);
    if (!settings_.packageCacheFile.empty()) {
        updateSystemRepository(group);
        return;
    }
    // rpm applies installations and removals in separate commands, and
    // removing first could leave the system without either: a group that
    // needs both fails instead, and nothing is recorded as done.
    logUnappliedGroup(group);
    // Kept in a variable because it is first reported and then thrown. The state is stable, as no
    // command has been run for the group.
    error failure = error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED)
                    << Messages().get("err_no_librpm");
    reportGroupFailure(failure, GroupRun());
    throw failure;
}

// The marks are set in three passes over the group, and the order matters. The first two look only
// at packages that are SYSTEM already, so members of the group, which become SYSTEM in the last
// pass, cannot count as installed packages that another member replaces. The purge waits until all
// marks are in place.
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
            // Only a strictly lower version is replaced: with 1.2 in the group an installed 1.1
            // becomes REMOVED, while an installed 1.2 of another architecture stays. A package
            // without a version on either side is left alone, since there is nothing to compare.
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
