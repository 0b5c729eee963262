#include "installer/install/InstallerFactory.h"

#include <gtest/gtest.h>

#include <string>

#include "common/base/error.h"
#include "installer/configurators/DummyConfigurator.h"
#include "tests/installer/install/InstallerStandIns.h"
#include "tests/support/ThrownError.h"

namespace installer_factory_test {
namespace {

/// A configurator of a package manager that no installer drives.
class UnknownConfigurator : public SystemSpecificConfigurator {
  public:
    explicit UnknownConfigurator(const Context& context) : SystemSpecificConfigurator(context) {}
    void reconfigureSources() override {}

  protected:
    const Package* doGetAvailablePackage(const std::string&) override { return nullptr; }
    void doInit() override {}
    void removeTemporarySources() override {}
};

class InstallerFactoryTest : public InstallerTestBase {
  protected:
    InstallerFactoryTest() { context.runner = &runner; }

    error refusal(SystemSpecificConfigurator& configurator) {
        return thrownError([&] { createInstaller(configurator, &repository, &tree, settings); });
    }

    SystemSpecificConfigurator::Context context;
};

// The APT and yum/dnf configurators get their installers (InstallDeb_test,
// InstallYum_test); every other configurator is refused, the stand-in of a
// system without a usable package manager as the system's fault, any other
// as the program's own.
TEST_F(InstallerFactoryTest, RefusesEveryConfiguratorButAptAndYum) {
    driver::DummyConfigurator stand_in(context);
    const error no_package_manager = refusal(stand_in);
    EXPECT_EQ(error::SYSTEM, no_package_manager.e_class);
    EXPECT_NE(std::string::npos,
              no_package_manager.message().find("No package manager of this system can install"))
        << no_package_manager.message();

    UnknownConfigurator unknown(context);
    const error incompatible = refusal(unknown);
    EXPECT_EQ(error::INTERNAL, incompatible.e_class);
    EXPECT_NE(std::string::npos, incompatible.message().find("incompatible system configurator"))
        << incompatible.message();
}

}  // namespace
}  // namespace installer_factory_test
