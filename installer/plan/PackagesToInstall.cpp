// Collects the packages to hand to the resolver for the requests of the component tree:
// the build packages of each component to install or upgrade, and the installed ones to keep.
#include "installer/plan/PackagesToInstall.h"

#include <algorithm>
#include <cstring>

#include "common/base/Log.h"
#include "common/base/StringPool.h"
#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/packages/Version.h"
#include "common/repository/RemoverMatch.h"
#include "headers/checked_pointer.h"
#include "installer/components/DwRadioGroup.h"
#include "installer/plan/ComponentLookup.h"

namespace {

const char* const kListsUnit = "installer/plan/PackagesToInstall";

/// The first entry with key provides that describes the installed system.
const Component::package_entry* providingEntry(Repository& repository,
                                               const DwComponent& component) {
    // The order of the entries decides when several match. The returned pointer leads into the
    // component's own entries, so it is valid only while those stay unchanged.
    for (const Component::package_entry& entry : component.package_entries) {
        if (!entry.keyprovides.empty() && ComponentLookup::matchesSystem(repository, entry))
            return &entry;
    }
    return nullptr;
}

}  // namespace

// The components are visited before the manager's two lists, and a listed name isn't taken again
// as a build package. A component's choice of a package therefore wins over an additional upgrade
// of the same name.
void PackagesToInstall::collect(const ComponentManager& manager, cpkgs_t& list,
                                Repository* repository, SystemSpecificConfigurator* configurator) {
    checked_pointer<Repository> checked(repository);
    Log(Log::INFO) << "Getting packages to installation list:";
    InstallList install(list, *checked);
    PackagesToInstall visitor(install, configurator);
    manager.accept(visitor);
    visitor.addPackageList(manager.getExplicitRemovals());
    visitor.addPackageList(manager.getAdditionalUpgrades());
    Log(Log::INFO) << "Following packages will be installed: " << install.describe();
    Log(Log::INFO) << " ----------------";
}

// Installing is tested first, so a component never contributes both packages and removers of its
// own; one that is neither installed, upgraded nor removed adds nothing.
void PackagesToInstall::visit(const DwComponent::ptr& component) {
    if (component->willBeInstalledOrUpgraded())
        addInstalled(*component);
    else if (component->willBeRemoved())
        addRemoved(*component);
}

void PackagesToInstall::addInstalled(const DwComponent& component) {
    Log(Log::DEBUG) << "Get packages for installation from selected component " << component.name;
    // Build packages go in before the key packages, so that a key package the build already
    // supplies is found listed and isn't looked up again.
    list_.addBuildPackages(&component, component.packages);
    addRemovalNames(component);
    addEntryKeyPackages(component);
}

void PackagesToInstall::addRemovalNames(const DwComponent& component) {
    if (component.rmpackages.empty()) return;
    Log(Log::DEBUG) << "Get packages for removal from selected component " << component.name
                    << " (via <rmpackages>)";
    for (const std::string& name : component.rmpackages) {
        // A name that is not installed needs no remover and is passed over silently.
        if (!list_.repository().findInstalled(internString(name))) continue;
        // The empty architecture makes the remover apply to the bare name. Without a component,
        // the removal isn't registered with the release's progress.
        list_.schedule(list_.repository().addRemoverFor(name, ""), nullptr,
                       "  Scheduling the following package for remove: " + name);
    }
}

void PackagesToInstall::addEntryKeyPackages(const DwComponent& component) {
    if (component.package_entries.empty()) return;
    const Component::package_entry* entry = providingEntry(list_.repository(), component);
    // When no entry with key provides matches the system, the first entry's key packages are used,
    // even if that entry was itself rejected. Its key provides are then ignored.
    if (!entry) {
        addKeyPackages(component, component.package_entries.front().keypackages);
        return;
    }
    addKeyPackages(component, entry->keypackages);
    std::vector<std::string> providers;
    // Each provide is turned into the name of the installed package that supplies it. Those names
    // then take the same path as key packages, so a provider is scheduled only if a newer build
    // package is found for it. If "libfoo" is provided by installed foo 1.0, a foo 1.1 of the
    // build is scheduled.
    for (const std::string& provide : entry->keyprovides) {
        const Package* provider = list_.repository().findBestProvider(provide);
        // A missing provider ends the whole collection, whereas a key package without a candidate
        // only brings a warning.
        if (!provider) {
            error e = error::repository();
            e << "Failed to add package to install list by key provide: no packages that "
                 "provide '"
              << provide << "' are installed.";
            throw e;
        }
        // The provider must come from the installed system; one of another type breaks that
        // assumption and is an internal error.
        if (provider->getType() != Package::SYSTEM) THROW_INTERNAL_ERROR(kListsUnit);
        providers.push_back(provider->getName());
    }
    addKeyPackages(component, providers);
}

void PackagesToInstall::addKeyPackages(const DwComponent& component,
                                       const std::vector<std::string>& names) {
    Repository& repository = list_.repository();
    for (const std::string& name : names) {
        // Also catches names scheduled earlier in this same loop, since schedule() records them.
        if (list_.holdsName(name)) continue;
        const Package* latest =
            ComponentLookup::findLatest(component, name, repository, configurator_, false);
        if (!latest) {
            Log(Log::WARNING) << "Warning: key package " << name << " is not available";
            continue;
        }
        // The candidate is looked up again by its exact name, version and architecture so that the
        // repository's own entry is listed where there is one; otherwise the candidate itself is
        // used.
        const Package* q =
            repository.findPackage(latest->getName(), latest->getVersion(), latest->getArch());
        if (!q) q = latest;
        // The package's own name is used here because the requested one may be a path.
        const Package* installed = repository.findInstalled(q->getName());
        // Unlike for build packages, the vendor is checked before the version. The outcome is the
        // same, as either skips the package; only the logged reason differs.
        if (installed && q->getType() != Package::BUILD) {
            Log(Log::INFO) << "  skip keypackage '" << *q << "'"
                           << " from component " << component.name
                           << " - package is shipped by another vendor"
                           << " (in system " << *installed << ")";
            continue;
        }
        // With 2.0 installed, a candidate 2.0 is skipped and 2.1 is scheduled.
        if (installed && !(installed->getVersion() < q->getVersion())) {
            Log(Log::INFO) << "  skip keypackage '" << *q << "'"
                           << " from component " << component.name
                           << " - same or newer version of this package is already installed"
                           << " (in system " << *installed << ")";
            continue;
        }
        list_.schedule(q, &component,
                       "  add package from keypackage to install list: " + q->fileNameText());
    }
}

bool PackagesToInstall::replacedInRadioGroup(const DwComponent& component) const {
    const DwRadioGroup* group = component.getRadioGroup();
    if (!group) return false;
    // visit() comes here only for a component that is not to be installed or upgraded, so a chosen
    // one that is must be another member of the group.
    const DwComponent::ptr chosen = group->getSelectedOrDefault(nullptr);
    if (!chosen || !chosen->willBeInstalledOrUpgraded()) return false;
    Log(Log::DEBUG) << "  Skip packages of component " << component.name
                    << " as it is part of radio group "
                    << "and packages should be removed via package dependencies "
                    << "(of packages from component " << chosen->name << ")";
    return true;
}

void PackagesToInstall::addRemoved(const DwComponent& component) {
    Log(Log::DEBUG) << "Get packages for removal from selected component " << component.name;
    if (replacedInRadioGroup(component)) return;
    // Unlike the removal names, these packages get removers without a check that they are
    // installed.
    for (const Package* package : component.packages) {
        const std::string name = package->getName();
        const std::string arch = package->getArch();
        // Two removed components may share a package; the second finds the remover listed. The
        // architecture is part of the key, so foo for i386 and foo for x86_64 each get their own.
        if (list_.holdsRemoverFor(name, arch)) continue;
        list_.schedule(list_.repository().addRemoverFor(name, arch), nullptr,
                       "  Scheduling the following package for remove: " + name +
                           (arch.empty() ? "" : ":" + arch));
    }
}

// Splits the list because removers must not go through the build package rules, which look a
// package up and compare it with the installed version. Order within each half is kept, and the
// removers are scheduled last.
void PackagesToInstall::addPackageList(const cpkgs_t& packages) {
    cpkgs_t removers;
    cpkgs_t rest;
    for (const Package* package : packages) {
        if (isRemoverPackage(*package))
            removers.push_back(package);
        else
            rest.push_back(package);
    }
    list_.addBuildPackages(nullptr, rest);
    for (const Package* remover : removers) {
        const Dependency::ptr obsolete = remover->getObsolete(0);
        if (!obsolete) THROW_INTERNAL_ERROR(kListsUnit);
        // The check is on the name the remover obsoletes, not on the remover's own name, which is
        // not that of the package to be taken away.
        if (list_.repository().findInstalled(internString(obsolete->getName())))
            list_.schedule(
                remover, nullptr,
                "  Scheduling the following package for remove: " + remover->fileNameText());
    }
}
