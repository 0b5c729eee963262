// The component manager: the tree of the loaded builds, its visitors and the dispatch of
// nodes to them.
#include "installer/components/ComponentManager.h"

#include "common/base/error.h"
#include "installer/components/DwRadioGroup.h"
#include "installer/components/DwSubGroup.h"

void ComponentManager::Visitor::enterRadioGroup(const boost::shared_ptr<DwRadioGroup>&) {}
void ComponentManager::Visitor::enterGroup(const boost::shared_ptr<DwGroup>&) {}
void ComponentManager::Visitor::leaveGroup(const boost::shared_ptr<DwGroup>&) {}
void ComponentManager::Visitor::leaveRadioGroup(const boost::shared_ptr<DwRadioGroup>&) {}
void ComponentManager::Visitor::finish() {}

void ComponentManager::accept(Visitor& visitor) const {
    for (const DwCompNode::ptr& node : nodes_) dispatch(node, visitor);
    visitor.finish();
}

void ComponentManager::dispatch(const DwCompNode::ptr& node, Visitor& visitor) const {
    // A copy keeps the node alive while the visitor works on it.
    const DwCompNode::ptr held = node;
    if (DwComponent::ptr component = boost::dynamic_pointer_cast<DwComponent>(held)) {
        visitor.visit(component);
    } else if (DwRadioGroup::ptr radio = boost::dynamic_pointer_cast<DwRadioGroup>(held)) {
        visitor.enterRadioGroup(radio);
        // Copies: a visitor that changes a group's members does not upset the walk.
        const DwRadioGroup::alternatives_t alternatives = radio->getAlternatives();
        for (const DwComponent::ptr& alternative : alternatives) visitor.visit(alternative);
        visitor.leaveRadioGroup(radio);
    } else if (DwSubGroup::ptr group = boost::dynamic_pointer_cast<DwSubGroup>(held)) {
        visitor.enterGroup(group);
        const nodes_t children = group->getChildren();
        for (const DwCompNode::ptr& child : children) dispatch(child, visitor);
        visitor.leaveGroup(group);
    } else {
        THROW_INTERNAL_ERROR("installer/components/ComponentManager");
    }
}
