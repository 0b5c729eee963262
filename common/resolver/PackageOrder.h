#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

class Package;
class Repository;

/// A fixed total order of packages: name, version, architecture, then the
/// order in which the repository listed them (packages it did not list yet,
/// such as removers made later, follow in the order this object first met
/// them). Decisions that need some tie-break use it, so the same request on
/// the same repository gives the same answer in every run and in the dry
/// run; where objects lie in memory never matters.
class PackageOrder {
  public:
    explicit PackageOrder(const Repository& repository);
    /// True when a comes before b.
    bool less(const Package* a, const Package* b) const;

  private:
    /// A listed package and its place in the list.
    struct Place {
        const Package* package;
        std::size_t position;
    };

    std::size_t position(const Package* package) const;
    /// Makes places_ from listed_, which it empties.
    void placeListed() const;

    /// The repository's list as it was when the order was made. Only two
    /// packages of the same name, version and architecture need their
    /// places, so they are looked up when that first happens.
    mutable std::vector<const Package*> listed_;
    /// The listed packages by address, for looking their places up.
    mutable std::vector<Place> places_;
    /// Packages met later, with the places given them in the order met; not
    /// shared with other resolvers, so an entry never outlives the packages
    /// it names for longer than the resolver does.
    mutable std::unordered_map<const Package*, std::size_t> later_;
};

/// The comparison object of maps keyed by package.
struct PackageLess {
    const PackageOrder* order;
    bool operator()(const Package* a, const Package* b) const { return order->less(a, b); }
};
