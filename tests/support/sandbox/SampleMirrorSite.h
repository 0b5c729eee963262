#pragma once

#include <memory>
#include <string>

#include "tests/support/TempDir.h"
#include "tests/support/sandbox/MirrorServer.h"

namespace sandbox {

class ThrowawayRoot;

/// The sample mirror (examples/mirror) made real for runs of the program: a
/// copy whose package folders hold signed repositories of the tiny packages
/// that its packages.txt lists (flat APT repositories in the Debian folders,
/// RPM repositories in the others), each build file carrying the signing
/// key, and beside it a tiny unsigned repository that stands for the
/// operating system's own packages (Debian 12). Served over HTTP on
/// 127.0.0.1 for as long as the object lives.
///
/// The packages are those of samplePackagesByFolder. The signed site is made
/// once per build of the sandbox (makeCachedTree); each object serves a copy
/// of its own.
class SampleMirrorSite {
  public:
    /// Which package families to build (RPM signing takes a while).
    enum Families { DEBIAN = 1, RPM = 2, BOTH = 3 };
    /// The sample as it stands, or as makeNextReleases makes it: release
    /// vexon-18.0 rebuilt and a release vexon-18.1; TWO_PRODUCTS is the
    /// latter with a second product (addSecondProduct: mailer-2.1);
    /// MANY_PACKAGES is the sample whose recommended preset installs a
    /// hundred packages on Debian (addManyPackages).
    enum Variant { SAMPLE, NEXT_RELEASES, TWO_PRODUCTS, MANY_PACKAGES };

    /// Builds the site from the sample mirror at sample_dir. Throws
    /// std::runtime_error with the tool's output when a step fails.
    explicit SampleMirrorSite(const std::string& sample_dir, Families families = DEBIAN,
                              Variant variant = SAMPLE);
    ~SampleMirrorSite();
    SampleMirrorSite(const SampleMirrorSite&) = delete;
    SampleMirrorSite& operator=(const SampleMirrorSite&) = delete;

    /// The address of the catalogue, for the program's "--source".
    std::string catalogueUrl() const;
    /// The root's package sources: the operating system's repository in
    /// /etc/apt/sources.list, nothing else. Its dpkg database becomes that
    /// of a base system (trimToBaseSystem(), apt kept): the sample's
    /// packages depend on nothing else, and dpkg and apt run as fast as on
    /// a minimal server.
    void prepareDebianRoot(const ThrowawayRoot& root) const;

    /// The folder the server serves: a test may change the site's files.
    std::string folder() const;
    MirrorServer& server() { return *server_; }

  private:
    TempDir dir_;
    std::unique_ptr<MirrorServer> server_;
};

}  // namespace sandbox
