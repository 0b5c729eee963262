// How two components of one product relate under a changeset: conflicts,
// hardwired components left at an older version, and requirements of
// components and of radio groups.

#include <algorithm>

#include "installer/components/ComponentsChangeset.h"
#include "installer/components/DwComponent.h"
#include "installer/components/DwRadioGroup.h"

namespace {
bool lists(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

// A name in a list never refers to a component of another product.
bool DwComponent::sameProduct(const DwComponent& other) const {
    return getProductId() == other.getProductId();
}

bool DwComponent::conflictsWith(const boost::shared_ptr<const DwComponent>& other,
                                const ComponentsChangeset*) const {
    if (!sameProduct(*other)) return false;
    return lists(conflicts, other->name) || lists(other->conflicts, name);
}

bool DwComponent::isRequiredByOlder(const boost::shared_ptr<const DwComponent>& other,
                                    const ComponentsChangeset* changeset) const {
    if (!sameProduct(*other)) return false;
    return lists(other->hardwired_with, name) &&
           ComponentsChangeset::getDefault(changeset)->willBeInstalledOlder(other);
}

bool DwComponent::dependsOn(const boost::shared_ptr<const DwComponent>& other,
                            const ComponentsChangeset* changeset) const {
    if (!sameProduct(*other)) return false;
    const ComponentsChangeset& cs = *ComponentsChangeset::getDefault(changeset);
    if (lists(requires_components, other->name) && cs.willBeNotInstalled(other)) return true;
    if (lists(other->hardwired_with, name) && cs.willBeInstalledOlder(other)) return true;
    return requiresOtherGroup(other, cs);
}

// Requiring a radio group is met by any alternative that will be installed;
// when none will be, the requirement points at the installed alternative
// being removed and at the group's default alternative.
bool DwComponent::requiresOtherGroup(const boost::shared_ptr<const DwComponent>& other,
                                     const ComponentsChangeset& changeset) const {
    const DwRadioGroup* group = other->getRadioGroup();
    if (!group) return false;
    for (const std::string& required : requires_components) {
        if (required != group->getName()) continue;
        if (group->hasSelected(&changeset)) continue;
        if (other->isInstalled() && changeset.getRequest(other) == REQ_REMOVE) return true;
        if (group->getDefaultName() == other->name) return true;
    }
    return false;
}
