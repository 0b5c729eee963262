#pragma once

#include <memory>
#include <string>

#include "tests/support/TempDir.h"
#include "tests/support/sandbox/GpgHome.h"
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
/// The bootstrapper package carries the program its "prep" action runs
/// (/usr/lib/vexon/bootstrap/prepare, which records its run in
/// /var/lib/vexon/bootstrap-prepared). The configuration of vx-web-apache
/// waits, while /tmp/hold-configure exists, until /tmp/go-on does, and says
/// so with /tmp/configuring: a test can stop a run in the package step.
class SampleMirrorSite {
  public:
    /// Which package families to build (RPM signing takes a while).
    enum Families { DEBIAN = 1, RPM = 2, BOTH = 3 };

    /// Builds the site from the sample mirror at sample_dir. Throws
    /// std::runtime_error with the tool's output when a step fails.
    explicit SampleMirrorSite(const std::string& sample_dir, Families families = DEBIAN);
    ~SampleMirrorSite();
    SampleMirrorSite(const SampleMirrorSite&) = delete;
    SampleMirrorSite& operator=(const SampleMirrorSite&) = delete;

    /// The address of the catalogue, for the program's "--source".
    std::string catalogueUrl() const;
    /// The root's package sources: the operating system's repository in
    /// /etc/apt/sources.list, nothing else.
    void prepareDebianRoot(const ThrowawayRoot& root) const;

    const std::string& folder() const { return dir_.path(); }
    MirrorServer& server() { return *server_; }
    const GpgHome& key() const { return key_; }

  private:
    void buildPackages(Families families) const;
    void addKeyToBuildFiles() const;

    GpgHome key_;
    TempDir dir_;
    std::unique_ptr<MirrorServer> server_;
};

}  // namespace sandbox
