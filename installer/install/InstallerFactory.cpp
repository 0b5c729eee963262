#include "installer/install/InstallerFactory.h"

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "installer/configurators/DebianAPTConfigurator.h"
#include "installer/configurators/YumConfigurator.h"
#include "installer/install/InstallDeb.h"
#include "installer/install/InstallYum.h"

std::unique_ptr<Installer> createInstaller(SystemSpecificConfigurator& configurator,
                                           Repository* repository, InstallerTree* tree,
                                           InstallerSettings settings) {
    const SystemSpecificConfigurator::Context& context = configurator.context();
    if (!context.runner) THROW_INTERNAL_ERROR("installer/install/InstallerFactory");
    settings.failureFlagFile = context.root + settings.failureFlagFile;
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
