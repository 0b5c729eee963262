// Each component's installation status from the installed packages and those the sources
// offer: installed, up to date, upgradable, broken or new.
#include "installer/plan/ComponentStatusChecker.h"

#include <algorithm>
#include <sstream>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/packages/Version.h"
#include "common/repository/Repository.h"
#include "common/system/fileops.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Release.h"
#include "installer/components/DwComponent.h"
#include "installer/plan/ComponentLookup.h"

namespace {

// Decides how a component stands to the system and writes the answer into it. checkInstalled
// builds a checker for the component, and its check method runs a fixed sequence: key-package
// entries, build packages, choice of mode, storing the results, telling the release. The steps
// share state through members: three flags that decideMode turns into the mode, and two running
// maxima of build time and version, one for installed packages and one for offered ones. Within an
// entry, a SectionFlags object starts with everything true and the tests can only take flags away.
const char* const kStatusUnit = "installer/plan/ComponentStatusChecker";

const char* flagText(bool flag) { return flag ? "true" : "false"; }

/// " 'a' 'b'": how the check's log lines list the names of an entry.
std::string quotedNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += " '" + name + "'";
    return text;
}

// Compares the text of the names, not the pointers, and skips null entries of the list.
bool hasPackageNamed(const DwComponent& component, const char* name) {
    return std::any_of(component.packages.begin(), component.packages.end(),
                       [name](const Package* p) { return p && std::string(p->getName()) == name; });
}

}  // namespace

void ComponentStatusChecker::Newest::record(const Package* package) {
    if (!package) return;
    build_time = std::max(build_time, package->getBuildTime());
    if (!version || *version < package->getVersion()) version = &package->getVersion();
}

// Empty both when nothing was recorded and when the recorded version has an empty version part.
std::string ComponentStatusChecker::Newest::versionText() const {
    return version && !version->getVersion().empty() ? version->toString() : std::string();
}

void ComponentStatusChecker::checkInstalled(DwComponent& component, Repository& repository,
                                            SystemSpecificConfigurator* configurator) {
    Log(Log::DEBUG) << "Check installation state for component " << component.getFullName();
    if (component.hasInstallMode(DwComponent::ERROR)) return;
    ComponentStatusChecker checker(component, repository, configurator);
    checker.check();
}

void ComponentStatusChecker::check() {
    for (const Component::package_entry& entry : component_.package_entries) {
        // The entries are alternatives: the first that is installed and latest settles the matter.
        // Stopping here also keeps its result, since checkKeypackages overwrites
        // is_comp_installed_latest_ with every entry, while the installed and available flags add
        // up over the entries.
        if (is_comp_installed_latest_) break;
        checkKeypackages(entry);
    }
    Log(Log::DEBUG) << " after key packages: is_comp_installed_latest="
                    << flagText(is_comp_installed_latest_)
                    << " is_comp_installed=" << flagText(is_comp_installed_)
                    << " is_comp_available=" << flagText(is_comp_available_)
                    << " avail_time=" << available_.build_time << " avail_version='"
                    << available_.versionText() << "' inst_version='" << installed_.versionText()
                    << "'";
    checkBuildPackages();
    Log(Log::DEBUG) << " DwComponent: after build packages: inst_time=" << installed_.build_time
                    << " avail_time=" << available_.build_time << " inst_version='"
                    << installed_.versionText() << "' avail_version='" << available_.versionText()
                    << "'";
    Log(Log::DEBUG) << " finally check installed: is_comp_installed_latest="
                    << flagText(is_comp_installed_latest_)
                    << " is_comp_installed=" << flagText(is_comp_installed_)
                    << " is_comp_available=" << flagText(is_comp_available_);
    const int mode = decideMode();
    component_.setInstallMode(static_cast<DwComponent::install_mode_t>(mode));
    // The missed packages join after checkBuildPackages has gone through the list, so they take no
    // part in its comparison.
    for (Package* missed : missed_) component_.packages.push_back(missed);
    // Must come before the INFO line below, which reads the build times back from the component.
    storeResults(mode);
    Log(Log::DEBUG) << "Component " << component_.getFullName() << ": mode=" << mode;
    Log(Log::INFO) << "Component " << component_.getFullName() << ": mode "
                   << component_.getInstallModeName() << ", "
                   << " installed_buildtime=" << component_.getInstalledBuildTime() << ", "
                   << " available_buildtime=" << component_.getAvailableBuildTime();
    tellRelease(mode);
}

void ComponentStatusChecker::checkKeypackages(const Component::package_entry& entry) {
    // An entry with nothing to test would keep its three true flags and count as installed and
    // latest, so it is refused.
    if (entry.keypackages.empty() && entry.nokeypackages.empty() && entry.keyprovides.empty())
        THROW_INTERNAL_ERROR(kStatusUnit);  // !currSection.empty()
    SectionFlags flags;
    checkNegativeKeypackages(entry, flags);
    checkPositiveKeypackages(entry, flags);
    checkKeyProvides(entry, flags);
    // Being on offer plays no part here: an installed entry for which no newer package is found
    // counts as latest even when flags.available is false.
    is_comp_installed_latest_ = flags.installed && flags.latest;
    is_comp_installed_ = is_comp_installed_ || flags.installed;
    is_comp_available_ = is_comp_available_ || flags.available;
}

void ComponentStatusChecker::checkNegativeKeypackages(const Component::package_entry& entry,
                                                      SectionFlags& flags) {
    Log(Log::DEBUG) << " test negative keypackages set: " << quotedNames(entry.nokeypackages);
    for (const std::string& name : entry.nokeypackages) {
        if (!flags.installed) break;
        const Package* installed = ComponentLookup::findInstalledBase(repository_, name);
        if (installed) {
            Log(Log::DEBUG) << "  In system installed " << *installed;
            // One unwanted package rules the entry out. flags.available stays true, so the
            // positive key packages are still looked up and the component can end as INSTALL.
            flags.installed = flags.latest = false;
        } else {
            Log(Log::DEBUG) << "  Package " << name << " is not installed";
        }
    }
}

void ComponentStatusChecker::checkPositiveKeypackages(const Component::package_entry& entry,
                                                      SectionFlags& flags) {
    Log(Log::DEBUG) << " test positive keypackages set: " << quotedNames(entry.keypackages);
    for (const std::string& name : entry.keypackages) {
        // Goes on while either flag holds: after a package that is missing but offered, the
        // remaining names still decide whether the entry is available.
        if (!flags.installed && !flags.available) break;
        Package* installed = ComponentLookup::findInstalledBase(repository_, name);
        if (!installed && isUnfinished(name)) {
            // Installed in part: the component is there, but not up to date.
            flags.latest = false;
        } else if (!installed) {
            Log(Log::DEBUG) << "  Package " << name << " is not installed";
            flags.installed = flags.latest = false;
        } else {
            Log(Log::DEBUG) << "  In system installed " << *installed;
        }
        const Package* avail =
            ComponentLookup::findLatest(component_, name, repository_, configurator_, true);
        if (avail)
            Log(Log::DEBUG) << "  Following package is available: " << *avail;
        else
            Log(Log::DEBUG) << "  New version of package " << name << " is not available.";
        installed_.record(installed);
        available_.record(avail);
        if (installed) {
            // Looks for the installed package's own name, as the entry may give a path. The
            // package is just noted here; check adds it to the component.
            if (!hasPackageNamed(component_, installed->getName())) {
                Log(Log::DEBUG) << "adding missed base package " << *installed << " to component "
                                << component_.name << " " << component_.description;
                missed_.push_back(installed);
            }
            // Installed 1.0 against an offered 1.2 clears latest and leaves installed set; an
            // equal or older offer changes nothing.
            if (avail && installed->getVersion() < avail->getVersion()) flags.latest = false;
        } else if (!avail) {
            // Reached when the package is neither fully installed nor offered. An installed
            // package without an offer keeps the flag, unlike in checkKeyProvides.
            flags.available = false;
        }
    }
}

void ComponentStatusChecker::checkKeyProvides(const Component::package_entry& entry,
                                              SectionFlags& flags) {
    Log(Log::DEBUG) << " test key provides set: " << quotedNames(entry.keyprovides);
    for (const std::string& provide : entry.keyprovides) {
        if (!flags.available) break;
        const Package* provider = repository_.findBestProvider(provide);
        installed_.record(provider);
        if (!provider) {
            Log(Log::DEBUG) << "  No package installed in system provides " << provide;
            // Without a provider there is no package name to look for among the offers, so
            // available goes too and the remaining provides are not tested.
            flags.installed = flags.available = flags.latest = false;
            break;
        }
        if (provider->getType() != Package::SYSTEM) THROW_INTERNAL_ERROR(kStatusUnit);
        Log(Log::DEBUG) << "  In system installed " << *provider;
        // The offer is searched under the provider's package name, not under the provide: if
        // package 'p' 2.0 provides 'x' and 'p' 2.1 is offered, latest is cleared while installed
        // and available stay.
        const Package* avail = ComponentLookup::findLatest(component_, provider->getName(),
                                                           repository_, configurator_, true);
        available_.record(avail);
        if (avail) {
            Log(Log::DEBUG) << "  Following package is available: " << *avail;
            if (provider->getVersion() < avail->getVersion()) flags.latest = false;
        } else {
            Log(Log::DEBUG) << "  New version of package " << *provider << " that provides "
                            << provide << " is not available";
            flags.available = false;
        }
    }
}

void ComponentStatusChecker::checkBuildPackages() {
    // The build packages decide when the component has no entries, or when the entries left it
    // both available and latest. Otherwise the verdict of the entries stands, and the packages add
    // their build times, but not their versions, to the available maximum.
    const bool decided_by_packages =
        component_.package_entries.empty() || (is_comp_available_ && is_comp_installed_latest_);
    if (!decided_by_packages) {
        for (const Package* p : component_.packages)
            if (p) available_.build_time = std::max(available_.build_time, p->getBuildTime());
        return;
    }
    if (!component_.packages.empty()) {
        Log(Log::DEBUG) << " Iterate for build packages...";
        // Starts from the best case; the loop below can then only lower latest. With neither
        // entries nor packages the three flags stay false, which decideMode turns into ERROR.
        is_comp_installed_latest_ = is_comp_available_ = true;
    }
    for (const Package* p : component_.packages) {
        available_.record(p);
        const Package* installed = ComponentLookup::findInstalledBase(repository_, p->getName());
        installed_.record(installed);
        if (installed) {
            is_comp_installed_ = true;
            Log(Log::DEBUG) << "  Compare system " << *installed << "\n      with build " << *p;
            // One older package is enough: 1.0 and 2.0 installed against 1.0 and 2.1 in the build
            // ends with latest false and mode UPGRADE.
            if (installed->getVersion() < p->getVersion()) is_comp_installed_latest_ = false;
            Log(Log::DEBUG) << "   currently is_comp_installed_latest="
                            << flagText(is_comp_installed_latest_);
        } else if (isUnfinished(p->getName())) {
            // Counts as present but not as current, so the mode becomes UPGRADE and not INSTALL.
            is_comp_installed_ = true;
            is_comp_installed_latest_ = false;
        } else {
            Log(Log::DEBUG) << "  Package " << p->getName() << " is not installed";
            // Leaves is_comp_installed_ alone. Without key-package entries, a component with one
            // package present and another missing is therefore UPGRADE, and one with none present
            // is INSTALL.
            is_comp_installed_latest_ = false;
        }
    }
}

bool ComponentStatusChecker::isUnfinished(const std::string& name) const {
    // Cut to the last path part, as findInstalledBase does, so that both questions concern the
    // same package.
    const std::string base = fileops::basename(name);
    if (!repository_.isUnfinished(base)) return false;
    Log(Log::WARNING) << "The package " << base << " of the component " << component_.name
                      << " is installed in part: the component is not up to date";
    return true;
}

int ComponentStatusChecker::decideMode() const {
    // Latest wins over the other two flags. Available then gives UPGRADE or INSTALL, depending on
    // whether the component is installed; ERROR remains for one that is neither installed nor
    // available.
    if (is_comp_installed_latest_) return DwComponent::UP2DATE;
    if (is_comp_available_) return is_comp_installed_ ? DwComponent::UPGRADE : DwComponent::INSTALL;
    return is_comp_installed_ ? DwComponent::UPGRADE : DwComponent::ERROR;
}

void ComponentStatusChecker::storeResults(int mode) {
    if (mode == DwComponent::ERROR) return;
    // For INSTALL the component gets its former installed time and version back, because
    // installed_ may hold values of single packages that are present although the component as a
    // whole is not. In mode ERROR nothing is stored.
    const bool installed = mode == DwComponent::UPGRADE || mode == DwComponent::UP2DATE;
    component_.setCheckResults(
        installed ? static_cast<time_t>(installed_.build_time) : component_.getInstalledBuildTime(),
        static_cast<time_t>(available_.build_time),
        installed ? installed_.versionText() : component_.getInstalledVersion(),
        available_.versionText());
}

void ComponentStatusChecker::tellRelease(int mode) const {
    const boost::shared_ptr<Build>& build = component_.getBuild();
    // A component without a build, or a build without a release, has nobody to tell. UP2DATE and
    // ERROR are passed over as well.
    const boost::shared_ptr<Release> release = build ? build->getRelease() : nullptr;
    if (!release) return;
    if (mode == DwComponent::UPGRADE) release->noteComponentUpgrade();
    if (mode == DwComponent::INSTALL) release->addNotInstalledComponent(component_.name);
}
