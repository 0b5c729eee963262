#pragma once

#include "installer/configurators/SystemSpecificConfigurator.h"

namespace driver {

/// The configurator of a system where neither APT nor yum/dnf applies: it
/// configures nothing and offers no package. No installer can be made for
/// it: createInstaller refuses the installation with an error of its own.
class DummyConfigurator : public SystemSpecificConfigurator {
  public:
    explicit DummyConfigurator(const Context& context) : SystemSpecificConfigurator(context) {}

    Kind kind() const override { return Kind::NoPackageManager; }
    void reconfigureSources() override {}

  protected:
    const Package* doGetAvailablePackage(const std::string&) override { return nullptr; }
    void doInit() override {}
    void removeTemporarySources() override {}
};

}  // namespace driver
