#pragma once

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/repository/Range.h"

class Package;

/// One direction of a relation between packages (requirer to provider,
/// conflicting package to conflicting package, obsoleting to obsoleted):
/// for each package, the packages it points to in the order they were
/// entered. Lookups are by package; the order of the keys themselves is never
/// seen, so nothing that uses the index depends on where packages lie in
/// memory.
class PackagePairIndex {
  public:
    typedef Range<Package*> range_t;

    void clear();
    /// Enters (from, to), also when the pair is there already.
    void add(const Package* from, Package* to);
    /// Enters (from, to) unless the pair is there; true when it was entered.
    bool addOnce(const Package* from, Package* to);
    bool contains(const Package* from, const Package* to) const;
    /// The packages entered for `from`, in the order entered.
    range_t find(const Package* from) const;

  private:
    struct PairHash {
        std::size_t operator()(const std::pair<const Package*, const Package*>& pair) const {
            const std::hash<const void*> hash;
            return hash(pair.first) * 31 + hash(pair.second);
        }
    };

    std::unordered_map<const Package*, std::vector<Package*>> entries_;
    std::unordered_set<std::pair<const Package*, const Package*>, PairHash> pairs_;
};
