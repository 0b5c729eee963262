// The selector words' view of the loaded catalogue: its releases with their products,
// versions and tiers, and the installed products.
#include "installer/driver/CatalogueSelectors.h"

#include <algorithm>

#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

namespace {

// Turns the catalogue's releases into the plain records that selector words are matched against.
// The lookups ask BuildManager and pass each release they get through selectorRelease(), while the
// installed product ids are handed on as they come. The catalogue is held by reference and must
// outlive this view.
SelectorCatalog::Release selectorRelease(const ::Release& release) {
    SelectorCatalog::Release seen;
    seen.id = release.id;
    seen.productId = release.product ? release.product->id : std::string();
    seen.version = release.version.getEpochVersion();
    seen.tags.assign(release.tags.tags.begin(), release.tags.tags.end());
    // A release without tags is listed as "stable" only where its tags say that empty means so;
    // otherwise the list stays empty.
    if (seen.tags.empty() && release.tags.emptyMeansStable()) seen.tags.push_back("stable");
    std::sort(seen.tags.begin(), seen.tags.end());
    return seen;
}

}  // namespace

std::vector<SelectorCatalog::Release> CatalogueSelectors::releases() const {
    std::vector<Release> all;
    for (const BuildManager::release_ptr& release : catalogue_.getReleases(true))
        all.push_back(selectorRelease(*release));
    return all;
}

bool CatalogueSelectors::findRelease(const std::string& release_id, Release& found) const {
    const BuildManager::release_ptr release = catalogue_.findRelease(release_id);
    // On a miss, found keeps whatever the caller had in it, so check the result before reading it.
    if (!release) return false;
    found = selectorRelease(*release);
    return true;
}

bool CatalogueSelectors::findReleaseByVersion(const std::string& product_id,
                                              const std::string& version, Release& found) const {
    const BuildManager::release_ptr release = catalogue_.findReleaseByVersion(product_id, version);
    if (!release) return false;
    found = selectorRelease(*release);
    return true;
}

std::vector<std::string> CatalogueSelectors::getCurrentProductIds() const {
    return catalogue_.getCurrentProductIds();
}
