#pragma once

#include <memory>

#include "installer/install/InstallerSettings.h"

class Installer;
class Options;
class InstallerTree;

namespace driver {

class RunContext;

/// The installer of the run's configured package manager over tree (not
/// owned; it must outlive the installer), with the run's options: download
/// only, the package cache file, debug, the system's architecture and the
/// force-remove switch. A system without a package manager the builds can
/// use (the stand-in configurator) cannot install anything: error::system.
std::unique_ptr<Installer> make_installer(RunContext& run, InstallerTree& tree);

/// The installers' settings that the options give: download only, the
/// package cache file, debug, the system's architecture and the
/// force-remove switch.
InstallerSettings installer_settings(const Options& options);

}  // namespace driver
