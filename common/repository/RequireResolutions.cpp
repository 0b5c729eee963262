#include "common/repository/RequireResolutions.h"

void RequireResolutions::clear() {
    slots_.clear();
    entries_.clear();
    providers_.clear();
}

void RequireResolutions::reserve(std::size_t requires) {
    slots_.reserve(requires);
    entries_.reserve(requires);
}

void RequireResolutions::add(const Dependency::ptr& require,
                             const std::vector<Dependency::ptr>& providers) {
    const std::uint32_t slot = slots_.insert(require.get());
    const Entry entry{require, std::uint32_t(providers_.size()), std::uint32_t(providers.size())};
    if (slot == entries_.size())
        entries_.push_back(entry);
    else
        entries_[slot] = entry;  // the earlier slice stays unused
    providers_.insert(providers_.end(), providers.begin(), providers.end());
}

bool RequireResolutions::contains(const Dependency& require) const {
    return slots_.find(&require) != PointerSlots::kNone;
}

RequireResolutions::range_t RequireResolutions::find(const Dependency& require) const {
    const std::uint32_t slot = slots_.find(&require);
    if (slot == PointerSlots::kNone) return range_t();
    const Entry& entry = entries_[slot];
    const Dependency::ptr* first = providers_.data() + entry.offset;
    return range_t(first, first + entry.count);
}
