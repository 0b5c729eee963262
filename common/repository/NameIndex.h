#pragma once

#include <cstdint>
#include <vector>

#include "common/repository/PointerSlots.h"
#include "common/repository/Range.h"

class Package;

/// The packages of a list by their interned name, newest first (the last of
/// the list first). All packages lie in one array, those of one name side by
/// side, found through a flat table of the names' addresses.
class NameIndex {
  public:
    typedef Range<Package*> range_t;

    /// Builds the index of the packages, in list order.
    void rebuild(const std::vector<Package*>& packages);
    /// The packages of an interned name, newest first.
    range_t find(const char* name) const;

  private:
    struct Group {
        std::uint32_t offset;
        std::uint32_t count;
    };

    PointerSlots slots_;
    std::vector<Group> groups_;  ///< by the number of their name
    std::vector<Package*> packages_;
};
