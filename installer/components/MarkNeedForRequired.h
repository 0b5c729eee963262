#pragma once

#include "headers/checked_pointer.h"
#include "installer/components/ComponentManager.h"

/// For each required component, requests the installation of the
/// components it needs (getComponentsForCheckWith) in its product. A null
/// manager is an error when a required component is visited.
class ComponentManager::MarkNeedForRequired : public ComponentManager::Visitor {
  public:
    explicit MarkNeedForRequired(ComponentManager* manager) : manager_(manager) {}

    void visit(const DwComponent::ptr& component) override;

  private:
    checked_pointer<ComponentManager> manager_;
};
