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
/// memory. Each package met gets a number (PointerSlots) and its list the
/// place of that number in one vector of lists, so a lookup is a probe of a
/// flat table and the lists of packages entered together lie together.
///
/// Only the lists are kept, one entry per pair: a question about one pair
/// (contains, addOnce) walks the list of its first package, which holds that
/// package's own relations and stays short. A list that grows long (the
/// requirers of a library) is filled with add or addUnlessLast.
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
    /// made at its final length.
    void assign(const std::vector<Package*>& keys, const std::vector<Pair>& pairs,
                bool unlessLast);
    bool contains(const Package* from, const Package* to) const;
    /// The packages entered for `from`, in the order entered. Stays valid
    /// while pairs of other packages are entered.
    range_t find(const Package* from) const;

  private:
    std::vector<Package*>& listOf(const Package* from);

    PointerSlots slots_;
    /// By the number of their `from`; a vector of lists moves only the
    /// lists' heads when it grows, never their entries.
    std::vector<std::vector<Package*>> lists_;
};
