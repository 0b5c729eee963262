// What a listing shows of a release: its tier text and whether a work mode
// sees it at all.
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"

std::string Release::getTagsText() const {
    if (isCurrent()) return "currently installed";
    if (!kept_by_tag.empty()) return kept_by_tag;
    return tags.toString();
}

bool Release::isVisible(int mask, bool noFilter) const {
    if (isCurrent()) return true;
    if ((mask & hide_mask & BuildManager::HIDE_ALL) == 0) return true;
    const bool hidden = (tags.empty() && (hide_mask & BuildManager::HIDE_AUTOASSIGNED)) ||
                        (noFilter && (hide_mask & BuildManager::HIDE_NONFILTERED)) ||
                        (!noFilter && (hide_mask & BuildManager::HIDE_FILTERED));
    return !hidden;
}
