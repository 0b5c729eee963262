/*
 * Answers an installer's questions about packages, actions and environment by handing one stored
 * ComponentManager to the collectors and the bootstrapper. That reference is its only state, so no
 * result is cached between calls.
 */
#pragma once

#include <string>

#include "installer/install/InstallerTree.h"

class ComponentManager;

/// InstallerTree over the loaded component tree (not owned; it outlives this).
class ComponentTree : public InstallerTree {
  public:
    explicit ComponentTree(const ComponentManager& manager) : manager_(manager) {}

    void bootstrapperPackages(cpkgs_t& list, Repository* repository) override;
    void requestedPackages(cpkgs_t& list, Repository* repository,
                           SystemSpecificConfigurator* configurator) override;
    bool performActions(const std::string& sequence, bool all_components) override;
    bool performPkgsFailureActions() override;
    std::string environment() const override;

  private:
    const ComponentManager& manager_;
};
