#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Dependency;
class Package;

/// The providers a dependency records in itself (Dependency::resolved): a
/// list that almost every dependency leaves empty, as the repository keeps
/// the providers of its packages' requires apart. So it costs one pointer
/// until it holds a provider. Not copied: a copied dependency starts
/// without providers.
class ProviderList {
  public:
    typedef std::shared_ptr<Dependency> value_type;
    typedef const value_type* const_iterator;

    ProviderList() = default;
    ProviderList(const ProviderList&) = delete;
    ProviderList& operator=(const ProviderList&) = delete;

    void push_back(value_type provider) {
        if (!list_) list_.reset(new std::vector<value_type>);
        list_->push_back(std::move(provider));
    }
    void clear() { list_.reset(); }
    bool empty() const { return size() == 0; }
    std::size_t size() const { return list_ ? list_->size() : 0; }
    /// Null while the list is empty.
    const value_type* data() const { return list_ ? list_->data() : nullptr; }
    const value_type* begin() const { return data(); }
    const value_type* end() const { return data() + size(); }
    const value_type& operator[](std::size_t index) const { return (*list_)[index]; }

  private:
    std::unique_ptr<std::vector<value_type>> list_;
};

/// One relation between packages: an entry of a package's requires,
/// provides, conflicts or obsoletes list. Either logical (a name with an
/// optional version relation, DependencyLogical) or a file (a path,
/// DependencyFile). Dependencies are shared between lists through shared
/// pointers.
class Dependency {
  public:
    typedef std::shared_ptr<Dependency> ptr;

    /// owner: the package whose list holds the dependency; null gives the
    /// process-wide placeholder package, so the owner is never null.
    explicit Dependency(Package* owner);
    /// Copies the owner; the copy starts with no resolved providers.
    Dependency(const Dependency& other);
    Dependency& operator=(const Dependency&) = delete;
    virtual ~Dependency();

    /// The name (logical) or the whole path (file).
    virtual std::string getName() const = 0;

    /// Whether this dependency, taken as a requirement (require, conflict or
    /// obsolete), is met by other, taken as a provide.
    bool matches(const ptr& other) const { return matches(other.get()); }
    virtual bool matches(const Dependency* other) const = 0;

    /// Consistent with hasSameName(); computed on interned addresses.
    virtual std::size_t hash() const = 0;
    bool hasSameName(const ptr& other) const { return hasSameName(other.get()); }
    virtual bool hasSameName(const Dependency* other) const = 0;
    virtual bool isEqual(const ptr& other) const = 0;

    /// A copy with the same owner and no resolved providers.
    virtual ptr clone() const = 0;
    /// The text form: "name", "name >= 1.0-2" or the path.
    virtual void print(std::ostream& out) const = 0;
    std::string toString() const;

    /// The resolved provider at index, or an empty pointer past the end.
    ptr getResolved(unsigned index) const;

    /// True when one of the package's provides meets this dependency (in list
    /// order), else whether its own provide (name = version) does.
    bool isSatisfiedBy(Package& package) const;

    /// Providers recorded in this object itself: the resolver fills it in
    /// its copies of dependencies. The repository keeps the providers it
    /// finds for the requires of its packages in its own index, one per copy
    /// of the repository (Repository::getResolved), and leaves this alone.
    ProviderList resolved;
    Package* owner;

    /// Where the last resolution of requires that entered this dependency
    /// put it (RequireResolutions), so a lookup needs no table of
    /// addresses; kNoSlot before any. Only a hint: repositories that share
    /// the dependency overwrite each other's, so a reader checks it. A copy
    /// starts without one.
    static constexpr std::uint32_t kNoSlot = 0xffffffffu;
    mutable std::atomic<std::uint32_t> resolutionSlot{kNoSlot};
};

std::ostream& operator<<(std::ostream& out, const Dependency& dependency);

/// True for the text of a dependency on a feature of the rpm program itself
/// ("rpmlib(...)"), which no package provides.
bool isArtificialRequire(std::string_view text);

/// The owner of dependencies made without one: a package named
/// "dummy_masterpackage_for_dependency", version "1.2.3", type DUMMY, made on
/// first need and never freed.
Package* placeholderOwner();
