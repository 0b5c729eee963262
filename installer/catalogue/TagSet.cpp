// The tiers (release channels) of a release as its "tags" or "promoted_tags" list them.
#include "installer/catalogue/TagSet.h"

#include <set>

#include "common/text/StringUtils.h"

TagSet::TagSet(bool emptyMeansStable) : emptyMeansStable_(emptyMeansStable) {}

void TagSet::assign(const std::string& text) {
    tags.clear();
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type comma = text.find(',', start);
        tags.insert(normalize(text.substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

bool TagSet::contains(const std::string& tag) const {
    const std::string normal = normalize(tag);
    if (tags.empty() && emptyMeansStable_) return normal == "stable";
    return tags.count(normal) != 0;
}

std::string TagSet::toString() const {
    if (tags.empty() && emptyMeansStable_) return "stable";
    // Sorted, so that reports and logs do not change with the hash order.
    const std::set<std::string> sorted(tags.begin(), tags.end());
    std::string text;
    bool first = true;
    for (const std::string& tag : sorted) {
        if (!first) text += ',';
        text += tag;
        first = false;
    }
    return text;
}

std::string TagSet::normalize(const std::string& tag) {
    std::string normal = trim(tag);
    to_lower(normal);
    return normal;
}
