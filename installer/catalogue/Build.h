#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "common/repository/Repository.h"
#include "installer/catalogue/BootstrapperAction.h"
#include "installer/catalogue/BuildInfFile.h"

class Opsys;
class Release;

/// One operating-system build of a release or an add-on: which system it is
/// for and where its build file lies. The catalogue reader fills the system
/// and the build file's path; the build loader adds what the build file
/// says (packages, key, flags) and keeps the parsed build file.
///
/// The build refers to its release weakly: the release holds its builds,
/// and the two must not keep each other alive once the catalogue is
/// dropped. getRelease() is empty for a build of an add-on until the build
/// loader attaches the add-on to a release, and once the release is gone.
class Build {
  public:
    /// deprecated is the attribute's text: only exactly "true" marks the
    /// build deprecated ("TRUE" and "yes" do not).
    Build(const boost::shared_ptr<Release>& release, const std::string& os_name,
          const std::string& os_vendor, const std::string& os_version, const std::string& os_arch,
          const std::string& os_release_name, const std::string& environment,
          const std::string& config, const std::string& deprecated);
    Build(const Build&) = delete;
    Build& operator=(const Build&) = delete;

    /// The release the build belongs to, or empty (see above).
    boost::shared_ptr<Release> getRelease() const { return release.lock(); }

    /// Makes release the build's parent; a change of parent is logged.
    void setParent(const boost::shared_ptr<Release>& parent);

    /// Whether the build fits system: vendor and name equal, the version by
    /// the vendor's rule, the architecture equal or an older x86 variant the
    /// system runs. The environment takes no part.
    bool isCompatible(const Opsys& system) const;
    /// Whether the build is one of its release's own builds (false for an
    /// add-on build attached to the release, and for a build without one).
    bool isReleaseBuild() const;
    /// Appends packages to the build-level packages.
    void addPackages(const cpkgs_t& more);
    /// Appends the build-level bootstrapper packages and makes actions the
    /// build's bootstrapper actions.
    void addPackagesAndSetActions(const cpkgs_t& more, const Bootstrapper::actions_t& actions);

    /// "build for <os_name> <os_vendor> <os_version> <os_arch>", then
    /// " under <environment>" and " (<config>)" when they are not empty.
    void print(std::ostream& out) const;
    std::string toString() const;

    std::string os_name;
    std::string os_vendor;
    std::string os_version;
    std::string os_arch;
    /// Set only for a build file read as the catalogue.
    std::string os_release_name;
    std::string environment;
    /// Path of the build's .build.inf3 file relative to the source.
    std::string config;
    /// Folder of the product or add-on file that lists the build.
    std::string base_dir;
    bool deprecated;
    bool uninstall_support = false;
    /// The build-level packages (bootstrapper packages). The build does not
    /// own them: they belong to the repository they were added to (through a
    /// source), which outlives the build.
    cpkgs_t packages;
    /// The build-level bootstrapper actions, owned by the release id.
    Bootstrapper::actions_t actions;
    bool gpgcheck = false;
    std::string gpg_public_key;
    /// The build's own examination scripts, from its build file.
    std::vector<BuildInfFile::examine_t> examinations;
    /// Name of the parameters file of the build's settings.
    std::string parameters_file;
    boost::weak_ptr<Release> release;
    /// The parsed build file, once the build loader has read it.
    BuildInfFile::ptr build_file;
};

std::ostream& operator<<(std::ostream& out, const Build& build);
