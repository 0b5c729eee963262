#pragma once

#include <boost/shared_ptr.hpp>
#include <string>

#include "common/packages/Component.h"
#include "common/packages/Package.h"

class Build;
class DwComponent;
class Repository;
class SystemSpecificConfigurator;

/// The package lookups that tie a component to the system: the newest
/// candidate of a name, the same restricted to the component's own lazily
/// loaded add-on, and whether a key-package entry describes what is
/// installed. The install-status check and the install list share them.
class ComponentLookup {
  public:
    /// Accepts a package unless it comes from a lazily loaded add-on other
    /// than the component's own: a component of an ordinary build never takes
    /// such packages, a component of an add-on only its add-on's.
    class IncludeFromLazyAddon : public Package::Predicate {
      public:
        /// addon: the component's lazy add-on build, or null.
        explicit IncludeFromLazyAddon(const Build* addon) : addon_(addon) {}
        bool operator()(const Package& package) const override;

      private:
        const Build* addon_;
    };

    /// The newest candidate for a name (a path is reduced to its last
    /// part): the first of the component's packages of that name, the
    /// repository's newest (restricted to the component's add-on when lazy),
    /// and the configurator's offer for the full name when a configurator is
    /// given. The highest version wins; among equals the earlier in that
    /// order. Null when there is no candidate.
    static const Package* findLatest(const DwComponent& component, const std::string& name,
                                     Repository& repository,
                                     SystemSpecificConfigurator* configurator, bool lazy);
    /// The repository's newest package of the name that IncludeFromLazyAddon
    /// accepts for this component.
    static const Package* findLatestLazy(const DwComponent& component, Repository& repository,
                                         const std::string& name);
    /// The entry describes the installed system: none of its negative key
    /// packages installed, all its key packages installed, each key provide
    /// provided by an installed package. An entry with three empty lists is
    /// true. A provide whose best provider is not installed is an internal
    /// error.
    static bool matchesSystem(Repository& repository, const Component::package_entry& entry);
    /// The installed package of a name reduced to its last path part, or
    /// null.
    static Package* findInstalledBase(Repository& repository, const std::string& name);
};
