// A component of the tree: its build file's record, its install mode and the operator's
// request, with the versions and names the pages show.
#include "installer/components/DwComponent.h"

#include <utility>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "common/system/Opsys.h"
#include "installer/catalogue/Build.h"
#include "installer/components/BuildProductId.h"

namespace {

// Keeps a component's build, its declared record and the results of the install-status check, and
// guards the results until they are valid. The install mode is the gate: while it is NOT_CHECKED,
// the getters for the mode, build times and versions throw instead of returning defaults. The rest
// derives names, environment fit and removal permission from the record and the build.
const char* const kUnit = "installer/components/DwComponent";

}  // namespace

DwComponent::DwComponent(boost::shared_ptr<Build> build, const std::string& component_name,
                         const std::string& component_description,
                         const std::string& component_environment,
                         const std::vector<package_entry>& entries)
    : build_(std::move(build)) {
    // Tests the member, because the parameter has been moved from and is empty by now.
    if (!build_) THROW_INTERNAL_ERROR(kUnit);
    name = component_name;
    description = component_description;
    environment = component_environment;
    package_entries = entries;
}

DwComponent::DwComponent(boost::shared_ptr<Build> build, const std::string& nameAndDescription)
    : Component(nameAndDescription), build_(std::move(build)) {
    if (!build_) THROW_INTERNAL_ERROR(kUnit);
}

std::string DwComponent::getProductId() const { return buildProductId(build_); }

std::string DwComponent::getFullName() const {
    const std::string product = getProductId();
    return product.empty() ? name : product + "/" + name;
}

DwComponent::install_mode_t DwComponent::getInstallMode() const {
    if (install_mode_ == NOT_CHECKED) THROW_INTERNAL_ERROR(kUnit);
    return install_mode_;
}

// Reads the field directly, so NOT_CHECKED ends in the default branch and throws the catalogued
// message rather than the error of getInstallMode.
std::string DwComponent::getInstallModeName() const {
    switch (install_mode_) {
        case INSTALL:
            return "install";
        case UPGRADE:
            return "upgrade";
        case UP2DATE:
            return "up2date";
        case ERROR:
            return "error";
        default: {
            error e = error::internal();
            e << Messages().get("err_unkn_comp_status");
            throw e;
        }
    }
}

time_t DwComponent::getAvailableBuildTime() const {
    if (install_mode_ == NOT_CHECKED) THROW_INTERNAL_ERROR(kUnit);
    return available_build_time_;
}

time_t DwComponent::getInstalledBuildTime() const {
    if (install_mode_ == NOT_CHECKED) THROW_INTERNAL_ERROR(kUnit);
    return installed_build_time_;
}

// Returns a reference into the component: it must not outlive the component, and a later
// setCheckResults changes what it shows.
const std::string& DwComponent::getAvailableVersion() const {
    if (install_mode_ == NOT_CHECKED) THROW_INTERNAL_ERROR(kUnit);
    return available_version_;
}

const std::string& DwComponent::getInstalledVersion() const {
    if (install_mode_ == NOT_CHECKED) THROW_INTERNAL_ERROR(kUnit);
    return installed_version_;
}

// Does not touch the mode, so the stored values stay unreadable until setInstallMode is called as
// well. A mode set without this call exposes zero times and empty versions.
void DwComponent::setCheckResults(time_t installed_build_time, time_t available_build_time,
                                  const std::string& installed_version,
                                  const std::string& available_version) {
    installed_build_time_ = installed_build_time;
    available_build_time_ = available_build_time;
    installed_version_ = installed_version;
    available_version_ = available_version;
}

bool DwComponent::isEnvironmentCompatible(const std::string& component_environment,
                                          const std::string& system_environment) {
    if (component_environment.empty()) return true;
    if (component_environment == "dedicated")
        return system_environment.empty() || system_environment == "dedicated";
    // Equal strings alone are not enough: a component for "x" is refused even on a system
    // reporting "x".
    return component_environment == "vb" && system_environment == "vb";
}

bool DwComponent::isEnvironmentCompatible() const {
    return isEnvironmentCompatible(environment, Opsys().environment());
}

bool DwComponent::isRemovable() const {
    return uninstall_support && getBuild() && getBuild()->uninstall_support;
}

std::string DwComponent::removalRefusal() const {
    const std::string refusal = format_message("err_comp_uninstall_not_supported", description);
    // The component's own flag is looked at first, so when both it and the build refuse, only the
    // component's reason is given.
    if (!uninstall_support) return refusal + "\n" + Messages().get("err_comp_uninstall_kept");
    const std::string file = getBuild() ? getBuild()->config : std::string();
    // Also reached when nothing forbids removal, so call this only after isRemovable has returned
    // false, as refuseProtectedRemovals does.
    return refusal + "\n" + format_message("err_comp_uninstall_build_kept", file);
}

void DwComponent::getPackageNames(std::vector<std::string>& names) const {
    // Appends without clearing names or dropping repeats. Two entries with n1, k1 and n2, k2 as
    // negative and key packages give n1, k1, n2, k2.
    for (const package_entry& entry : package_entries) {
        names.insert(names.end(), entry.nokeypackages.begin(), entry.nokeypackages.end());
        names.insert(names.end(), entry.keypackages.begin(), entry.keypackages.end());
    }
}
