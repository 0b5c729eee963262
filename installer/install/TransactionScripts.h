#pragma once

#include <string>

/// The transaction scripts that the program carries, byte for byte as they
/// stand in the source tree (resources/dnf_install, resources/yum_install).
const std::string& dnfTransactionScript();
const std::string& yumTransactionScript();

/// Hands both scripts to the yum/dnf configurator, which installs the one of
/// the system's package tool when it configures. Call once at start-up,
/// before any YumConfigurator configures.
void registerTransactionScripts();
