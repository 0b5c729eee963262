#pragma once

#include <string_view>
#include <vector>

#include "common/packages/Dependency.h"

/// A requirement of alternatives, "a | b (>= 2.0)": met by a package that
/// meets any of them. Its members are logical dependencies of the same
/// owner. Only requirements have alternatives; the repository records the
/// providers of every member as the requirement's.
class DependencyAlternatives : public Dependency {
  public:
    /// Parses "member | member ...", each member as DependencyLogical reads
    /// it. Fewer than two members, or an empty one, throws the internal
    /// error of this unit.
    DependencyAlternatives(std::string_view text, Package* owner);
    /// Takes members made already; at least two, all of owner.
    DependencyAlternatives(std::vector<Dependency::ptr> members, Package* owner);
    DependencyAlternatives(const DependencyAlternatives& other);
    ~DependencyAlternatives() override;

    /// Whether text is a relation of alternatives ("a | b").
    static bool isAlternatives(std::string_view text);
    /// The members of dependency when it is one of alternatives; else
    /// dependency alone.
    static std::vector<Dependency::ptr> membersOf(const Dependency::ptr& dependency);

    const std::vector<Dependency::ptr>& members() const { return members_; }

    /// The text form, "a | b >= 2.0".
    std::string getName() const override;
    using Dependency::hasSameName;
    using Dependency::matches;
    bool matches(const Dependency* other) const override;
    std::size_t hash() const override;
    bool hasSameName(const Dependency* other) const override;
    bool isEqual(const ptr& other) const override;
    ptr clone() const override;
    void print(std::ostream& out) const override;

  private:
    std::vector<Dependency::ptr> members_;
};
