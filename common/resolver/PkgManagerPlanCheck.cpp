// The last look at a completed necessary list: the packages installed once
// it is carried out must meet each other's requirements and conflict with
// none of each other, as the package manager checks them. The procedure
// settles each relation where it meets it; this catches what a later step
// undid (a removal after a requirement was settled, a package taken along
// that another needed), so that no plan reaches the package manager only to
// be refused there.
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/DependencyLogical.h"
#include "common/repository/RemoverMatch.h"
#include "common/resolver/PkgManagerImpl.h"

namespace pkg_manager_plan_check {

/// What the plan does to the installed packages.
class PlannedSystem {
  public:
    PlannedSystem(const cpkgs_t& plan, const PkgManagerImpl& resolver, Repository& repository)
        : resolver_(resolver) {
        for (const Package* entry : plan) {
            if (isRemoverPackage(*entry)) {
                if (const DependencyLogical* removed =
                        DependencyLogical::cast(entry->getObsoletes().front().get()))
                    removedNames_.insert(removed->getInternedName());
            } else if (entry->getType() != Package::SYSTEM && entry->getType() != Package::DUMMY) {
                installs_.push_back(entry);
            }
        }
        // The package manager removes the installed packages that a package
        // it installs obsoletes.
        for (const Package* install : installs_)
            for (const Package* old : repository.findObsoletedBy(install))
                if (old->getType() == Package::SYSTEM) obsoleted_.push_back(old);
    }

    /// Whether package is installed once the plan is carried out.
    bool installedAfter(const Package* package) const {
        for (const Package* install : installs_)
            if (install == package) return true;
        if (package->getType() != Package::SYSTEM) return false;
        if (removedNames_.count(package->getName())) return false;
        for (const Package* old : obsoleted_)
            if (old == package) return false;
        return replacementOf(package) == nullptr;
    }

    /// The package the plan installs in place of an installed one, or null.
    const Package* replacementOf(const Package* installed) const {
        for (const Package* install : installs_) {
            if (install->getName() == installed->getName() &&
                resolver_.isSamePackageSlot(install, installed))
                return install;
        }
        return nullptr;
    }

    const cpkgs_t& installs() const { return installs_; }
    const std::set<const char*>& removedNames() const { return removedNames_; }
    const cpkgs_t& obsoleted() const { return obsoleted_; }

  private:
    const PkgManagerImpl& resolver_;
    cpkgs_t installs_;
    cpkgs_t obsoleted_;  ///< installed packages that an install obsoletes
    std::set<const char*> removedNames_;  ///< interned
};

}  // namespace pkg_manager_plan_check

using pkg_manager_plan_check::PlannedSystem;

// An installed package is held only to what the plan changes: a relation
// of its that was broken before stays the system's own affair.
std::string PkgManagerImpl::brokenRelationIn(const Package* package, const PlannedSystem& after) {
    const bool installed = package->getType() == Package::SYSTEM;
    for (const Dependency::ptr& requirement : package->getRequires()) {
        bool metAfter = false, metBefore = false;
        for (const Dependency::ptr& provider : repository_.getResolved(*requirement)) {
            metAfter = metAfter || after.installedAfter(provider->owner);
            metBefore = metBefore || provider->owner->getType() == Package::SYSTEM;
        }
        if (!metAfter && (!installed || metBefore) && !isArtificialRequire(requirement->toString()))
            return package->toString() + " needs '" + requirement->toString() + "'";
    }
    for (const Repository::range_t others :
         {repository_.findConflictsOf(package), repository_.findConflictingWith(package)}) {
        for (const Package* other : others) {
            if (installed && other->getType() == Package::SYSTEM) continue;
            if (other != package && after.installedAfter(other))
                return package->toString() + " conflicts with " + other->toString();
        }
    }
    return std::string();
}

void PkgManagerImpl::checkPlan() {
    const PlannedSystem after(*necessaryList_, *this, repository_);
    // What the plan installs, what it keeps of the installed packages it
    // chose, and the installed packages that needed what it takes away.
    std::vector<const Package*> checked(after.installs().begin(), after.installs().end());
    for (const Package* entry : *necessaryList_) {
        if (entry->getType() == Package::SYSTEM && after.installedAfter(entry))
            checked.push_back(entry);
    }
    std::vector<const char*> goneNames(after.removedNames().begin(), after.removedNames().end());
    for (const Package* install : after.installs()) goneNames.push_back(install->getName());
    for (const Package* old : after.obsoleted()) goneNames.push_back(old->getName());
    for (const char* name : goneNames) {
        const Repository::range_t named = repository_.findByName(name);
        const std::vector<const Package*> gone(named.begin(), named.end());
        for (const Package* installed : gone) {
            if (installed->getType() != Package::SYSTEM || after.installedAfter(installed))
                continue;
            const Repository::range_t requirers = repository_.findRequirersOf(installed);
            for (const Package* requirer : requirers)
                if (after.installedAfter(requirer)) checked.push_back(requirer);
        }
    }
    for (const Package* package : checked) {
        const std::string broken = brokenRelationIn(package, after);
        if (broken.empty()) continue;
        Log(Log::WARNING) << "The packages to install would leave a broken system: " << broken;
        error e =
            error::dependencies(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED);
        e << Messages().get("err_bad_deps");
        throw e;
    }
}
