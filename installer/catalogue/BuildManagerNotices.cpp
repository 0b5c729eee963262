// Notices of upgrades that the catalogue does not offer.

#include <algorithm>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/packages/Version.h"
#include "common/system/Opsys.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

namespace {

// Builds the catalogue's blocking notices: one for an installed product that is too old for the
// upgrades in the requested tiers, and one for a system listed as retired. The check walks the
// releases, asks upgradeNotice for a text per installed product, then compares the system with the
// table. prepareForWizard runs it after the release states are calculated and before pruning, so
// releases that are not actual still take part.
typedef std::vector<std::string> strings_t;

bool carriesAny(const Release& release, const strings_t& tiers) {
    return std::any_of(tiers.begin(), tiers.end(),
                       [&release](const std::string& t) { return release.tags.contains(t); });
}

/// A system that is no longer supported, and the key of its notice (the
/// two-form keys without their ending).
struct RetiredSystem {
    const char* names[2];
    const char* version;
    const char* key;
    bool twoForms;
};

// Notices come out in table order. With the default product installed, the 6.0 row gives
// os_win2008_not_supported_product_installed; the 5.2 row has a single form and its key is used
// unchanged.
const RetiredSystem kRetiredSystems[] = {
    {{"Windows-server", nullptr}, "5.2", "os_win2003_not_supported", false},
    {{"Windows-server", nullptr}, "6.0", "os_win2008_not_supported", true},
    {{"Windows-server", "Windows-server-core"}, "6.1", "os_win2008r2_not_supported", true},
    {{"Windows-server", "Windows-server-core"}, "6.2", "os_win2012_not_supported", true},
    {{"Windows-server", "Windows-server-core"}, "6.3", "os_win2012r2_not_supported", true},
    {{"Windows-workstation", nullptr}, "", "os_win_workstation_not_supported", false},
};

// One matching name is enough. A null name is an unused slot and is skipped before an Opsys is
// built from it.
bool runsOn(const RetiredSystem& retired, const Opsys& system) {
    for (const char* name : retired.names)
        if (name && Opsys(name, "Microsoft", retired.version, "", "").matches(system, true))
            return true;
    return false;
}

}  // namespace

// An empty result means there is nothing to report; the caller relies on that to tell a notice
// from none.
std::string BuildManager::upgradeNotice(const release_ptr& installed,
                                        const strings_t& tiers) const {
    const Version from(installed->installed_version);
    bool allowed = true;
    const Version zero("0");
    const Release* best = nullptr;
    for (const auto& offered : releases) {
        if (offered->product->id != installed->product->id || !carriesAny(*offered, tiers) ||
            !(offered->version > from))
            continue;
        // One newer release that refuses the installed version is enough, and nothing sets the
        // flag back: installed 12.5 against an upgrade_allowed_from of 17.0 clears it. Releases
        // that are not actual count here too.
        if (from < offered->upgrade_allowed_from) allowed = false;
        // The message names this release as the upgrade target, so it has to be actual and of the
        // highest version.
        if (offered->isActual() && offered->version > (best ? best->version : zero))
            best = offered.get();
    }
    if (allowed || !best) return std::string();
    const Product& product = *installed->product;
    return format_message("upgrade_from_not_supported_versions",
                          product.name + " " + installed->installed_version,
                          product.name + " " + best->version.getVersion(),
                          product.kb_article_upgrade_from_not_supported_versions);
}

void BuildManager::checkUpgradeFromNotSupportedVersions(const strings_t& tiers) {
    checkUpgradeFromNotSupportedVersions(tiers, Opsys());
}

void BuildManager::checkUpgradeFromNotSupportedVersions(const strings_t& tiers,
                                                        const Opsys& system) {
    // The list is rebuilt from scratch, so a repeated call does not double the notices.
    blocking_notices.clear();
    strings_t installedIds;
    for (const auto& release : releases) {
        const std::string& id = release->product->id;
        // Several releases of a product can carry an installed version; the first one speaks for
        // the product, which keeps its notice from repeating.
        if (release->installed_version.empty() ||
            std::find(installedIds.begin(), installedIds.end(), id) != installedIds.end())
            continue;
        installedIds.push_back(id);
        const std::string notice = upgradeNotice(release, tiers);
        if (!notice.empty()) blocking_notices.push_back(notice);
    }
    // Taken from the ids gathered above, so this must follow the release loop.
    const bool defaultInstalled = std::find(installedIds.begin(), installedIds.end(),
                                            DEFAULT_PRODUCT_ID) != installedIds.end();
    for (const RetiredSystem& retired : kRetiredSystems) {
        if (!runsOn(retired, system)) continue;
        std::string key = retired.key;
        if (retired.twoForms)
            key += defaultInstalled ? "_product_installed" : "_product_not_installed";
        blocking_notices.push_back(Messages().get(key));
    }
}
