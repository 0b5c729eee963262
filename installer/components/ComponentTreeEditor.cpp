// The tree editor of the component manager and the collapsing of radio
// groups that are no choice any more.
#include <utility>

#include "common/base/Log.h"
#include "installer/components/DwSubGroup.h"
#include "installer/components/ShriveledRadioGroupsRemover.h"

namespace {

// Edits the component tree in place and collapses radio groups that no longer offer a choice.
// During a walk the remover only notes groups: an empty one is to be erased, and one with a single
// alternative is paired with the component visited next. finish() carries out the edits through
// the manager, whose edit methods search the nested lists for the group by address. The walk must
// therefore be complete before finish() is called.
bool isGroup(const DwCompNode::ptr& node) {
    return boost::dynamic_pointer_cast<DwGroup>(node) != nullptr;
}

// Puts the component in the group's slot and then swaps it with the first remaining group. For c,
// G1, G2 with G2 replaced by x, the list becomes c, G1, x and then c, x, G1.
void replaceAt(std::vector<DwCompNode::ptr>& list, size_t at, const DwComponent::ptr& component) {
    Log{Log::DEBUG} << "DEBUG: find_and_edit: replace " << list[at]->getName() << " ("
                    << static_cast<const void*>(list[at].get()) << ") with "
                    << component->getName() << " (" << static_cast<const void*>(component.get())
                    << ")";
    list[at] = component;
    // The component now stands on its own and must no longer count as an alternative of the group.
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
            // Leaves at once, as the list has just changed under the loop; only the first
            // occurrence is edited.
            return true;
        }
        // The search descends into subgroups only, not into the alternatives of radio groups.
        DwSubGroup::ptr sub = boost::dynamic_pointer_cast<DwSubGroup>(list[i]);
        if (sub && findAndEdit(sub->editChildren(), target, component)) return true;
    }
    return false;
}

}  // namespace

// A group that is not found leaves the tree unchanged and is merely logged.
void ComponentManager::edit_components_tree_replace(const DwCompNode::ptr& group,
                                                    const DwComponent::ptr& component) {
    if (!findAndEdit(nodes_, group, component)) {
        Log{Log::DEBUG} << "DEBUG: edit_components_tree_replace: "
                        << static_cast<const void*>(group.get()) << " not found!";
    }
}

void ComponentManager::edit_components_tree_remove(const DwCompNode::ptr& group) {
    // The null component is what makes findAndEdit erase instead of replace.
    if (!findAndEdit(nodes_, group, DwComponent::ptr())) {
        Log{Log::DEBUG} << "DEBUG: edit_components_tree_remove: "
                        << static_cast<const void*>(group.get()) << " not found!";
    }
}

// Counts only after the disallowed switches are dropped, since that may shrink the group. Groups
// with two or more alternatives left stay as they are.
void ComponentManager::ShriveledRadioGroupsRemover::enterRadioGroup(const DwRadioGroup::ptr& group) {
    group->drop_not_allowed_switches();
    const size_t count = group->getAlternatives().size();
    if (count == 1) {
        pending_ = group;
    } else if (count == 0) {
        to_remove_.push_back(group);
    }
}

// Relies on the walk entering a group before visiting its component: the first visit after a
// single-alternative group completes the pair, and the reset keeps later components from being
// paired with it.
void ComponentManager::ShriveledRadioGroupsRemover::visit(const DwComponent::ptr& component) {
    if (!pending_) return;
    replacements_.emplace_back(pending_, component);
    pending_.reset();
}

// Edits wait until here because erasing or swapping nodes during the walk would disturb the lists
// being walked.
void ComponentManager::ShriveledRadioGroupsRemover::finish() {
    for (const DwRadioGroup::ptr& group : to_remove_) manager_.edit_components_tree_remove(group);
    for (const auto& replacement : replacements_) {
        const DwComponent::ptr& component = replacement.second;
        Log{Log::DEBUG} << "rename component " << component->getName() << "("
                        << static_cast<const void*>(component.get()) << ") to "
                        << replacement.first->getName();
        manager_.edit_components_tree_replace(replacement.first, component);
        // The component takes over the group's name, so it can be found under that name from now
        // on. This comes last, as the log lines above show its old name.
        component->name = replacement.first->getName();
    }
}
