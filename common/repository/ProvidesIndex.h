#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/packages/Dependency.h"
#include "common/repository/Range.h"

class Package;
class Version;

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
///
/// The names, and what matching a requirement against a provide reads (its
/// relation and version, its owner and the owner's name), are kept in the
/// index itself: resolving every require of a large repository then reads
/// these compact arrays instead of a provide object and its owner somewhere
/// in the heap for each candidate, and only a match is visited.
class ProvidesIndex {
  public:
    typedef Range<Dependency::ptr> range_t;
    typedef std::vector<Dependency::ptr> provides_t;

    /// What matching reads of one provide, taken when the index is built.
    struct Facts {
        const Version* version;  ///< a logical provide's shared version; else null
        const char* ownerName;
        Package* owner;
        int relation;  ///< a logical provide's relation; DependencyLogical::NONE for a file
        /// The owner's place in the list the index was built from; kNoPlace
        /// when the provide's owner is not the package that lists it.
        std::uint32_t ownerPlace;
    };
    static constexpr std::uint32_t kNoPlace = 0xffffffffu;
    /// Positions first .. first + count - 1: the provides of one name.
    struct Slice {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// Builds the index from the packages' provides. Calls the interruption
    /// point once per package; an interruption leaves the index empty.
    void rebuild(const std::vector<Package*>& packages);
    /// The provides with the same name as `dependency`, newest first.
    range_t find(const Dependency& dependency) const;
    /// The positions of what find gives.
    Slice slice(const Dependency& dependency) const;
    const Dependency::ptr& provide(std::uint32_t at) const { return (*provides_)[at]; }
    /// The provides at first .. first + count - 1.
    range_t slice(std::uint32_t first, std::uint32_t count) const {
        const Dependency::ptr* begin = provides_->data() + first;
        return range_t(begin, begin + count);
    }
    const Facts& facts(std::uint32_t at) const { return facts_[at]; }
    std::size_t size() const { return provides_->size(); }
    /// The provides in the order of their places, for a holder that reads
    /// slices of them after the index is built again: the next rebuild
    /// leaves them to the holders and starts an array of its own.
    std::shared_ptr<const provides_t> shareProvides() const { return provides_; }

  private:
    /// A name: a logical one's interned name and null, or a file's interned
    /// directory and file name.
    struct Name {
        const void* first;
        const void* second;
        bool operator==(const Name& other) const {
            return first == other.first && second == other.second;
        }
    };
    /// The provides of one name: a slice of provides_.
    struct Group {
        Name name;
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

    static Name nameOf(const Dependency& dependency);
    /// The cell of name (mixed: its mixed hash), or the free cell where it
    /// would go.
    std::size_t cellOf(const Name& name, std::uint64_t mixed) const;
    /// The group of dependency's name, entered (empty) when new.
    Group& enter(const Dependency& dependency);
    const Group* lookup(const Dependency& dependency) const;

    /// The provides, grouped by name.
    std::shared_ptr<provides_t> provides_ = std::make_shared<provides_t>();
    /// By the place of their provide.
    std::vector<Facts> facts_;
    /// In the order their names were first met.
    std::vector<Group> groups_;
    /// A power of two long; at most half of them taken.
    std::vector<Cell> cells_;
};
