#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/packages/Component.h"

class DwComponent;
class Package;
class Repository;
class SystemSpecificConfigurator;
class Version;

/// Computes a component's install mode from the installed packages and the
/// packages available from the sources: the key-package entries first
/// (each tested for installed, available and latest), the component's own
/// build packages second. Stores the mode and the four results in the
/// component, adds installed key packages the build does not list to the
/// component's packages, and tells the release of an upgrade or of a
/// component that is not installed.
///
/// An installed component whose newer version is nowhere offered is shown
/// as upgradable, as the release rating expects. So is a component with a
/// package that the package manager has not finished installing
/// (Repository::isUnfinished): it is there, but not up to date.
class ComponentStatusChecker {
  public:
    /// Checks one component; a component already in mode ERROR is left as
    /// it is. configurator may be null (no package manager to ask).
    static void checkInstalled(DwComponent& component, Repository& repository,
                               SystemSpecificConfigurator* configurator);

  private:
    /// The largest build time and the highest version of packages seen.
    struct Newest {
        std::uint64_t build_time = 0;
        const Version* version = nullptr;
        void record(const Package* package);
        std::string versionText() const;
    };
    /// The three flags of one key-package entry.
    struct SectionFlags {
        bool installed = true;
        bool available = true;
        bool latest = true;
    };

    ComponentStatusChecker(DwComponent& component, Repository& repository,
                           SystemSpecificConfigurator* configurator)
        : component_(component), repository_(repository), configurator_(configurator) {}

    void check();
    void checkKeypackages(const Component::package_entry& entry);
    void checkNegativeKeypackages(const Component::package_entry& entry, SectionFlags& flags);
    void checkPositiveKeypackages(const Component::package_entry& entry, SectionFlags& flags);
    void checkKeyProvides(const Component::package_entry& entry, SectionFlags& flags);
    void checkBuildPackages();
    /// Whether the package manager has begun and not finished installing
    /// the named package (logged when so).
    bool isUnfinished(const std::string& name) const;
    int decideMode() const;
    void storeResults(int mode);
    void tellRelease(int mode) const;

    DwComponent& component_;
    Repository& repository_;
    SystemSpecificConfigurator* configurator_;
    bool is_comp_installed_latest_ = false;
    bool is_comp_installed_ = false;
    bool is_comp_available_ = false;
    std::vector<Package*> missed_;
    Newest available_;
    Newest installed_;
};
