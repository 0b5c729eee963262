// The collapsing of radio groups that are no choice any more.
#include "installer/components/ShriveledRadioGroupsRemover.h"

#include <algorithm>

#include "common/base/Log.h"

namespace {

/// The first installed alternative of the group, or null.
DwComponent::ptr installed_alternative(const DwRadioGroup& group) {
    for (const DwComponent::ptr& alternative : group.getAlternatives())
        if (alternative->isInstalled()) return alternative;
    return DwComponent::ptr();
}

}  // namespace

void ComponentManager::ShriveledRadioGroupsRemover::enterRadioGroup(
    const DwRadioGroup::ptr& group) {
    // Copied by value before the drop, so that recordBarred() can tell which alternatives have
    // gone.
    const DwRadioGroup::alternatives_t before = group->getAlternatives();
    group->drop_not_allowed_switches();
    recordBarred(*group, before);
    const size_t count = group->getAlternatives().size();
    // A group left with one alternative waits in pending_ for the visit of that component; a group
    // left with none is noted for removal. The tree itself is not edited until finish(), so the
    // walk does not run over a changing tree.
    if (count == 1) {
        pending_ = group;
    } else if (count == 0) {
        to_remove_.push_back(group);
    }
}

void ComponentManager::ShriveledRadioGroupsRemover::visit(const DwComponent::ptr& component) {
    // The first component visited after enterRadioGroup() is taken as the survivor. Clearing
    // pending_ keeps later components from being paired with the same group.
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
        // The component takes the group's place and then its name, so it is found under the
        // group's name from here on. The log line above comes first because it prints the old
        // name.
        manager_.edit_components_tree_replace(replacement.first, component);
        component->name = replacement.first->getName();
    }
}

// The alternatives the switch rules dropped, with the installed one that
// barred them, for the refusal of a request that names one of them.
void ComponentManager::ShriveledRadioGroupsRemover::recordBarred(
    const DwRadioGroup& group, const DwRadioGroup::alternatives_t& before) {
    const DwRadioGroup::alternatives_t& after = group.getAlternatives();
    // Equal sizes are taken to mean that nothing was dropped.
    if (after.size() == before.size()) return;
    // Null when no remaining alternative is installed; the record is then added with a null
    // installed component.
    const DwComponent::ptr installed = installed_alternative(group);
    const std::string& description = group.getDescription();
    for (const DwComponent::ptr& alternative : before) {
        if (std::find(after.begin(), after.end(), alternative) != after.end()) continue;
        manager_.addBarredAlternative(
            {alternative, installed, description.empty() ? group.getName() : description});
    }
}
