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
    InstallerSettings settings;
    settings.downloadOnly = run.options.downloadOnly;
    settings.packageCacheFile = run.options.packageCacheFile;
    settings.debug = run.options.debug;
    settings.osArch = Opsys().arch();
    settings.forceRemovePackagesTree = run.options.forceRemovePackagesTree;
    return createInstaller(*run.configurator->get(), &run.repository, &tree, settings);
}

}  // namespace driver
