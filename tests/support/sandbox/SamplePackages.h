#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/sandbox/PackageSpec.h"

namespace sandbox {

/// The packages of the sample mirror's packages.txt (examples/mirror) by the
/// folder they go to, as every builder of the sample's repositories makes
/// them: each installs /usr/share/vexon/<name> holding its version; a
/// relation written "!name" is a conflict, any other a dependency. The
/// bootstrapper package carries the program its "prep" action runs
/// (/usr/lib/vexon/bootstrap/prepare, which records its run in
/// /var/lib/vexon/bootstrap-prepared). The configuration of vx-web-apache
/// waits, while /tmp/hold-configure exists, until /tmp/go-on does, and says
/// so with /tmp/configuring: a test can stop a run in the package step.
/// Throws std::runtime_error when the list cannot be read.
std::map<std::string, std::vector<PackageSpec>> samplePackagesByFolder(const std::string& mirror);

}  // namespace sandbox
