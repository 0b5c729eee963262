// The component manager's edits of its tree: a node replaced by a component,
// a node removed.
#include <utility>

#include "common/base/Log.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/DwSubGroup.h"

namespace {

bool isGroup(const DwCompNode::ptr& node) {
    return boost::dynamic_pointer_cast<DwGroup>(node) != nullptr;
}

void replaceAt(std::vector<DwCompNode::ptr>& list, size_t at, const DwComponent::ptr& component) {
    Log{Log::DEBUG} << "DEBUG: find_and_edit: replace " << list[at]->getName() << " ("
                    << static_cast<const void*>(list[at].get()) << ") with " << component->getName()
                    << " (" << static_cast<const void*>(component.get()) << ")";
    list[at] = component;
    component->setRadioGroup(nullptr);
    // The component changes places with the first group of the list.
    for (size_t i = 0; i < list.size(); ++i) {
        if (isGroup(list[i])) {
            std::swap(list[i], list[at]);
            break;
        }
    }
}

/// Finds the group (by identity) in the list or below it and replaces it
/// with the component, or removes it without one; true once edited.
bool findAndEdit(std::vector<DwCompNode::ptr>& list, const DwCompNode::ptr& target,
                 const DwComponent::ptr& component) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (isGroup(list[i]) && list[i] == target) {
            if (component) {
                replaceAt(list, i, component);
            } else {
                Log{Log::DEBUG} << "DEBUG: find_and_edit: erase "
                                << static_cast<const void*>(target.get());
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return true;
        }
        DwSubGroup::ptr sub = boost::dynamic_pointer_cast<DwSubGroup>(list[i]);
        if (sub && findAndEdit(sub->editChildren(), target, component)) return true;
    }
    return false;
}

}  // namespace

void ComponentManager::edit_components_tree_replace(const DwCompNode::ptr& group,
                                                    const DwComponent::ptr& component) {
    if (!findAndEdit(nodes_, group, component)) {
        Log{Log::DEBUG} << "DEBUG: edit_components_tree_replace: "
                        << static_cast<const void*>(group.get()) << " not found!";
    }
}

void ComponentManager::edit_components_tree_remove(const DwCompNode::ptr& group) {
    if (!findAndEdit(nodes_, group, DwComponent::ptr())) {
        Log{Log::DEBUG} << "DEBUG: edit_components_tree_remove: "
                        << static_cast<const void*>(group.get()) << " not found!";
    }
}
