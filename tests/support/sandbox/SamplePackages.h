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
/// so with /tmp/configuring: a test can stop a run in the package step;
/// while /tmp/fail-configure exists it fails (dpkg leaves the package
/// half-configured; rpm keeps it installed with a warning). Each package's
/// configuration (postinst, %post), once it has run to its end, adds
/// "<name> <version> configured" to /var/lib/vexon/scriptlets.log.
/// Throws std::runtime_error when the list cannot be read.
std::map<std::string, std::vector<PackageSpec>> samplePackagesByFolder(const std::string& mirror);

class GpgHome;

/// Which package families a builder of the sample's repositories makes.
enum SampleFamilies { SAMPLE_DEBIAN = 1, SAMPLE_RPM = 2, SAMPLE_BOTH = 3 };

/// Builds the repositories of `folders` (samplePackagesByFolder) in the copy
/// of the sample mirror at `site`: a flat APT repository in each Debian
/// folder, an RPM repository in each other folder, of the families asked
/// for, signed with `signer`'s key unless it is null.
void buildSampleRepositories(const std::string& site,
                             const std::map<std::string, std::vector<PackageSpec>>& folders,
                             const GpgHome* signer, SampleFamilies families = SAMPLE_BOTH);

/// Copies the sample mirror at `sample_dir` to `target`/mirror with the
/// repositories of both families, signed with a key made for them whose
/// public key is in `target`/signer.gpg (binary: apt's signed-by form). Made
/// once per build of the sandbox (makeCachedTree); `target` must not exist.
void copySignedSampleMirror(const std::string& sample_dir, const std::string& target);

}  // namespace sandbox
