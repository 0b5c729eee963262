// The package lookups that tie a component to the system: the newest candidate of a name,
// the installed base package, and whether a package fits this system.
#include "installer/plan/ComponentLookup.h"

#include "common/base/StringPool.h"
#include "common/base/error.h"
#include "common/repository/Repository.h"
#include "common/system/fileops.h"
#include "installer/catalogue/SourceConfigLazyAddon.h"
#include "installer/components/DwComponent.h"
#include "installer/configurators/SystemSpecificConfigurator.h"

namespace {

const char* const kLookupUnit = "installer/plan/ComponentLookup";

/// The candidate with the higher version; the first among equals.
const Package* newerOf(const Package* first, const Package* second) {
    if (!first) return second;
    if (!second) return first;
    // The comparison is strict, so at equal versions the first argument stays. Callers thus set
    // the preference by argument order.
    return first->getVersion() < second->getVersion() ? second : first;
}

}  // namespace

// Packages from ordinary sources always pass. Those from a lazy add-on source pass only if the
// source belongs to the very build given; with a null addon_ none of them do.
bool ComponentLookup::IncludeFromLazyAddon::operator()(const Package& package) const {
    const auto* lazy = dynamic_cast<const SourceConfigLazyAddon*>(package.getSource());
    if (!lazy) return true;
    if (!addon_) return false;
    // If the source's build is gone, lock() yields null, which cannot equal addon_, and the
    // package is rejected.
    return lazy->getAddon().lock().get() == addon_;
}

// Any leading path in name is dropped before the lookup.
Package* ComponentLookup::findInstalledBase(Repository& repository, const std::string& name) {
    return repository.findInstalled(internString(fileops::basename(name)));
}

const Package* ComponentLookup::findLatestLazy(const DwComponent& component, Repository& repository,
                                               const std::string& name) {
    // The shared pointer is held through the search because the filter gets only the raw pointer.
    // A component without a living add-on build gives null, which shuts out all lazy add-on
    // packages.
    const boost::shared_ptr<Build> addon = component.lazy_addon_build.lock();
    return repository.findLatest(name, IncludeFromLazyAddon(addon.get()));
}

// Candidates are weighed in the order own package, repository, configurator, and a later one wins
// only with a higher version. With own 1.0, repository 1.2 and configurator 1.2, the repository's
// package is returned. Null when none of them has one.
const Package* ComponentLookup::findLatest(const DwComponent& component, const std::string& name,
                                           Repository& repository,
                                           SystemSpecificConfigurator* configurator, bool lazy) {
    const std::string base = fileops::basename(name);
    const Package* best = nullptr;
    // Takes the first of the component's own packages with this name; versions are not compared
    // among them.
    for (const Package* own : component.packages) {
        if (own && base == own->getName()) {
            best = own;
            break;
        }
    }
    best = newerOf(
        best, lazy ? findLatestLazy(component, repository, base) : repository.findLatest(base));
    // The configurator is asked with the name as given, not with its base name.
    if (configurator) best = newerOf(best, configurator->getAvailablePackage(name));
    return best;
}

// All three lists must agree, and an entry with all of them empty matches. Package names are
// tested first, so an entry that fails there returns false before the provider check below can
// throw.
bool ComponentLookup::matchesSystem(Repository& repository, const Component::package_entry& entry) {
    for (const std::string& name : entry.nokeypackages) {
        if (findInstalledBase(repository, name)) return false;
    }
    for (const std::string& name : entry.keypackages) {
        if (!findInstalledBase(repository, name)) return false;
    }
    for (const std::string& provide : entry.keyprovides) {
        const Package* provider = repository.findBestProvider(provide);
        if (!provider) return false;
        // A provider that is found must be a package of type SYSTEM; another type is treated as an
        // internal error, not as a mismatch.
        if (provider->getType() != Package::SYSTEM) THROW_INTERNAL_ERROR(kLookupUnit);
    }
    return true;
}
