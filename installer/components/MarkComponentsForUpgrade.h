#pragma once

#include <string>
#include <vector>

#include "common/repository/Repository.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"

/// Walk it over the tree, then apply it to the same manager. Only upgradable
/// components (mode UPGRADE) are looked at. Without names every one of them
/// is requested for installation; with names (class names), those with one
/// of the classes are, and of the others the packages carrying one of the
/// classes are upgraded alone: the component keeps its request and is
/// marked as partially upgraded.
class ComponentManager::MarkComponentsForUpgrade : public ComponentManager::Visitor {
  public:
    explicit MarkComponentsForUpgrade(const std::vector<std::string>& names) : names_(names) {}

    void visit(const DwComponent::ptr& component) override;
    /// Resolves and applies the requested upgrades (a conflict is the
    /// resolution's error), then hands the packages upgraded alone to the
    /// manager.
    virtual void apply(ComponentManager& manager);

    const ComponentsChangeset& getChangeset() const { return changeset_; }
    const cpkgs_t& getAdditionalPackages() const { return additional_; }

  private:
    bool hasWantedClass(const std::set<std::string>& classes) const;

    std::vector<std::string> names_;
    ComponentsChangeset changeset_;
    cpkgs_t additional_;
};
