// Chooses the installer for the system that the configurator configures.
#include "installer/install/InstallerFactory.h"

#include <memory>

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "installer/configurators/SystemSpecificConfigurator.h"
#include "installer/install/InstallDeb.h"
#include "installer/install/InstallYum.h"

// Refuses the configurators that have no installer behind them, then builds the concrete installer
// from what the configurator's context supplies. Its settings are a copy, so the flag path
// rewritten here reaches the installer while the caller's settings keep theirs.
std::unique_ptr<Installer> createInstaller(SystemSpecificConfigurator& configurator,
                                           Repository* repository, InstallerTree* tree,
                                           InstallerSettings settings) {
    using Kind = SystemSpecificConfigurator::Kind;
    const Kind kind = configurator.kind();
    // Both refusals come before the context is read, so a configurator that cannot install needs
    // no runner to get its proper error.
    if (kind == Kind::NoPackageManager)
        throw error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE)
            << "No package manager of this system can install the selected components: the "
               "builds offer neither Debian packages nor packages for this system's yum or dnf.";
    if (kind == Kind::Foreign)
        throw error::internal(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED)
            << Messages().get("err_deb_initobj");
    const SystemSpecificConfigurator::Context& context = configurator.context();
    if (!context.runner) THROW_INTERNAL_ERROR("installer/install/InstallerFactory");
    // Has to precede both branches, as each installer is handed these settings when it is
    // constructed.
    settings.failureFlagFile = CutJobFiles(context.root, settings.failureFlagFile).flag();
    if (kind == Kind::Apt)
        return std::make_unique<InstallDeb>(repository, tree, &configurator, *context.runner,
                                            settings);
    // Whatever is left counts as yum or dnf; a new Kind would land here until it gets a branch of
    // its own.
    return std::make_unique<InstallYum>(repository, tree, &configurator, *context.runner,
                                        settings);
}
