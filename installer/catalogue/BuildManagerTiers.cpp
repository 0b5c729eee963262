// The tier filter: for each product and requested tier, the newest release
// that carries the tier stays.

#include <algorithm>
#include <map>
#include <utility>

#include "common/base/Log.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

namespace {

typedef std::vector<std::string> strings_t;

std::string quotedList(const strings_t& items) {
    std::string text;
    for (const std::string& item : items) text += " '" + item + "'";
    return text;
}

void erase(strings_t& list, const std::string& item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

/// The tiers of one product not yet taken by a release carrying them
/// (open), and not yet taken by a carrying or promoted release (unclaimed).
struct ProductTiers {
    strings_t open;
    strings_t unclaimed;
};

/// For each product and tier, the release of the highest version that
/// carries the tier: the one the tier stands for, wherever the catalogue
/// lists it.
typedef std::map<std::pair<std::string, std::string>, const Release*> newest_t;

newest_t newestOfEachTier(const BuildManager::releases_t& releases, const strings_t& tiers) {
    newest_t newest;
    for (const auto& release : releases) {
        for (const std::string& tier : tiers) {
            if (!release->tags.contains(tier)) continue;
            const Release*& best = newest[{release->product->id, tier}];
            if (!best || best->version < release->version) best = release.get();
        }
    }
    return newest;
}

bool matchTier(Release& release, ProductTiers& tiers, const newest_t& newest) {
    for (const std::string& tier : tiers.open) {
        if (!release.tags.contains(tier)) continue;
        const auto best = newest.find({release.product->id, tier});
        if (best != newest.end() && best->second != &release) continue;
        release.kept_by_tag = tier;
        const std::string taken = tier;
        erase(tiers.unclaimed, taken);
        erase(tiers.open, taken);
        return true;
    }
    return false;
}

bool promoteTier(const Release& release, ProductTiers& tiers) {
    bool promoted = false;
    for (const std::string& tier : strings_t(tiers.unclaimed)) {
        if (!release.promoted_tags.contains(tier)) continue;
        erase(tiers.unclaimed, tier);
        promoted = true;
    }
    return promoted;
}

}  // namespace

void cropReleaseList(BuildManager::releases_t& releases, BuildManager::releases_t& setAside,
                     const strings_t& tiers, const strings_t& keep) {
    Log{Log::DEBUG} << "DEBUG: Cropping releases by tags (" << quotedList(tiers) << ")";
    if (!keep.empty()) Log{Log::DEBUG} << "DEBUG: Keep releases (" << quotedList(keep) << ")";
    if (tiers.empty()) return;
    setAside.clear();
    std::map<std::string, ProductTiers> perProduct;
    const newest_t newest = newestOfEachTier(releases, tiers);
    BuildManager::releases_t stayed;
    for (const auto& release : releases) {
        auto inserted = perProduct.insert({release->product->id, ProductTiers{tiers, tiers}});
        ProductTiers& own = inserted.first->second;
        const bool matched = matchTier(*release, own, newest);
        const bool promoted = !matched && promoteTier(*release, own);
        const bool kept = std::find(keep.begin(), keep.end(), release->id) != keep.end();
        if (kept || matched || release->isCurrent())
            stayed.push_back(release);
        else if (promoted)
            setAside.push_back(release);
    }
    releases.swap(stayed);
}

void BuildManager::cropReleasesByTags(const strings_t& tiers, const strings_t& keep) {
    cropReleaseList(releases, set_aside, tiers, keep);
}
