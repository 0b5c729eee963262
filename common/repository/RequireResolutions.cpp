// The providers that one resolution of the repository's requires found for each require,
// side by side in one array.
#include "common/repository/RequireResolutions.h"

#include "common/base/error.h"

namespace {

// Stands both for a require that no resolution has entered and for a lookup that finds nothing.
constexpr std::uint32_t kNoSlot = Dependency::kNoSlot;

}  // namespace

// The numbers stored in the requires themselves stay as they are. A leftover one does no harm,
// since it counts only where the entry at that slot names the same require.
void RequireResolutions::clear() {
    entries_.clear();
    providers_.clear();
    index_.reset();
    byAddress_.reset();
}

// Has to come before addFromIndex, which throws without an index. Holding a share keeps the array
// alive for the ranges that find hands out.
void RequireResolutions::useIndex(std::shared_ptr<const ProvidesIndex::provides_t> provides) {
    index_ = std::move(provides);
}

void RequireResolutions::reserve(std::size_t requires) {
    entries_.reserve(requires);
    providers_.reserve(requires);  // most requires have one provider
}

void RequireResolutions::add(const Dependency::ptr& require,
                             const std::vector<Dependency::ptr>& providers) {
    // The offset is taken before the insert: with 5 providers stored, a require with 2 gets offset
    // 5 and count 2.
    enter(require, Entry{require, std::uint32_t(providers_.size()), std::uint32_t(providers.size())});
    providers_.insert(providers_.end(), providers.begin(), providers.end());
}

void RequireResolutions::addFromIndex(const Dependency::ptr& require, std::uint32_t first,
                                      std::uint32_t count) {
    // The kInIndex bit of an offset marks a slice of the index, so first has to stay below it. An
    // empty slice (0, 0) passes.
    if (!index_ || first >= kInIndex || first + count > index_->size())
        THROW_INTERNAL_ERROR("common/repository/RequireResolutions");
    enter(require, Entry{require, first | kInIndex, count});
}

void RequireResolutions::enter(const Dependency::ptr& require, const Entry& entry) {
    // A require met again in this resolution (packages may share their
    // requires) carries this resolution's number; any other number is
    // another resolution's, so the require is new here.
    std::uint32_t slot = require->resolutionSlot.load(std::memory_order_relaxed);
    if (slot < entries_.size() && entries_[slot].require == require) {
        entries_[slot] = entry;  // an earlier slice of providers_ stays unused
    } else {
        slot = std::uint32_t(entries_.size());
        entries_.push_back(entry);
        // The table exists only once a lookup has needed it; from then on new entries must be
        // added here, or lookups by address would miss them.
        if (byAddress_) enterByAddress(slot);
    }
    require->resolutionSlot.store(slot, std::memory_order_relaxed);
}

std::uint32_t RequireResolutions::entryOf(const Dependency& require) const {
    const std::uint32_t slot = require.resolutionSlot.load(std::memory_order_relaxed);
    if (slot == kNoSlot) return kNoSlot;  // no resolution ever entered it
    // Another resolution may have overwritten the number since, so a mismatch does not mean the
    // require is absent here.
    if (slot < entries_.size() && entries_[slot].require.get() == &require) return slot;
    return entryByAddress(require);
}

void RequireResolutions::enterByAddress(std::uint32_t slot) const {
    const std::uint32_t number = byAddress_->slots.insert(entries_[slot].require.get());
    // A pointer new to the table gets the next number; for one already there, the later slot wins.
    if (number == byAddress_->entries.size())
        byAddress_->entries.push_back(slot);
    else
        byAddress_->entries[number] = slot;
}

std::uint32_t RequireResolutions::entryByAddress(const Dependency& require) const {
    // Const lookups may build the table, so they take turns. enter takes no lock and must not run
    // beside them.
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

// An unknown require and one without providers both give an empty range; contains tells them
// apart. Adding providers may move the array and invalidate earlier ranges.
RequireResolutions::range_t RequireResolutions::find(const Dependency& require) const {
    const std::uint32_t slot = entryOf(require);
    if (slot == kNoSlot) return range_t();
    const Entry& entry = entries_[slot];
    const Dependency::ptr* first = (entry.offset & kInIndex)
                                       ? index_->data() + (entry.offset & ~kInIndex)
                                       : providers_.data() + entry.offset;
    return range_t(first, first + entry.count);
}
