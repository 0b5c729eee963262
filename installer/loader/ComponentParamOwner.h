#pragma once

#include <string>

#include "installer/components/DwComponent.h"
#include "installer/settings/ParamOwner.h"

/// A component of the tree as the owner of its settings: what the settings
/// ask of their component, answered by the component.
class ComponentParamOwner : public ParamOwner {
  public:
    explicit ComponentParamOwner(DwComponent::ptr component) : component_(std::move(component)) {}

    std::string getProductId() const override { return component_->getProductId(); }
    int getInstallMode() const override { return component_->getInstallMode(); }
    bool willBeInstalledOrUpgraded() const override {
        return component_->willBeInstalledOrUpgraded();
    }
    std::string getParametersFilePath() const override;

    const DwComponent::ptr& getComponent() const { return component_; }

  private:
    DwComponent::ptr component_;
};
