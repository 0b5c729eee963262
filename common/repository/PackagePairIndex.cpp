// One direction of a relation between the repository's packages (requirer to provider,
// conflicts, obsoletes), kept as flat slices per package.
#include "common/repository/PackagePairIndex.h"

#include <algorithm>

void PackagePairIndex::clear() {
    slots_.clear();
    places_.clear();
    assigned_.clear();
    own_.clear();
}

void PackagePairIndex::reserve(std::size_t packages) {
    slots_.reserve(packages);
    places_.reserve(packages);
}

std::vector<Package*>& PackagePairIndex::listOf(const Package* from) {
    const std::uint32_t slot = slots_.insert(from);
    if (slot == places_.size()) places_.push_back(Place{0, 0});
    Place& place = places_[slot];
    if (place.size != kOwn) {
        // The assigned entries stay where they are (a list of another
        // package may be held); the list goes on in a vector of its own.
        const auto first = assigned_.begin() + place.begin;
        own_.emplace_back(first, first + place.size);
        place = Place{std::uint32_t(own_.size() - 1), kOwn};
    }
    return own_[place.begin];
}

PackagePairIndex::range_t PackagePairIndex::listAt(std::uint32_t slot) const {
    const Place& place = places_[slot];
    if (place.size == kOwn) {
        const std::vector<Package*>& list = own_[place.begin];
        return range_t(list.data(), list.data() + list.size());
    }
    Package* const* first = assigned_.data() + place.begin;
    return range_t(first, first + place.size);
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
    // Each list gets room for all of its pairs, in the order of the
    // numbers; a pair that addUnlessLast would drop leaves its room unused.
    places_.assign(slots_.size(), Place{0, 0});
    for (const Pair& pair : pairs) ++places_[slotOf[pair.key]].size;
    std::uint32_t begin = 0;
    for (Place& place : places_) {
        place.begin = begin;
        begin += place.size;
        place.size = 0;
    }
    assigned_.resize(pairs.size());
    for (const Pair& pair : pairs) {
        Place& place = places_[slotOf[pair.key]];
        Package** list = assigned_.data() + place.begin;
        if (!unlessLast || place.size == 0 || list[place.size - 1] != pair.to)
            list[place.size++] = pair.to;
    }
}

bool PackagePairIndex::contains(const Package* from, const Package* to) const {
    const std::uint32_t slot = slots_.find(from);
    if (slot == PointerSlots::kNone) return false;
    const range_t list = listAt(slot);
    return std::find(list.begin(), list.end(), to) != list.end();
}

PackagePairIndex::range_t PackagePairIndex::find(const Package* from) const {
    const std::uint32_t slot = slots_.find(from);
    if (slot == PointerSlots::kNone) return range_t();
    return listAt(slot);
}
