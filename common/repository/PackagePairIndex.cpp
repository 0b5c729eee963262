#include "common/repository/PackagePairIndex.h"

#include <algorithm>

void PackagePairIndex::clear() {
    slots_.clear();
    lists_.clear();
}

void PackagePairIndex::reserve(std::size_t packages) {
    slots_.reserve(packages);
    lists_.reserve(packages);
}

std::vector<Package*>& PackagePairIndex::listOf(const Package* from) {
    const std::uint32_t slot = slots_.insert(from);
    if (slot == lists_.size()) lists_.emplace_back();
    return lists_[slot];
}

void PackagePairIndex::add(const Package* from, Package* to) { listOf(from).push_back(to); }

bool PackagePairIndex::addOnce(const Package* from, Package* to) {
    std::vector<Package*>& list = listOf(from);
    if (std::find(list.begin(), list.end(), to) != list.end()) return false;
    list.push_back(to);
    return true;
}

void PackagePairIndex::addUnlessLast(const Package* from, Package* to) {
    std::vector<Package*>& list = listOf(from);
    if (list.empty() || list.back() != to) list.push_back(to);
}

void PackagePairIndex::assign(const std::vector<Package*>& keys, const std::vector<Pair>& pairs,
                              bool unlessLast) {
    clear();
    slots_.reserve(keys.size());
    std::vector<std::uint32_t> slotOf(keys.size());
    for (std::size_t key = 0; key < keys.size(); ++key) slotOf[key] = slots_.insert(keys[key]);
    lists_.resize(slots_.size());
    std::vector<std::uint32_t> lengths(slots_.size(), 0);
    for (const Pair& pair : pairs) ++lengths[slotOf[pair.key]];
    for (std::size_t slot = 0; slot < lists_.size(); ++slot) lists_[slot].reserve(lengths[slot]);
    for (const Pair& pair : pairs) {
        std::vector<Package*>& list = lists_[slotOf[pair.key]];
        if (!unlessLast || list.empty() || list.back() != pair.to) list.push_back(pair.to);
    }
}

bool PackagePairIndex::contains(const Package* from, const Package* to) const {
    const std::uint32_t slot = slots_.find(from);
    if (slot == PointerSlots::kNone) return false;
    const std::vector<Package*>& list = lists_[slot];
    return std::find(list.begin(), list.end(), to) != list.end();
}

PackagePairIndex::range_t PackagePairIndex::find(const Package* from) const {
    const std::uint32_t slot = slots_.find(from);
    if (slot == PointerSlots::kNone || lists_[slot].empty()) return range_t();
    const std::vector<Package*>& list = lists_[slot];
    return range_t(list.data(), list.data() + list.size());
}
