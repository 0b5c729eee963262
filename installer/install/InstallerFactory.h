#pragma once

#include <memory>

#include "installer/install/Installer.h"

/// The installer of the system that the configurator configures, the one
/// place that chooses it: InstallDeb for the APT configurator, InstallYum for
/// the yum/dnf one. The stand-in of a system without a package manager the
/// builds can use (DummyConfigurator) cannot install anything: error::system().
/// Any other configurator is refused with error::internal() "err_deb_initobj".
/// The runner and the configurator's root come from the configurator's
/// context; the failure flag file is taken below that root.
std::unique_ptr<Installer> createInstaller(SystemSpecificConfigurator& configurator,
                                           Repository* repository, InstallerTree* tree,
                                           InstallerSettings settings);
