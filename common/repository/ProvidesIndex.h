#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "common/packages/Dependency.h"
#include "common/repository/Range.h"

class Package;

/// Every provide of every package of a list, grouped by name: logical
/// provides by their interned name, file provides by their interned
/// directory and file name (Dependency::hash and Dependency::hasSameName).
/// Within one name the provides come newest first: the last package of the
/// list first and, within one package, its last provide first.
///
/// The provides of one name lie side by side in one array, so a lookup is
/// one hash probe and the index costs little more than a pointer per provide
/// (file provides, one per packaged file, are the bulk of it).
class ProvidesIndex {
  public:
    typedef Range<Dependency::ptr> range_t;

    /// Builds the index from the packages' provides. Calls the interruption
    /// point once per package; an interruption leaves the index empty.
    void rebuild(const std::vector<Package*>& packages);
    /// The provides with the same name as `dependency`, newest first.
    range_t find(const Dependency& dependency) const;
    std::size_t size() const { return provides_.size(); }

  private:
    struct Group {
        std::uint32_t offset;
        std::uint32_t count;
    };
    struct NameHash {
        std::size_t operator()(const Dependency* dependency) const { return dependency->hash(); }
    };
    struct SameName {
        bool operator()(const Dependency* a, const Dependency* b) const {
            return a->hasSameName(b);
        }
    };

    /// The provides, grouped by name; they also keep the group keys alive.
    std::vector<Dependency::ptr> provides_;
    /// Keyed by the first provide met of each name.
    std::unordered_map<const Dependency*, Group, NameHash, SameName> groups_;
};
