/*
 * Collects radio groups left with one alternative or none during the walk, then replaces or
 * removes them in the manager's tree in finish(). The walk must visit a group's remaining
 * component right after entering the group.
 */
#pragma once

#include <utility>
#include <vector>

#include "installer/components/ComponentManager.h"
#include "installer/components/DwRadioGroup.h"

class ComponentManager::ShriveledRadioGroupsRemover : public ComponentManager::Visitor {
  public:
    explicit ShriveledRadioGroupsRemover(ComponentManager& manager) : manager_(manager) {}

    void enterRadioGroup(const DwRadioGroup::ptr& group) override;
    void visit(const DwComponent::ptr& component) override;
    void finish() override;

  private:
    void recordBarred(const DwRadioGroup& group, const DwRadioGroup::alternatives_t& before);

    ComponentManager& manager_;
    /* Set from entering a group with a single alternative until its component is visited,
       otherwise null. */
    DwRadioGroup::ptr pending_;
    std::vector<DwRadioGroup::ptr> to_remove_;
    std::vector<std::pair<DwRadioGroup::ptr, DwComponent::ptr>> replacements_;
};
