#include "common/repository/PackagePairIndex.h"

void PackagePairIndex::clear() {
    entries_.clear();
    pairs_.clear();
}

void PackagePairIndex::add(const Package* from, Package* to) {
    entries_[from].push_back(to);
    pairs_.emplace(from, to);
}

bool PackagePairIndex::addOnce(const Package* from, Package* to) {
    if (!pairs_.emplace(from, to).second) return false;
    entries_[from].push_back(to);
    return true;
}

bool PackagePairIndex::contains(const Package* from, const Package* to) const {
    return pairs_.count(std::make_pair(from, to)) != 0;
}

PackagePairIndex::range_t PackagePairIndex::find(const Package* from) const {
    auto found = entries_.find(from);
    if (found == entries_.end() || found->second.empty()) return range_t();
    const std::vector<Package*>& list = found->second;
    return range_t(list.data(), list.data() + list.size());
}
