#pragma once

#include <string>

/// The transaction scripts that the program carries, byte for byte as they
/// stand in the source tree (resources/dnf_install, resources/yum_install).
const std::string& dnfTransactionScript();
const std::string& yumTransactionScript();

/// Hands both scripts to the yum/dnf configurator, which installs the one of
/// the system's tool when it configures. The run function (driver::run) does
/// this as it starts, and so does a test that configures yum/dnf for real;
/// calling it again does no harm.
void registerTransactionScripts();
