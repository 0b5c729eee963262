#pragma once

#include <set>
#include <string>

#include "common/repository/Repository.h"
#include "installer/components/ComponentManager.h"
#include "installer/plan/InstallList.h"

/// Collects the bootstrapper packages installed before the preparing
/// actions: those of each component to install or upgrade, and once per
/// product those of the build of its first such component (under the
/// product's base component).
class BootstrapperPackagesToInstall : public ComponentManager::Visitor {
  public:
    /// Appends to list.
    static void collect(const ComponentManager& manager, cpkgs_t& list, Repository* repository);

    void visit(const DwComponent::ptr& component) override;

  private:
    BootstrapperPackagesToInstall(InstallList& list, const ComponentManager& manager)
        : list_(list), manager_(manager) {}

    InstallList& list_;
    const ComponentManager& manager_;
    std::set<std::string> products_;
};
