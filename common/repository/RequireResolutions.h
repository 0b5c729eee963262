#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/packages/Dependency.h"
#include "common/repository/PointerSlots.h"
#include "common/repository/Range.h"

/// The providers that one resolution of a repository's requires found for
/// each require: the providers of all requires side by side in one array,
/// each require's a slice of it, found through a flat table of the
/// requires' addresses. Entering a require again replaces its providers.
class RequireResolutions {
  public:
    typedef Range<Dependency::ptr> range_t;

    void clear();
    /// Makes room for that many requires.
    void reserve(std::size_t requires);
    /// Records the providers of require (kept alive here with it).
    void add(const Dependency::ptr& require, const std::vector<Dependency::ptr>& providers);
    /// Whether require was entered.
    bool contains(const Dependency& require) const;
    /// The providers recorded for require; empty when it was never entered.
    range_t find(const Dependency& require) const;

  private:
    struct Entry {
        Dependency::ptr require;  ///< keeps the key alive
        std::uint32_t offset;
        std::uint32_t count;
    };

    PointerSlots slots_;
    std::vector<Entry> entries_;  ///< by the number of their require
    std::vector<Dependency::ptr> providers_;
};
