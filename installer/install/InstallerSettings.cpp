// The values of the run's options that the installers read, taken from the options.
#include "installer/install/InstallerSettings.h"

#include "common/system/Opsys.h"
#include "installer/options/Options.h"

InstallerSettings InstallerSettings::forRun(const Options& options) {
    InstallerSettings settings;
    settings.downloadOnly = options.downloadOnly;
    settings.packageCacheFile = options.packageCacheFile;
    settings.debug = options.debug;
    settings.osArch = Opsys().arch();
    settings.forceRemovePackagesTree = options.forceRemovePackagesTree;
    // The installer puts it below the configurator's root, as the run's
    // readers do (RunContext::cutJobFiles()).
    settings.failureFlagFile = CutJobFiles(std::string(), options.failureFlag).flag();
    return settings;
}
