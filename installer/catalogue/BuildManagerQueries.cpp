// What the catalogue answers about its releases.

#include "common/packages/Version.h"
#include "common/system/Opsys.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

namespace {

// Answers lookups over the catalogue's releases by product, version, installed state and
// selection. Most queries go through firstOf, which returns the first release in list order that
// belongs to the product and passes a test. Some search the main list, which pruning narrows, and
// others search getReleases(true), which also holds the set-aside releases, so the choice of list
// is part of each answer. A failed lookup gives a null pointer or an empty string rather than an
// error.
bool ofProduct(const Release& release, const std::string& productId) {
    return release.product && release.product->id == productId;
}

// The product is compared before the test runs, so a test sees releases of that product alone, and
// a release without a product is passed over.
template <typename Test>
BuildManager::release_ptr firstOf(const BuildManager::releases_t& list,
                                  const std::string& productId, Test test) {
    for (const auto& release : list)
        if (ofProduct(*release, productId) && test(*release)) return release;
    return BuildManager::release_ptr();
}

}  // namespace

// Searches the main list, so a release that pruning dropped or set aside is not found.
BuildManager::release_ptr BuildManager::findRelease(const std::string& releaseId) const {
    for (const auto& release : releases)
        if (release->id == releaseId) return release;
    return release_ptr();
}

BuildManager::release_ptr BuildManager::findReleaseByVersion(const std::string& productId,
                                                             const std::string& version) const {
    const Version wanted(version);
    // The comparison is between Version objects, not between the two texts.
    return firstOf(releases, productId,
                   [&wanted](const Release& release) { return release.version == wanted; });
}

// Any release of the product will do, set-aside ones included, so the product can still be found
// when the tier filter has moved its releases out of the main list.
boost::shared_ptr<Product> BuildManager::getProduct(const std::string& productId) const {
    const release_ptr release =
        firstOf(getReleases(true), productId, [](const Release&) { return true; });
    return release ? release->product : boost::shared_ptr<Product>();
}

std::string BuildManager::getCurrentReleaseId(const std::string& productId) const {
    const release_ptr release =
        firstOf(releases, productId, [](const Release& r) { return r.isCurrent(); });
    return release ? release->id : std::string();
}

std::string BuildManager::getCurrentReleaseVersion(const std::string& productId) const {
    const release_ptr release =
        firstOf(releases, productId, [](const Release& r) { return r.isCurrent(); });
    return release ? release->version.getVersion() : std::string();
}

// The release must be actual as well as carry an installed version. An installed product with no
// actual release gives an empty string here and is answered by getUnofferedInstalledVersion
// instead.
std::string BuildManager::getInstalledVersion(const std::string& productId) const {
    const release_ptr release = firstOf(releases, productId, [](const Release& r) {
        return r.isActual() && !r.installed_version.empty();
    });
    return release ? release->installed_version : std::string();
}

// Uses the same test as getInstalledVersion, so both answer from the same release. False also
// covers a product that is not found.
bool BuildManager::isInstallationUnfinished(const std::string& productId) const {
    const release_ptr release = firstOf(releases, productId, [](const Release& r) {
        return r.isActual() && !r.installed_version.empty();
    });
    return release && release->installation_unfinished;
}

// Complements getInstalledVersion: when that has an answer, this one is empty.
std::string BuildManager::getUnofferedInstalledVersion(const std::string& productId) const {
    if (!getInstalledVersion(productId).empty()) return std::string();
    // removeNotActualReleases records these products before it drops their releases. Until it has
    // run, the search over the listed releases below supplies the version.
    const auto dropped = unoffered_installed.find(productId);
    if (dropped != unoffered_installed.end()) return dropped->second.installedVersion;
    const release_ptr release = firstOf(getReleases(true), productId, [](const Release& r) {
        return !r.installed_version.empty();
    });
    return release ? release->installed_version : std::string();
}

// Reports the recorded products alone, without the fallback to listed releases that
// getUnofferedInstalledVersion has.
std::vector<BuildManager::UnofferedProduct> BuildManager::getUnofferedInstalledProducts() const {
    std::vector<UnofferedProduct> products;
    for (const auto& dropped : unoffered_installed) products.push_back(dropped.second);
    return products;
}

// selectRelease marks set-aside releases as well, so the search has to cover them too.
std::string BuildManager::getSelectedReleaseId(const std::string& productId) const {
    const release_ptr release =
        firstOf(getReleases(true), productId, [](const Release& r) { return r.selected; });
    return release ? release->id : std::string();
}

std::string BuildManager::getSelectedReleaseVersion(const std::string& productId) const {
    const release_ptr release =
        firstOf(releases, productId, [](const Release& r) { return r.selected; });
    return release ? release->version.getVersion() : std::string();
}

std::vector<std::string> BuildManager::getSelectedReleaseIds() const {
    std::vector<std::string> ids;
    for (const auto& release : getReleases(true))
        if (release->selected) ids.push_back(release->id);
    return ids;
}

bool BuildManager::isProductSelected(const std::string& productId) const {
    return !getSelectedReleaseId(productId).empty();
}

// A product with two current releases appears twice, and a release without a product adds an empty
// id. The result therefore lines up entry by entry with getCurrentReleaseNames.
std::vector<std::string> BuildManager::getCurrentProductIds() const {
    std::vector<std::string> ids;
    for (const auto& release : releases)
        if (release->isCurrent()) ids.push_back(release->product ? release->product->id : "");
    return ids;
}

std::vector<std::string> BuildManager::getCurrentReleaseNames() const {
    std::vector<std::string> names;
    for (const auto& release : releases)
        if (release->isCurrent()) names.push_back(release->name);
    return names;
}

std::string BuildManager::getLatestReleaseId(const std::string& productId) const {
    const Version zero("0");
    const Release* best = nullptr;
    for (const auto& release : releases) {
        if (!ofProduct(*release, productId)) continue;
        // The comparison is strict, so the earlier of two equal versions stays: 18.1, 18.3, 18.2
        // picks 18.3. A release whose version is not above 0 is not picked, and the result can
        // then be empty.
        if (release->version > (best ? best->version : zero)) best = release.get();
    }
    return best ? best->id : std::string();
}

void BuildManager::calculateReleasesState(Repository& repository) {
    for (const auto& release : releases) release->calculateState(repository);
}

// Has to run before pruning: removeReleasesHiddenForCleanInstall throws on a release whose
// update_mode is not calculated. Set-aside releases are not recalculated.
void BuildManager::calculateReleasesState(Repository& repository, const Opsys& system) {
    for (const auto& release : releases) release->calculateState(repository, system);
}
