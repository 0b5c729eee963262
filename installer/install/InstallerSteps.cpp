// The default package step of Installer: a tiny repository of the package
// lists and the installed packages, and the choice of the next group to
// install, so that each group's requirements are installed before it.
#include <algorithm>
#include <cstring>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/resolver/PkgManager.h"
#include "installer/install/Installer.h"
#include "installer/install/PackageRoles.h"

namespace {

/// How often the resolver may start again for one package before the step
/// gives up on it.
constexpr int kStepResolveAttempts = 100;

// SYSTEM is this step's only sign that a package is done. updateSystemRepository() sets it on a
// finished group, and the choice of the next group and the end of the loop in installPackages()
// both depend on it.
bool isInstalled(const Package* package) { return package->getType() == Package::SYSTEM; }

/// The package of another architecture that comes with package: the first
/// other one of list with its name and an equal version, unless installed.
const Package* companionOf(const Package* package, const cpkgs_t& list) {
    // Architectures are not compared: another object with the same name and an equal version is
    // enough. For foo 1.0 in a list that also holds foo 1.1 and a second foo 1.0, the second foo
    // 1.0 is the companion.
    for (const Package* other : list) {
        if (other == package || std::strcmp(other->getName(), package->getName()) != 0) continue;
        if (!other->hasVersion() || !package->hasVersion()) continue;
        if (other->getVersion().compare(package->getVersion()) != 0) continue;
        // The first match settles the answer, so an installed one means no companion even if
        // another match follows.
        return isInstalled(other) ? nullptr : other;
    }
    return nullptr;
}

// Compares pointers, not names, so two architectures of one package count as different members.
bool holds(const cpkgs_t& list, const Package* package) {
    return std::find(list.begin(), list.end(), package) != list.end();
}

void logResolveResults(const cpkgs_t& necessary) {
    Log(Log::DEBUG) << "DEBUG: prepareInstallStep: resolve results for package(s):";
    for (const Package* package : necessary) {
        Log(Log::DEBUG) << "DEBUG: (" << char(package->getType()) << ") "
                        << package->fileNameText();
    }
    Log(Log::DEBUG) << "DEBUG: ----  end of resolving results ---- ";
}

/// Appends the uninstalled packages of necessary that group lacks.
void growGroup(cpkgs_t& group, const cpkgs_t& necessary) {
    Log(Log::DEBUG) << "DEBUG: prepareInstallStep: nonsystem_found = true;  (type != SYSTEM)";
    Log(Log::DEBUG) << "DEBUG: prepareInstallStep: there is non-system packages in necessaryList,"
                    << " add all non-system packages to installGroup";
    for (const Package* package : necessary) {
        if (isInstalled(package)) continue;
        if (holds(group, package)) {
            Log(Log::DEBUG) << "DEBUG: prepareInstallStep: " << *package
                            << " is already in installGroup.";
            continue;
        }
        // Appending keeps the positions of earlier members, so the index loop in
        // prepareInstallStep() still comes to the new ones. As a member is never added twice, that
        // loop ends once the needs bring in nothing new.
        group.push_back(package);
        Log(Log::DEBUG) << "DEBUG: prepareInstallStep: add " << package->fileNameText()
                        << " to installGroup";
    }
}

}  // namespace

void Installer::fillTinyRepository(Repository& tiny, const cpkgs_t& list) const {
    if (!repository_) THROW_INTERNAL_ERROR("installer/install/InstallerSteps");
    // The list's packages belong to the installer's repository; the tiny
    // one only lists them beside the installed ones.
    for (const cpkgs_t* packages : {&packages_, &list}) {
        for (const Package* package : *packages) {
            if (isRequirer(*package)) continue;
            tiny.addPackage(const_cast<Package*>(package), package->getSource());
        }
    }
    // The installed packages are needed too: without them the resolver could not see that a
    // requirement is already met.
    for (Package* package : repository_->pkgList()) {
        if (isInstalled(package)) tiny.addPackage(package, package->getSource());
    }
    // Runs after both loops, since a package may be required by one that was added before it.
    tiny.resolveRequires();
}

// The needs of package and companion are gathered in one list, so the caller can judge the pair as
// a unit. Only PkgManager::unhappy leads to another attempt; other errors leave at once.
cpkgs_t Installer::requiredFor(const Package* package, const Package* companion,
                               const cpkgs_t& installList, Repository& tiny) const {
    cpkgs_t necessary;
    PkgManager::settings_t resolverSettings;
    resolverSettings.forceRemoveTree = settings_.forceRemovePackagesTree;
    PkgManager resolver(tiny, &necessary, resolverSettings);
    resolver.os_arch = settings_.osArch;
    resolver.level = 5;
    resolver.addRequestedPackages(installList);
    for (int attempt = 1;; ++attempt) {
        // A broken-off attempt may have left part of its results behind, so both lists start empty
        // again. The resolver itself is kept, and with it whatever else it holds from the attempt
        // before.
        necessary.clear();
        resolver.resolvedDependencies.clear();
        try {
            resolver.findRequiredFor(package);
            if (companion) resolver.findRequiredFor(companion);
            return necessary;
        } catch (const PkgManager::unhappy&) {
            // Attempts 1 to 99 are logged and repeated; the failure of attempt 100 is thrown.
            if (attempt == kStepResolveAttempts) {
                throw error::dependencies(error::REPEAT_USELESS, error::STATE_STABLE,
                                          error::SUPPORT_NEEDED)
                    << Messages().get("err_prep_group");
            }
            Log(Log::DEBUG) << "In prepareInstallGroup: resolver failed, will try again now";
        }
    }
}

// Say A needs B and B needs nothing more. The group starts as A, grows to A and B, and B proves
// able to stand alone, so B is returned; the next call finds B installed and returns A. If B also
// needs A, the first pass ends with A and B, the group is cut to B, the second pass grows it to B
// and A, and the two are returned together.
void Installer::prepareInstallStep(cpkgs_t& group, const cpkgs_t& installList,
                                   Repository& tiny) const {
    group.clear();
    const auto first = std::find_if(installList.begin(), installList.end(),
                                    [](const Package* package) { return !isInstalled(package); });
    // With nothing left to install there is no group to form, so callers check for an uninstalled
    // package first, as the loop in installPackages() does.
    if (first == installList.end()) THROW_INTERNAL_ERROR("installer/install/InstallerSteps");
    group.push_back(*first);
    Log(Log::DEBUG) << "DEBUG: prepareInstallStep: add init package " << (*first)->fileNameText();
    // A group grows by what its members need; when no member can stand
    // alone, the last one found is tried alone once more before the group
    // is taken as it is (a cycle of requirements installs together).
    for (bool stepReady = false;; stepReady = true) {
        // The size is read anew in each round because growGroup() appends to the group inside the
        // loop. An index also stays valid when the vector moves its elements, which an iterator
        // would not.
        for (std::size_t index = 0; index < group.size(); ++index) {
            const Package* current = group[index];
            const Package* companion = companionOf(current, installList);
            Log(Log::DEBUG) << "DEBUG: prepareInstallStep: currPackage is "
                            << current->fileNameText();
            if (companion) {
                Log(Log::DEBUG) << "DEBUG: prepareInstallStep: currPackage2 is "
                                << companion->fileNameText();
            }
            const cpkgs_t necessary = requiredFor(current, companion, installList, tiny);
            logResolveResults(necessary);
            // The package itself, its companion and anything installed are no obstacle; one other
            // uninstalled package is enough to hold the pair back.
            const bool needsOthers =
                std::any_of(necessary.begin(), necessary.end(), [&](const Package* package) {
                    return package != current && package != companion && !isInstalled(package);
                });
            if (needsOthers) {
                growGroup(group, necessary);
                continue;
            }
            Log(Log::DEBUG)
                << "DEBUG: prepareInstallStep: there is no non-system packages in necessaryList,"
                << " push only currPackage in installGroup, set groupReady flag";
            // Drops the members gathered so far. They are not lost: those still uninstalled are
            // found again by later calls, starting from the install list.
            group.assign(1, current);
            if (companion) {
                group.push_back(companion);
                Log(Log::DEBUG) << "DEBUG: prepareInstallStep: add currPackage2 " << *companion
                                << " to installGroup";
            }
            Log(Log::DEBUG) << "DEBUG: prepareInstallStep: groupReady = true; ( "
                               "installGroup.push_back(currPackage2) )";
            return;
        }
        // The second pass also found no member that stands alone, so the requirements form a cycle
        // and the whole group goes into one command.
        if (stepReady) {
            Log(Log::DEBUG) << "DEBUG: prepareInstallStep: stepReady, set groupReady too";
            return;
        }
        Log(Log::DEBUG) << "DEBUG: prepareInstallStep: !groupReady && !stepready: "
                        << "remove all except last from installGroup, set stepReady flag";
        // The group has at least the first package here, as members are only appended, so end() -
        // 1 is valid.
        group.erase(group.begin(), group.end() - 1);
        Log(Log::DEBUG) << "DEBUG: prepareInstallStep: now in installGroup only "
                        << group.back()->fileNameText();
    }
}

// Does nothing when the installer has no progress object, so callers need not check.
void Installer::markGroupProgress(const cpkgs_t& group) {
    if (!progress_) return;
    for (const Package* package : group) progress_->set_progress(3, package->getName());
}

void Installer::installPackages(cpkgs_t& list) {
    Log(Log::INFO) << "Create tiny repository only with resolved list and system packages";
    Repository tiny;
    // Filled once for all groups. Since it lists the installer's own package objects, a package
    // marked SYSTEM after one group counts as installed when the resolver looks for the next.
    fillTinyRepository(tiny, list);
    Log(Log::DEBUG) << "Installer::installPackages: tiny repository following:\n"
                    << "Number of packages: " << tiny.pkgList().size() << "\n";
    for (const Package* package : tiny.pkgList()) {
        Log(Log::DEBUG) << "  " << char(package->getType()) << " " << *package;
    }
    Log(Log::DEBUG) << "installPackages: find non-system package to installation";
    // Requirers are left out here as they are in the tiny repository, so the resolver is never
    // asked about a package it cannot find there.
    cpkgs_t installList;
    for (const Package* package : list) {
        if (isInstalled(package) || isRequirer(*package)) continue;
        installList.push_back(package);
        Log(Log::DEBUG) << "  add to installList " << *package;
    }
    Progress::stage(4, int(installList.size()));
    // The install list never shrinks; the types of its packages change instead. A package that
    // came along in an earlier group is already SYSTEM and gets no group of its own.
    while (std::any_of(installList.begin(), installList.end(),
                       [](const Package* package) { return !isInstalled(package); })) {
        Progress::interruption_point();
        cpkgs_t group;
        prepareInstallStep(group, installList, tiny);
        try {
            installGroup(group);
        } catch (const error&) {
            // The progress moves on for a failed group too, but the two record calls below are
            // skipped, so its packages are not taken for installed.
            markGroupProgress(group);
            throw;
        }
        markGroupProgress(group);
        // Has to come before updateSystemRepository(), which ends by purging the packages marked
        // REMOVED: an erased package marked later would stay in the repository until the next
        // group.
        recordRemovedInTiny(group, tiny);
        updateSystemRepository(group);
    }
}

void Installer::recordRemovedInTiny(const cpkgs_t& group, Repository& tiny) const {
    // The step's resolver makes its removers (a package that needs one being
    // removed) in the tiny repository, whose obsoletes index alone knows
    // them; the installed packages are the installer's own.
    for (const Package* package : group) {
        if (!isRemover(*package)) continue;
        for (Package* removed : tiny.findObsoletedBy(package)) {
            // What a remover obsoletes may include packages that were never installed; those keep
            // their type.
            if (removed->getType() != Package::SYSTEM) continue;
            Log(Log::DEBUG) << "DEBUG: The package " << *removed
                            << " was removed from the system by " << *package;
            removed->setType(Package::REMOVED);
        }
    }
}
