#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/sandbox/PackageSpec.h"

namespace sandbox {

/// Makes the copy of the sample mirror at site the mirror of a later day:
/// the packages of release vexon-18.0 rebuilt (18.0.1-2, the release's own
/// version unchanged: an update) and a new release vexon-18.1 (18.1.0-1,
/// upgradable from 18.0: an upgrade), with its own folders and build files.
/// Call before the packages are built.
void makeNextReleases(const std::string& site);

/// The sample's packages as makeNextReleases changed the site: those of
/// vexon/18.0 rebuilt, and their copies for vexon/18.1.
void addNextReleasePackages(std::map<std::string, std::vector<PackageSpec>>& folders);

}  // namespace sandbox
