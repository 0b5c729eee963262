#pragma once

// Builds the package repositories of the sample mirror (examples/mirror)
// from its packages.txt: a flat APT repository in each Debian folder, an RPM
// repository in each other folder, unsigned unless a key is given.

#include <filesystem>
#include <string>

#include "tests/support/sandbox/GpgHome.h"
#include "tests/support/sandbox/SamplePackages.h"

/// Copies the sample mirror to target and builds its repositories there,
/// signed with gpg's key when one is given.
inline void buildSampleMirror(const std::string& mirror, const std::string& target,
                              sandbox::GpgHome* gpg = nullptr) {
    std::filesystem::copy(mirror, target, std::filesystem::copy_options::recursive);
    sandbox::buildSampleRepositories(target, sandbox::samplePackagesByFolder(mirror), gpg);
}
