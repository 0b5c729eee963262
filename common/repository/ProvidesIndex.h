#pragma once

#include <cstddef>
#include <cstdint>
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
/// one probe of a flat, open-addressed table of names and the index costs
/// little more than a pointer per provide (file provides, one per packaged
/// file, are the bulk of it).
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
    /// The provides of one name: a slice of provides_.
    struct Group {
        const Dependency* key;  ///< the first provide met of the name
        std::uint32_t offset;
        std::uint32_t count;
    };
    /// A cell of the table of names: the group's place in groups_ and bits
    /// of its name's hash, which settle almost every mismatch without
    /// comparing names.
    struct Cell {
        std::uint32_t print;
        std::uint32_t group;  ///< kFree: the cell is free
    };
    static constexpr std::uint32_t kFree = 0xffffffffu;

    /// The cell of dependency's name (mixed: its mixed hash), or the free
    /// cell where it would go.
    std::size_t cellOf(const Dependency& dependency, std::uint64_t mixed) const;
    /// The group of dependency's name, entered (empty) when new.
    Group& enter(const Dependency& dependency);
    const Group* lookup(const Dependency& dependency) const;

    /// The provides, grouped by name; they also keep the group keys alive.
    std::vector<Dependency::ptr> provides_;
    /// In the order their names were first met.
    std::vector<Group> groups_;
    /// A power of two long; at most half of them taken.
    std::vector<Cell> cells_;
};
