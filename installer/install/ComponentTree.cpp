// The installer's view of the loaded component tree: its package lists, its bootstrapper
// actions and the base build's environment.
#include "installer/install/ComponentTree.h"

#include "installer/catalogue/Build.h"
#include "installer/components/ComponentManager.h"
#include "installer/loader/Bootstrapper.h"
#include "installer/plan/BootstrapperPackagesToInstall.h"
#include "installer/plan/PackagesToInstall.h"

void ComponentTree::bootstrapperPackages(cpkgs_t& list, Repository* repository) {
    BootstrapperPackagesToInstall::collect(manager_, list, repository);
}

void ComponentTree::requestedPackages(cpkgs_t& list, Repository* repository,
                                      SystemSpecificConfigurator* configurator) {
    PackagesToInstall::collect(manager_, list, repository, configurator);
}

// Passes the bootstrapper's verdict on unchanged; nothing is logged or retried here, so a caller
// that drops the result loses the failure.
bool ComponentTree::performActions(const std::string& sequence, bool all_components) {
    return Bootstrapper::performActions(manager_, sequence, all_components);
}

bool ComponentTree::performPkgsFailureActions() {
    return Bootstrapper::performPkgsFailureActions(manager_);
}

// A tree without a base component, or a base component without a build, gives the empty text,
// which a caller cannot tell from a build whose environment is empty.
std::string ComponentTree::environment() const {
    const DwComponent::ptr base = manager_.getBaseComponent("");
    // The order of the tests matters: getBuild() may be called only once base is known not to be
    // null.
    if (!base || !base->getBuild()) return std::string();
    return base->getBuild()->environment;
}
