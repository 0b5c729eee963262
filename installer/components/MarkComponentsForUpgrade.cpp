// Requesting the upgrade of upgradable components, whole or by package class.
#include "installer/components/MarkComponentsForUpgrade.h"

#include <algorithm>

#include "common/packages/Package.h"

// Sorts upgradable components during the walk into whole upgrades, gathered as requests in a
// changeset, and single packages, gathered in a list. apply() consumes both, so it must follow the
// walk.
bool ComponentManager::MarkComponentsForUpgrade::hasWantedClass(
    const std::set<std::string>& classes) const {
    return std::any_of(names_.begin(), names_.end(),
                       [&classes](const std::string& name) { return classes.count(name) != 0; });
}

void ComponentManager::MarkComponentsForUpgrade::visit(const DwComponent::ptr& component) {
    if (component->getInstallMode() != DwComponent::UPGRADE) return;
    if (names_.empty() || hasWantedClass(component->classes)) {
        changeset_.setRequest(component, REQ_INSTALL);
        return;
    }
    bool appended = false;
    // The component's own classes did not match, so its packages are tested one by one: if two of
    // five match, those two are queued and the component is marked as partly upgraded.
    for (const Package* package : component->packages) {
        if (!hasWantedClass(package->getClasses())) continue;
        additional_.push_back(package);
        appended = true;
    }
    if (appended) component->setPartialUpgrade(true);
}

void ComponentManager::MarkComponentsForUpgrade::apply(ComponentManager& manager) {
    manager.resolveAndApplyChanges(&changeset_);
    manager.markAdditionalPackagesForUpgrade(additional_);
}
