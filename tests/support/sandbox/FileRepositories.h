#pragma once

// A throwaway root whose package manager installs from a repository of tiny
// packages that lies inside the root itself (a file: source): no server.

#include <string>
#include <vector>

#include "tests/support/sandbox/PackageSpec.h"

namespace sandbox {

class ThrowawayRoot;

/// The start of a dnf command line for a throwaway root: the root's own
/// repositories only, a release version (nothing on Debian names one) and no
/// weak dependencies. Append options and the command ("install x").
extern const char* const kDnfInRoot;

/// Builds an unsigned APT repository of the packages, copies it to
/// /srv/<id> in the root and makes it a trusted file: source
/// (/etc/apt/sources.list.d/<id>.list). Run "apt-get update" next.
void addAptFileRepository(const ThrowawayRoot& root, const std::string& id,
                          const std::vector<PackageSpec>& packages);

/// Builds an unsigned RPM repository of the packages, copies it to
/// /srv/<id> in the root, writes /etc/yum.repos.d/<id>.repo for it and
/// records the base-system package (RpmRepoMaker::buildBaseSystemPackage) in
/// the root's rpm database unless it is there. Returns the paths of the
/// .rpm files inside the root, in the order of the packages.
std::vector<std::string> addRpmFileRepository(const ThrowawayRoot& root, const std::string& id,
                                              const std::vector<PackageSpec>& packages);

}  // namespace sandbox
