#pragma once

#include <string>
#include <vector>

#include "tests/support/sandbox/PackageSpec.h"

namespace sandbox {

class GpgHome;

/// Builds an RPM repository of tiny packages in a folder: .rpm files made
/// with rpmbuild from PackageSpec descriptions (no automatic dependencies,
/// gzip payload, no build-id links), signed with rpmsign when a GpgHome is
/// given, and indexed with createrepo_c (repomd.xml signed as
/// repomd.xml.asc). Host-side rpm tools get a private database and temporary
/// folder, so the machine's own stay untouched.
///
/// In a ThrowawayRoot, dnf installs from it with
///     dnf -y --installroot=/ --releasever=1 --setopt=reposdir=/etc/yum.repos.d
///         --setopt=install_weak_deps=False install <name>
/// after the test wrote repoSection() to /etc/yum.repos.d/<id>.repo (and
/// installed the base-system package, see buildBaseSystemPackage()).
///
/// Failures throw std::runtime_error with the tool's output.
class RpmRepoMaker {
  public:
    /// `signer` may be null: packages and metadata are then unsigned. It must
    /// outlive the maker.
    RpmRepoMaker(const std::string& directory, const GpgHome* signer);

    /// Builds (and signs) the package into <folder>/<arch>/ and returns the
    /// path of the .rpm. Call publish() after the last package.
    std::string addPackage(const PackageSpec& spec) const;
    /// Writes the repodata of every package in the folder again, and signs
    /// repomd.xml.
    void publish() const;

    /// A .repo section for dnf or yum: "[id]", name, baseurl, enabled=1,
    /// gpgcheck=1 with gpgkey=<key_url> when signed (0 otherwise). The key
    /// is the signer's public key in ASCII armour, where key_url points.
    std::string repoSection(const std::string& id, const std::string& base_url,
                            const std::string& key_url) const;

    const std::string& directory() const { return directory_; }

    /// Builds one .rpm into <output_dir>/<arch>/ and returns its path.
    static std::string buildRpm(const PackageSpec& spec, const std::string& output_dir);

    /// Builds into output_dir an .rpm "sandbox-base-system" that owns no files
    /// and provides what a RedHat-family base system has (/bin/sh, bash,
    /// coreutils, glibc, ...) and `extra`. The throwaway root is a Debian
    /// system whose RPM database starts empty; recording this package there
    /// ("rpm -i --justdb --nodeps <file>") lets dnf accept packages with
    /// scriptlets, which require /bin/sh.
    static std::string buildBaseSystemPackage(const std::string& output_dir,
                                              const std::vector<std::string>& extra = {});

  private:
    void sign(const std::string& rpm) const;

    std::string directory_;
    const GpgHome* signer_;
};

}  // namespace sandbox
