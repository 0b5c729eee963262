// Rating a release against the installed system: installed version, state
// and update mode, with the words that reports and front ends show.
#include <algorithm>

#include "common/base/Log.h"
#include "common/base/StringPool.h"
#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "common/system/Opsys.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/settings/SubstituteVariables.h"

namespace release_state {
// Rates a release against what is installed and answers questions from that rating.
// calculateState() finds the installed version through the product's key packages, rejects a
// release that is too old, out of upgrade reach or without a fitting build, and then picks the
// update mode. The results stay in the release's fields, which the later queries read, so the
// rating must run first: isActual() and isCurrent() throw on an unchecked release, and so do the
// queries that call them.
const char* const kUnit = "installer/catalogue/ReleaseState";
}  // namespace release_state

namespace {

error notCheckedYet(const Release& release) {
    error e = error::internal();
    e << "release " << release.name << " installation state not checked yet";
    return e;
}

}  // namespace

// The first installed key package in list order decides, group by group; versions of later ones
// are not compared. Empty when none is installed, which makes calculateState() look for unfinished
// packages instead.
std::string Release::calculate_current_release(Repository& repository) const {
    for (const std::vector<std::string>& group : product->keypackages) {
        for (const std::string& name : group) {
            // Installed packages only: a build package registered under a key
            // package's name says nothing about what is installed.
            const Package* installed = repository.findInstalled(internString(name));
            if (installed) return installed->getVersion().getEpochVersion();
        }
    }
    return std::string();
}

std::string Release::calculate_unfinished_release(Repository& repository) const {
    for (const std::vector<std::string>& group : product->keypackages) {
        for (const std::string& name : group) {
            const std::string version = repository.unfinishedVersion(name);
            if (!version.empty()) return Version(version).getEpochVersion();
        }
    }
    return std::string();
}

void Release::calculateState(Repository& repository) { calculateState(repository, Opsys()); }

void Release::calculateState(Repository& repository, const Opsys& system) {
    installed_version = calculate_current_release(repository);
    // A key package that a cut run left unfinished still says the product
    // is there: the next run finishes it rather than installing anew.
    installation_unfinished = false;
    if (installed_version.empty()) {
        installed_version = calculate_unfinished_release(repository);
        installation_unfinished = !installed_version.empty();
        if (installation_unfinished)
            Log{Log::DEBUG} << "Release " << id << ": the product's key package was left "
                              << "unfinished at " << installed_version
                              << "; the product is installed and needs finishing";
    }
    // Set before the checks, so that each early return below leaves the release not actual and
    // without a mode.
    release_state = STATE_NOT_ACTUAL;
    // Whatever mode an earlier rating gave no longer holds.
    update_mode = MODE_NOT_CALCULATED;
    if (!installed_version.empty()) {
        const Version installed(installed_version);
        if (version < installed) {
            Log{Log::DEBUG} << "Release " << id << " is too old: " << installed_version
                            << " is installed.";
            return;
        }
        // The bound itself is allowed: with upgrade_allowed_from 9.0, an installed 8.5 stops here
        // while 9.0 goes on.
        if (installed < upgrade_allowed_from) {
            Log{Log::DEBUG} << "Release " << id << " is too new: "
                            << "upgrade is allowed starting from " << upgrade_allowed_from
                            << " version";
            return;
        }
    }
    // An empty build list fits nothing. The test also applies to the release that is installed:
    // without a fitting build it stays not actual, though isCurrent() is still true for it.
    const bool fits = std::any_of(
        builds.begin(), builds.end(),
        [&system](const boost::shared_ptr<Build>& build) { return build->isCompatible(system); });
    if (!fits) {
        Log{Log::DEBUG} << "Release " << id << " contains no build for this OS";
        return;
    }
    Log{Log::DEBUG} << "Release " << id << " is actual";
    release_state = STATE_ACTUAL;
    if (installed_version.empty()) {
        update_mode = MODE_INSTALL;
        Log{Log::DEBUG} << "Release " << id << " is currently not installed";
    } else if (isCurrent()) {
        update_mode = MODE_UP2DATE;
        Log{Log::DEBUG} << "Release " << id << " is currently installed";
    } else if (Version(installed_version) < nokeyupdate_from) {
        // With nokeyupdate_from 12.0, an installed 11.5 makes this a major upgrade; an installed
        // 12.0 makes it a minor one.
        update_mode = MODE_MAJOR_UPGRADE;
    } else {
        update_mode = MODE_MINOR_UPGRADE;
    }
}

bool Release::isActual() const {
    if (release_state == STATE_NOT_CHECKED) throw notCheckedYet(*this);
    return release_state == STATE_ACTUAL;
}

bool Release::isCurrent() const {
    if (release_state == STATE_NOT_CHECKED) throw notCheckedYet(*this);
    return !installed_version.empty() && Version(installed_version) == version;
}

int Release::getUpdateMode() const {
    // An unchecked release already throws inside isActual(); this catches one that was rated and
    // rejected, whose mode is not calculated.
    if (!isActual()) THROW_INTERNAL_ERROR(release_state::kUnit);
    return update_mode;
}

// Reads the mode without asking isActual() first. A rejected release still ends in an error, since
// calculateState() leaves it at MODE_NOT_CALCULATED.
std::string Release::getUpdateModeText() const {
    switch (update_mode) {
        case MODE_INSTALL:
            return "install";
        case MODE_MINOR_UPGRADE:
            return "update";
        case MODE_MAJOR_UPGRADE:
            return "upgrade";
        case MODE_UP2DATE:
            return has_component_upgrades ? "update" : "up2date";
        case MODE_NOT_CALCULATED: {
            error e = error::internal();
            e << "release " << name << ": update mode is not calculated.";
            throw e;
        }
        default: {
            error e = error::internal();
            e << "release " << name << ": update mode have invalid value: " << update_mode;
            throw e;
        }
    }
}

std::string Release::getUpdateAction() const {
    // Both upgrade modes give "upgrade" here, while getUpdateModeText() says "update" for the
    // minor one. A current release with component upgrades still yields "update".
    if (update_mode == MODE_MINOR_UPGRADE) return "upgrade";
    return getUpdateModeText();
}

void Release::noteComponentUpgrade() {
    // The mode is tested as well because a current release without a fitting build has none.
    if (isCurrent() && update_mode == MODE_UP2DATE) has_component_upgrades = true;
}

void Release::addNotInstalledComponent(const std::string& component) {
    if (isCurrent()) not_installed_components.push_back(component);
}

std::string Release::getCaution() const { return isCurrent() ? std::string() : caution; }

std::string Release::getDetailsUrl() const {
    std::string url = details_url;
    substitute_variables(url);
    return url;
}

// Looks only at this product's own list. A declaration made by the other side is found by asking
// with the releases swapped.
bool Release::isIncompatibleWith(const Release& other) const {
    const std::vector<std::string>& ids = product->incompatible_with;
    return std::find(ids.begin(), ids.end(), other.product->id) != ids.end();
}
