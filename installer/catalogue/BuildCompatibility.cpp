// How a build is matched against the running system and tied to its release.
#include <algorithm>

#include "common/system/Opsys.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Release.h"

// Matches a build against a given system by way of a temporary Opsys value, ties it to its release
// by looking it up in the release's own list, and collects build-level packages and actions.
bool Build::isCompatible(const Opsys& system) const {
    return Opsys(os_name, os_vendor, os_version, os_arch, environment).matches(system, false);
}

// Compares addresses, so another build with equal fields does not count.
bool Build::isReleaseBuild() const {
    const boost::shared_ptr<Release> parent = getRelease();
    if (!parent) return false;
    return std::any_of(parent->builds.begin(), parent->builds.end(),
                       [this](const boost::shared_ptr<Build>& own) { return own.get() == this; });
}

void Build::addPackagesAndSetActions(const cpkgs_t& more,
                                     const Bootstrapper::actions_t& build_actions) {
    // Packages accumulate over repeated calls, whereas the actions are replaced by the latest
    // list.
    addPackages(more);
    actions = build_actions;
}

void Build::addPackages(const cpkgs_t& more) {
    packages.insert(packages.end(), more.begin(), more.end());
}
