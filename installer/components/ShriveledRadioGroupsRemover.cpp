// The collapsing of radio groups that are no choice any more.
#include "installer/components/ShriveledRadioGroupsRemover.h"

#include "common/base/Log.h"

void ComponentManager::ShriveledRadioGroupsRemover::enterRadioGroup(
    const DwRadioGroup::ptr& group) {
    group->drop_not_allowed_switches();
    const size_t count = group->getAlternatives().size();
    if (count == 1) {
        pending_ = group;
    } else if (count == 0) {
        to_remove_.push_back(group);
    }
}

void ComponentManager::ShriveledRadioGroupsRemover::visit(const DwComponent::ptr& component) {
    if (!pending_) return;
    replacements_.emplace_back(pending_, component);
    pending_.reset();
}

void ComponentManager::ShriveledRadioGroupsRemover::finish() {
    for (const DwRadioGroup::ptr& group : to_remove_) manager_.edit_components_tree_remove(group);
    for (const auto& replacement : replacements_) {
        const DwComponent::ptr& component = replacement.second;
        Log{Log::DEBUG} << "rename component " << component->getName() << "("
                        << static_cast<const void*>(component.get()) << ") to "
                        << replacement.first->getName();
        manager_.edit_components_tree_replace(replacement.first, component);
        component->name = replacement.first->getName();
    }
}
