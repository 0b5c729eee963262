#pragma once

#include "installer/components/ComponentManager.h"

/// A visitor made of one function called for each component of the walk
/// (alternatives of radio groups included).
template <typename F>
class EachComponent : public ComponentManager::Visitor {
  public:
    explicit EachComponent(F f) : f_(f) {}
    void visit(const DwComponent::ptr& component) override { f_(component); }

  private:
    F f_;
};

/// Walks the manager's tree and calls f with each component.
template <typename F>
void forEachComponent(const ComponentManager& manager, F f) {
    EachComponent<F> visitor(f);
    manager.accept(visitor);
}
