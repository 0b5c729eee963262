// The walk that marks the components and radio groups named in a list with one request,
// directly in the tree, each name of the product filter taken once.
#include "installer/components/MarkSpecifiedNamesComponents.h"

#include "common/base/Log.h"

// Checks the product before erasing, so a component of another product does not use up a name.
// Erasing is what makes a name count once: with the names {"a"}, the first "a" walked is taken and
// a second one gets false.
bool ComponentManager::MarkSpecifiedNamesComponents::take(const std::string& name,
                                                          const std::string& product_id) {
    if (!filter_.empty() && product_id != filter_) return false;
    return names_.erase(name) != 0;
}

void ComponentManager::MarkSpecifiedNamesComponents::visit(const DwComponent::ptr& component) {
    if (take(component->getName(), component->getProductId())) {
        ComponentManager::markComponent(component, request_);
    }
}

void ComponentManager::MarkSpecifiedNamesComponents::enterRadioGroup(
    const DwRadioGroup::ptr& group) {
    // take() runs before the isEmpty() test, so the name of an empty group still counts as found
    // and finish() does not report it.
    if (!take(group->getName(), group->getProductId()) || group->isEmpty()) return;
    // An alternative already selected stays as it is; the default is chosen just for a group with
    // none selected.
    if (request_ == REQ_INSTALL && !group->hasSelected(nullptr)) {
        DwComponent::ptr chosen = group->getSelectedOrDefault(nullptr);
        if (chosen->getInstallMode() != DwComponent::ERROR) chosen->select();
    } else if (request_ == REQ_REMOVE && group->hasSelected(nullptr)) {
        DwComponent::ptr chosen = group->getSelectedOrDefault(nullptr);
        if (chosen->getInstallMode() != DwComponent::ERROR) chosen->remove();
    }
}

void ComponentManager::MarkSpecifiedNamesComponents::finish() {
    // What is left here was matched by neither a component nor a radio group of the filtered
    // product.
    if (names_.empty()) return;
    Log log{Log::INFO};
    if (filter_.empty()) {
        log << "Warning: following component(s) not found: ";
    } else {
        log << "Warning: following component(s) not found in product " << filter_ << ": ";
    }
    for (const std::string& name : names_) log << " '" << name << "'";
}
