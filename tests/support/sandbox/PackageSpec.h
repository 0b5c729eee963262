#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace sandbox {

/// A file a test package installs.
struct PackageFile {
    std::string path;  ///< absolute path on the installed system
    std::string content;
    mode_t mode = 0644;
    /// A configuration file: dpkg lists it in conffiles, rpm marks it
    /// %config(noreplace), so both keep an operator's changes on upgrade.
    bool conffile = false;
};

/// The short description of a tiny package that AptRepoMaker builds as a .deb
/// and RpmRepoMaker as an .rpm.
///
/// Relations are written in Debian's syntax, one relation per entry:
/// "beta", "beta (>= 2.0)", "beta (<< 3) | gamma". For RPM they become
/// "beta >= 2.0", "beta < 3", "(beta < 3 or gamma)". Pre-depends become
/// Requires(pre), breaks become Conflicts, and replaces is Debian's only
/// (RPM's nearest, Obsoletes, is a field of its own).
struct PackageSpec {
    std::string name;
    /// [epoch:]upstream[-revision]; for RPM epoch, version and release.
    std::string version = "1.0-1";
    /// "all" or "amd64" (RPM: "noarch" or "x86_64"; either spelling works).
    std::string architecture = "all";
    std::vector<std::string> depends;
    std::vector<std::string> pre_depends;
    std::vector<std::string> provides;
    std::vector<std::string> conflicts;
    std::vector<std::string> breaks;
    std::vector<std::string> replaces;
    std::vector<std::string> obsoletes;  ///< RPM only
    std::vector<PackageFile> files;
    /// Maintainer script bodies run by /bin/sh (with "set -e" for dpkg);
    /// empty: no script. For RPM: %pre, %post, %preun, %postun.
    std::string preinst;
    std::string postinst;
    std::string prerm;
    std::string postrm;
    std::string summary = "Sandbox test package";
};

}  // namespace sandbox
