// The choice of the run's configurator and of the installed-package reader for the running
// system: APT on the Debian family, yum or dnf on the RedHat family, the stand-in elsewhere.
#include "installer/configurators/ConfiguratorChoice.h"

#include <sstream>

#include "common/repository/SourceSysDeb.h"
#include "common/repository/SourceSysRPM.h"
#include "common/system/Opsys.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/DwComponent.h"
#include "installer/configurators/DebianAPTConfigurator.h"
#include "installer/configurators/YumConfigurator.h"

namespace driver {

namespace {

// These three are shared by the whole process: the kind of base package last seen, and the warning
// found for it.
std::string lastConfiguratorKey;
bool warningCached = false;
std::string cachedWarning;

}  // namespace

std::unique_ptr<SystemSpecificConfigurator> create_configurator(
    const SystemSpecificConfigurator::Context& context, Repository* repository,
    ComponentManager* components, SourceManager* sources) {
    // Asked before the system is looked at, so a failure to get the base component's package kind
    // ends the call on the RedHat family too.
    const bool debian_base = components->getBaseComponent("")->isDeb();
    std::ostringstream key;
    key << debian_base;
    // The key is "1" for a Debian base and "0" otherwise; a change between them drops the cached
    // warning, while a further call with the same kind keeps it.
    if (key.str() != lastConfiguratorKey) {
        warningCached = false;
        lastConfiguratorKey = key.str();
    }
    const Opsys system;
    // Tested before debian_base, so the system's family wins over the kind of the packages.
    if (system.isRedHatFamily()) {
        YumConfigurator::detectTool(context.root);
        return std::unique_ptr<SystemSpecificConfigurator>(
            new YumConfigurator(context, sources, repository, system));
    }
    if (debian_base)
        return std::unique_ptr<SystemSpecificConfigurator>(
            new DebianAPTConfigurator(context, sources, repository, system));
    return nullptr;
}

std::string get_repositories_warning(SystemSpecificConfigurator* configurator) {
    // The flag is set after the check returns, so a check that throws is tried again next time. A
    // cached text is returned whichever configurator is passed.
    if (!warningCached) {
        cachedWarning = configurator->checkSystemRepositories();
        warningCached = true;
    }
    return cachedWarning;
}

std::unique_ptr<Source> create_system_reader(Repository* repository, CommandRunner& runner) {
    const Opsys system;
    if (system.vendor() == "Apple") return nullptr;
    // The vendor decides here, not the base component as in create_configurator(); any vendor
    // other than these and Apple gets the rpm reader.
    if (system.vendor() == "Debian" || system.vendor() == "Ubuntu")
        return std::unique_ptr<Source>(new SourceSysDeb(repository, runner));
    return std::unique_ptr<Source>(new SourceSysRPM(repository, runner));
}

}  // namespace driver
