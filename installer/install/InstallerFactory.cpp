#include "installer/install/InstallerFactory.h"

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "installer/configurators/DebianAPTConfigurator.h"
#include "installer/configurators/DummyConfigurator.h"
#include "installer/configurators/YumConfigurator.h"
#include "installer/install/InstallDeb.h"
#include "installer/install/InstallYum.h"
#include "installer/install/TransactionScripts.h"

namespace {

// The yum/dnf configurator installs the transaction script of the system's
// tool when it configures, which comes before any installer is made: every
// program that can make an installer hands the scripts over as it starts.
[[maybe_unused]] const bool transaction_scripts_registered = (registerTransactionScripts(), true);

}  // namespace

std::unique_ptr<Installer> createInstaller(SystemSpecificConfigurator& configurator,
                                           Repository* repository, InstallerTree* tree,
                                           InstallerSettings settings) {
    if (dynamic_cast<driver::DummyConfigurator*>(&configurator))
        throw error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE)
            << "No package manager of this system can install the selected components: the "
               "builds offer neither Debian packages nor packages for this system's yum or dnf.";
    const SystemSpecificConfigurator::Context& context = configurator.context();
    if (!context.runner) THROW_INTERNAL_ERROR("installer/install/InstallerFactory");
    settings.failureFlagFile = CutJobFiles(context.root, settings.failureFlagFile).flag();
    if (dynamic_cast<DebianAPTConfigurator*>(&configurator)) {
        return std::unique_ptr<Installer>(
            new InstallDeb(repository, tree, &configurator, *context.runner, settings));
    }
    if (dynamic_cast<YumConfigurator*>(&configurator)) {
        return std::unique_ptr<Installer>(
            new InstallYum(repository, tree, &configurator, *context.runner, settings));
    }
    throw error::internal(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED)
        << Messages().get("err_deb_initobj");
}
