#include "common/repository/PackagePairIndex.h"

#include <algorithm>

void PackagePairIndex::clear() { entries_.clear(); }

void PackagePairIndex::add(const Package* from, Package* to) { entries_[from].push_back(to); }

bool PackagePairIndex::addOnce(const Package* from, Package* to) {
    std::vector<Package*>& list = entries_[from];
    if (std::find(list.begin(), list.end(), to) != list.end()) return false;
    list.push_back(to);
    return true;
}

void PackagePairIndex::addUnlessLast(const Package* from, Package* to) {
    std::vector<Package*>& list = entries_[from];
    if (list.empty() || list.back() != to) list.push_back(to);
}

bool PackagePairIndex::contains(const Package* from, const Package* to) const {
    const auto found = entries_.find(from);
    if (found == entries_.end()) return false;
    const std::vector<Package*>& list = found->second;
    return std::find(list.begin(), list.end(), to) != list.end();
}

PackagePairIndex::range_t PackagePairIndex::find(const Package* from) const {
    auto found = entries_.find(from);
    if (found == entries_.end() || found->second.empty()) return range_t();
    const std::vector<Package*>& list = found->second;
    return range_t(list.data(), list.data() + list.size());
}
