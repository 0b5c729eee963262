// The product catalogue of a run: its releases in file order and its add-ons by version, as
// the catalogue reader fills it.
#include "installer/catalogue/BuildManager.h"

#include <algorithm>

#include "common/packages/Version.h"
#include "installer/catalogue/Addon.h"
#include "installer/catalogue/Release.h"

BuildManager::BuildManager() = default;

BuildManager::~BuildManager() = default;

BuildManager::releases_t BuildManager::getReleases(bool all) const {
    releases_t list;
    if (all) list = set_aside;
    list.insert(list.end(), releases.begin(), releases.end());
    return list;
}

void BuildManager::addRelease(const release_ptr& release) { releases.push_back(release); }

void BuildManager::insertAddon(const addon_ptr& addon) {
    // After every add-on of an equal version: equal versions keep their
    // reading order.
    const Version version(addon->version);
    const auto at = std::upper_bound(
        addons.begin(), addons.end(), version,
        [](const Version& v, const addon_ptr& listed) { return v < Version(listed->version); });
    addons.insert(at, addon);
}
