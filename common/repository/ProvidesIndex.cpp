#include "common/repository/ProvidesIndex.h"

#include "common/packages/Package.h"
#include "common/progress/Progress.h"

// Three passes: count the provides of each name, give each name its slice of
// the array, then fill the slices from the end of the list, so that each
// slice is newest first.
void ProvidesIndex::rebuild(const std::vector<Package*>& packages) {
    provides_.clear();
    groups_.clear();
    // Room for as many names as there are provides, made once: growing the
    // table step by step costs more, the larger the repository, and a fixed
    // size would cost a small repository as much as a large one.
    std::size_t provides = 0;
    for (const Package* package : packages) provides += package->getProvides().size();
    groups_.reserve(provides);
    std::size_t total = 0;
    try {
        for (const Package* package : packages) {
            Progress::interruption_point();
            for (const Dependency::ptr& provide : package->getProvides()) {
                ++groups_.emplace(provide.get(), Group{0, 0}).first->second.count;
                ++total;
            }
        }
    } catch (...) {
        groups_.clear();
        throw;
    }
    std::uint32_t offset = 0;
    for (auto& group : groups_) {
        group.second.offset = offset;
        offset += group.second.count;
        group.second.count = 0;
    }
    provides_.resize(total);
    for (auto package = packages.rbegin(); package != packages.rend(); ++package) {
        const Package::dependencies_t& provides = (*package)->getProvides();
        for (auto provide = provides.rbegin(); provide != provides.rend(); ++provide) {
            Group& group = groups_.find(provide->get())->second;
            provides_[group.offset + group.count++] = *provide;
        }
    }
}

ProvidesIndex::range_t ProvidesIndex::find(const Dependency& dependency) const {
    auto found = groups_.find(&dependency);
    if (found == groups_.end()) return range_t();
    const Dependency::ptr* first = provides_.data() + found->second.offset;
    return range_t(first, first + found->second.count);
}
