// The repository's index of packages by interned name, newest first, in one flat array.
#include "common/repository/NameIndex.h"

#include "common/packages/Package.h"

// Three passes, as for the provides: count the packages of each name, give
// each name its slice, fill the slices from the end of the list.
void NameIndex::rebuild(const std::vector<Package*>& packages) {
    slots_.clear();
    groups_.clear();
    slots_.reserve(packages.size());
    groups_.reserve(packages.size());
    for (const Package* package : packages) {
        const std::uint32_t slot = slots_.insert(package->getName());
        if (slot == groups_.size()) groups_.push_back(Group{0, 0});
        ++groups_[slot].count;
    }
    std::uint32_t offset = 0;
    for (Group& group : groups_) {
        group.offset = offset;
        offset += group.count;
        group.count = 0;
    }
    packages_.resize(packages.size());
    for (auto package = packages.rbegin(); package != packages.rend(); ++package) {
        Group& group = groups_[slots_.find((*package)->getName())];
        packages_[group.offset + group.count++] = *package;
    }
}

NameIndex::range_t NameIndex::find(const char* name) const {
    const std::uint32_t slot = slots_.find(name);
    if (slot == PointerSlots::kNone) return range_t();
    const Group& group = groups_[slot];
    return range_t(packages_.data() + group.offset, packages_.data() + group.offset + group.count);
}
