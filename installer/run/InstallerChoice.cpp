/*
 * Builds the installer that matches the system's configured package manager: a system without a
 * usable one is refused first, then the options are turned into installer settings, which go with
 * the run's repository and the caller's tree to the factory.
 */
#include "installer/run/InstallerChoice.h"

#include "common/base/error.h"
#include "common/system/Opsys.h"
#include "installer/install/Installer.h"
#include "installer/install/InstallerFactory.h"
#include "installer/install/InstallerTree.h"
#include "installer/options/Options.h"
#include "installer/run/RunContext.h"

namespace driver {

std::unique_ptr<Installer> make_installer(RunContext& run, InstallerTree& tree) {
    if (run.configurator->isDummy())
        throw error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE)
            << "No package manager of this system can install the selected components: the "
               "builds offer neither Debian packages nor packages for this system's yum or dnf.";
    return createInstaller(*run.configurator->get(), &run.repository, &tree,
                           installer_settings(run.options));
}

InstallerSettings installer_settings(const Options& options) {
    InstallerSettings settings;
    settings.downloadOnly = options.downloadOnly;
    settings.packageCacheFile = options.packageCacheFile;
    settings.debug = options.debug;
    // The one setting read from the running system instead of the options.
    settings.osArch = Opsys().arch();
    settings.forceRemovePackagesTree = options.forceRemovePackagesTree;
    return settings;
}

}  // namespace driver
