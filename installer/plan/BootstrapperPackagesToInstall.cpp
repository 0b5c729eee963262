// The bootstrapper packages that go in before the preparing actions: those of each
// component to install or upgrade, and the build's own once per build.
#include "installer/plan/BootstrapperPackagesToInstall.h"

#include "common/base/Log.h"
#include "headers/checked_pointer.h"
#include "installer/catalogue/Build.h"

// Runs one visitor over the manager's components. The visitor keeps references to install and
// manager, so both must live until accept() returns, and the summary is logged only after that,
// once the list is complete.
void BootstrapperPackagesToInstall::collect(const ComponentManager& manager, cpkgs_t& list,
                                            Repository* repository) {
    checked_pointer<Repository> checked(repository);
    Log(Log::INFO) << "\nGetting bootstrapper packages to installation list:";
    InstallList install(list, *checked);
    BootstrapperPackagesToInstall visitor(install, manager);
    manager.accept(visitor);
    Log(Log::INFO) << "Following bootstrapper packages will be installed: " << install.describe();
    Log(Log::INFO) << " ---------------- ";
}

void BootstrapperPackagesToInstall::visit(const DwComponent::ptr& component) {
    // Returning here before products_ is touched matters: a skipped component must not use up its
    // product's single turn.
    if (!component->willBeInstalledOrUpgraded()) return;
    Log(Log::DEBUG) << "Get bootstrapper packages to installation from selected component "
                    << component->name;
    list_.addBuildPackages(component.get(), component->bootstrapperPackages);
    const std::string product_id = component->getProductId();
    // insert() reports false for an id already present. With three components of one product to
    // install, each adds its own packages, but the build's are added only on the first visit.
    if (!products_.insert(product_id).second) return;
    Log(Log::DEBUG) << "Get bootstrapper packages to installation from selected product with id "
                    << product_id;
    // The build is taken from the visited component, while its packages are entered under the
    // product's base component.
    const DwComponent::ptr base = manager_.getBaseComponent(product_id);
    list_.addBuildPackages(base.get(), component->getBuild()->packages);
}
