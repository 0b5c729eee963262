#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/repository/PointerSlots.h"
#include "common/repository/Range.h"

class Package;

/// One direction of a relation between packages (requirer to provider,
/// conflicting package to conflicting package, obsoleting to obsoleted):
/// for each package, the packages it points to in the order they were
/// entered. Lookups are by package; the order of the keys themselves is never
/// seen, so nothing that uses the index depends on where packages lie in
/// memory. Each package met gets a number (PointerSlots), and the number
/// the place of its list, so a lookup is a probe of a flat table.
///
/// Only the lists are kept, one entry per pair: a question about one pair
/// (contains, addOnce) walks the list of its first package, which holds that
/// package's own relations and stays short. A list that grows long (the
/// requirers of a library) is filled with add or addUnlessLast.
///
/// The lists that assign makes lie back to back in one array, which never
/// changes until the next assign or clear: a repository's requires index
/// has a list for every package, most of them one or two entries long, and
/// a vector of its own for each would cost more than its entries. A list
/// entered to one by one has a vector of its own (an assigned list moves
/// there when a pair is added to it).
class PackagePairIndex {
  public:
    typedef Range<Package*> range_t;
    /// A pair for assign: keys[key] to `to`.
    struct Pair {
        std::uint32_t key;
        Package* to;
    };

    void clear();
    /// Makes room for lists of that many packages.
    void reserve(std::size_t packages);
    /// Enters (from, to), also when the pair is there already.
    void add(const Package* from, Package* to);
    /// Enters (from, to) unless the pair is there; true when it was entered.
    bool addOnce(const Package* from, Package* to);
    /// Enters (from, to) unless `to` is the last package entered for `from`.
    /// For callers that enter every pair of one `to` before the next `to`
    /// (the providers of one requirer): for them it is addOnce at the cost
    /// of one comparison, however long the list.
    void addUnlessLast(const Package* from, Package* to);
    /// Replaces the whole index with the pairs given, in their order, as
    /// add (or with unlessLast, addUnlessLast) would enter them one by one;
    /// each of keys gets a list, empty when no pair names it. Built in
    /// passes over the pairs instead of a lookup per pair, and each list is
    /// made at its final place.
    void assign(const std::vector<Package*>& keys, const std::vector<Pair>& pairs,
                bool unlessLast);
    bool contains(const Package* from, const Package* to) const;
    /// The packages entered for `from`, in the order entered. Stays valid
    /// while pairs of other packages are entered.
    range_t find(const Package* from) const;

  private:
    /// Where the list of a number lies: `size` entries of assigned_ from
    /// `begin`, or, with size kOwn, the vector own_[begin].
    struct Place {
        std::uint32_t begin;
        std::uint32_t size;
    };
    static constexpr std::uint32_t kOwn = 0xffffffffu;

    std::vector<Package*>& listOf(const Package* from);
    range_t listAt(std::uint32_t slot) const;

    PointerSlots slots_;
    std::vector<Place> places_;  ///< by the number of their `from`
    std::vector<Package*> assigned_;
    /// A vector of lists moves only the lists' heads when it grows, never
    /// their entries.
    std::vector<std::vector<Package*>> own_;
};
