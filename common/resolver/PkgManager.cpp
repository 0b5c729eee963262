// The resolver's public face: every operation is the workings' own.
#include "common/resolver/PkgManager.h"

#include "common/resolver/PkgManagerImpl.h"

// Hands the operations to a PkgManagerImpl that impl_ owns, and binds os_arch, level and
// resolvedDependencies to that object's members, so impl_ must stay declared before them.
PkgManager::PkgManager(Repository& repository, cpkgs_t* necessaryList, settings_t settings)
    : impl_(std::make_unique<PkgManagerImpl>(repository, necessaryList, settings)),
      os_arch(impl_->os_arch),
      level(impl_->level),
      resolvedDependencies(impl_->resolvedDependencies) {}

// Defined here, where PkgManagerImpl is a complete type; unique_ptr needs that to delete it, and
// the header only declares the class.
PkgManager::~PkgManager() = default;

void PkgManager::addRequestedPackages(const cpkgs_t& packages) {
    impl_->addRequestedPackages(packages);
}

void PkgManager::addPreferredPackage(const std::string& name) {
    PkgManagerImpl::addPreferredPackage(name);
}

void PkgManager::findRequiredFor(const Package* package) { impl_->findRequiredFor(package); }

void PkgManager::findNecessaryPackages(bool predicted) { impl_->findNecessaryPackages(predicted); }

cpkgs_t& PkgManager::necessaryList() { return impl_->necessaryList(); }

std::size_t PkgManager::blackListSize() const { return impl_->blackListSize(); }
