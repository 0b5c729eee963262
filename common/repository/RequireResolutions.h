#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "common/packages/Dependency.h"
#include "common/repository/PointerSlots.h"
#include "common/repository/ProvidesIndex.h"
#include "common/repository/Range.h"

/// The providers that one resolution of a repository's requires found for
/// each require: the providers of all requires side by side in one array,
/// each require's a slice of it. Entering a require again replaces its
/// providers. Providers that lie side by side in the provides index the
/// resolution used (one provider, or all of a name) are a slice of that
/// index's array of provides instead, which this keeps alive: recording them
/// copies no shared pointer, whose count lies with the provide somewhere in
/// the heap.
///
/// Each require carries the number of its entry (Dependency::resolutionSlot),
/// so entering and finding one reads its entry directly, without a table of
/// addresses that every require would probe at random. Repositories that
/// share a require (copies, a smaller repository of some of the packages)
/// overwrite each other's numbers: a number is trusted only when its entry
/// names the require, and a require whose number is another resolution's is
/// found through a table of addresses made on the first such lookup.
///
/// Readers on several threads may share one (the copies of a repository);
/// entering is for one thread on an unshared one.
class RequireResolutions {
  public:
    typedef Range<Dependency::ptr> range_t;

    RequireResolutions() = default;
    RequireResolutions(const RequireResolutions&) = delete;
    RequireResolutions& operator=(const RequireResolutions&) = delete;

    void clear();
    /// Makes room for that many requires.
    void reserve(std::size_t requires);
    /// Records the providers of require (kept alive here with it).
    void add(const Dependency::ptr& require, const std::vector<Dependency::ptr>& providers);
    /// The provides of the index that addFromIndex refers to
    /// (ProvidesIndex::shareProvides); kept until clear().
    void useIndex(std::shared_ptr<const ProvidesIndex::provides_t> provides);
    /// Records as require's providers the provides at first .. first +
    /// count - 1 of those given to useIndex.
    void addFromIndex(const Dependency::ptr& require, std::uint32_t first, std::uint32_t count);
    /// Whether require was entered.
    bool contains(const Dependency& require) const;
    /// The providers recorded for require; empty when it was never entered.
    range_t find(const Dependency& require) const;

  private:
    struct Entry {
        Dependency::ptr require;  ///< keeps the key alive
        std::uint32_t offset;     ///< kInIndex set: a place in the index
        std::uint32_t count;
    };
    static constexpr std::uint32_t kInIndex = 0x80000000u;
    /// The entries' requires by address, for requires whose number another
    /// resolution has overwritten.
    struct ByAddress {
        PointerSlots slots;
        std::vector<std::uint32_t> entries;  ///< by the number in slots
    };

    void enter(const Dependency::ptr& require, const Entry& entry);
    /// The number of require's entry; kNoSlot when it has none.
    std::uint32_t entryOf(const Dependency& require) const;
    std::uint32_t entryByAddress(const Dependency& require) const;
    /// Enters the require of that entry into byAddress_, which exists.
    void enterByAddress(std::uint32_t slot) const;

    std::vector<Entry> entries_;
    std::vector<Dependency::ptr> providers_;
    std::shared_ptr<const ProvidesIndex::provides_t> index_;
    mutable std::mutex byAddressMutex_;
    mutable std::unique_ptr<ByAddress> byAddress_;  ///< made on first need
};
