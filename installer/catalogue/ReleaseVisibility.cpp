// What a listing shows of a release: its tier text and whether a work mode
// sees it at all.
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/options/Options.h"

std::string Release::getTagsText() const {
    if (isCurrent()) return "currently installed";
    if (!kept_by_tag.empty()) return kept_by_tag;
    return tags.toString();
}

bool Release::isVisible(int mask) const {
    const Options& options = Options::instance();
    const bool noFilter =
        options.tiers.empty() || options.action == Options::ACTION_LIST_ALL_RELEASES;
    return isVisible(mask, noFilter);
}

bool Release::isVisible(int mask, bool noFilter) const {
    if (isCurrent()) return true;
    if ((mask & hide_mask & BuildManager::HIDE_ALL) == 0) return true;
    const bool hidden = (tags.empty() && (hide_mask & BuildManager::HIDE_AUTOASSIGNED)) ||
                        (noFilter && (hide_mask & BuildManager::HIDE_NONFILTERED)) ||
                        (!noFilter && (hide_mask & BuildManager::HIDE_FILTERED));
    return !hidden;
}
