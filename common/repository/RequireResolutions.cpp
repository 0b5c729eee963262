#include "common/repository/RequireResolutions.h"

namespace {

constexpr std::uint32_t kNoSlot = Dependency::kNoSlot;

}  // namespace

void RequireResolutions::clear() {
    entries_.clear();
    providers_.clear();
    byAddress_.reset();
}

void RequireResolutions::reserve(std::size_t requires) {
    entries_.reserve(requires);
    providers_.reserve(requires);  // most requires have one provider
}

void RequireResolutions::add(const Dependency::ptr& require,
                             const std::vector<Dependency::ptr>& providers) {
    // A require met again in this resolution (packages may share their
    // requires) carries this resolution's number; any other number is
    // another resolution's, so the require is new here.
    std::uint32_t slot = require->resolutionSlot.load(std::memory_order_relaxed);
    const Entry entry{require, std::uint32_t(providers_.size()), std::uint32_t(providers.size())};
    if (slot < entries_.size() && entries_[slot].require == require) {
        entries_[slot] = entry;  // the earlier slice stays unused
    } else {
        slot = std::uint32_t(entries_.size());
        entries_.push_back(entry);
        if (byAddress_) enterByAddress(slot);
    }
    require->resolutionSlot.store(slot, std::memory_order_relaxed);
    providers_.insert(providers_.end(), providers.begin(), providers.end());
}

std::uint32_t RequireResolutions::entryOf(const Dependency& require) const {
    const std::uint32_t slot = require.resolutionSlot.load(std::memory_order_relaxed);
    if (slot == kNoSlot) return kNoSlot;  // no resolution ever entered it
    if (slot < entries_.size() && entries_[slot].require.get() == &require) return slot;
    return entryByAddress(require);
}

void RequireResolutions::enterByAddress(std::uint32_t slot) const {
    const std::uint32_t number = byAddress_->slots.insert(entries_[slot].require.get());
    if (number == byAddress_->entries.size())
        byAddress_->entries.push_back(slot);
    else
        byAddress_->entries[number] = slot;
}

std::uint32_t RequireResolutions::entryByAddress(const Dependency& require) const {
    std::lock_guard<std::mutex> lock(byAddressMutex_);
    if (!byAddress_) {
        byAddress_ = std::make_unique<ByAddress>();
        byAddress_->slots.reserve(entries_.size());
        for (std::uint32_t slot = 0; slot < entries_.size(); ++slot) enterByAddress(slot);
    }
    const std::uint32_t number = byAddress_->slots.find(&require);
    return number == PointerSlots::kNone ? kNoSlot : byAddress_->entries[number];
}

bool RequireResolutions::contains(const Dependency& require) const {
    return entryOf(require) != kNoSlot;
}

RequireResolutions::range_t RequireResolutions::find(const Dependency& require) const {
    const std::uint32_t slot = entryOf(require);
    if (slot == kNoSlot) return range_t();
    const Entry& entry = entries_[slot];
    const Dependency::ptr* first = providers_.data() + entry.offset;
    return range_t(first, first + entry.count);
}
