#pragma once

#include <string>
#include <vector>

#include "tests/support/sandbox/PackageSpec.h"

namespace sandbox {

class GpgHome;

/// Where the indexes of an APT repository go.
struct AptRepoLayout {
    std::string suite = "stable";
    std::string component = "main";
    /// Binary architectures indexed; packages of "all" appear in each.
    std::vector<std::string> architectures = {"amd64"};
    /// A flat repository ("deb URL ./"): the indexes beside the packages,
    /// no dists/ tree.
    bool flat = false;
    /// The Release file's "Version" (apt-cache policy shows it as "v="); empty: none.
    std::string version;
};

/// Builds a signed APT repository of tiny packages in a folder: .deb files
/// made with dpkg-deb from PackageSpec descriptions, Packages, Release and
/// InRelease (and Release.gpg) written with apt-ftparchive and signed with
/// the key of a GpgHome. Serve the folder with a MirrorServer (or use it as
/// a file: URL) and give apt the key through signed-by.
///
///     sandbox::GpgHome gpg;
///     sandbox::AptRepoMaker repo(dir.path(), &gpg);
///     repo.addPackage({"alpha", "1.0-1", "all", {"beta (>= 2)"}});
///     repo.addPackage({"beta", "2.1-1"});
///     repo.publish();
///     gpg.exportPublicKey(keyring, sandbox::GpgHome::KeyFormat::kBinary);
///     ... repo.sourcesLine(server.httpUrl("/"), "/etc/apt/keyrings/test.gpg")
///
/// Failures throw std::runtime_error with the tool's output.
class AptRepoMaker {
  public:
    /// `signer` may be null: the repository is then unsigned (no InRelease,
    /// no Release.gpg). It must outlive the maker.
    AptRepoMaker(const std::string& directory, const GpgHome* signer,
                 const AptRepoLayout& layout = AptRepoLayout());

    /// Builds the package into the pool ("pool/" below the folder, or the
    /// folder itself when flat) and returns the path of the .deb. Call
    /// publish() after the last package.
    std::string addPackage(const PackageSpec& spec) const;
    /// Writes (again) the indexes of every package in the pool, the Release
    /// file, and its signatures.
    void publish() const;

    /// The sources.list line for the repository served at `base_url`:
    /// "deb [signed-by=<keyring>] <base_url> <suite> <component>", or
    /// "... <base_url> ./" when flat. An empty keyring leaves the option out.
    std::string sourcesLine(const std::string& base_url, const std::string& keyring) const;
    /// The same for an unsigned repository that apt is told to trust:
    /// "deb [trusted=yes] <base_url> ...".
    std::string trustedSourcesLine(const std::string& base_url) const;

    const std::string& directory() const { return directory_; }
    /// The folder the packages go to.
    std::string poolDirectory() const;

    /// Builds one .deb into output_dir and returns its path
    /// (<name>_<version without epoch>_<architecture>.deb).
    static std::string buildDeb(const PackageSpec& spec, const std::string& output_dir);

  private:
    /// "deb [<option>] <base_url> ...", without the brackets when option is
    /// empty.
    std::string lineWith(const std::string& base_url, const std::string& option) const;
    void writePackagesIndex(const std::string& architecture, const std::string& index_dir) const;
    void writeRelease(const std::string& release_dir) const;

    std::string directory_;
    const GpgHome* signer_;
    AptRepoLayout layout_;
};

}  // namespace sandbox
